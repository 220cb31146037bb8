#include "matching_records.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>

#include "record_field.h"
#include "store/format/kana_catalogue.h"

namespace sumetora {

namespace {

// Files are searched in parts of this many records, taken by whichever
// thread is free: enough parts that both cores stay busy to the end even when
// the hits bunch up in one file, few enough that joining them costs nothing.
constexpr RecordNumber kPartRecords = 4096;

struct Part {
    std::size_t file;  // index into files
    RecordNumber first;
    RecordNumber last;
    bool endsFile;  // the read that ends the file's scan is this part's
};

std::vector<Part> partsOf(std::span<const KanaFileRecords> records)
{
    std::vector<Part> parts;
    for (std::size_t f = 0; f < records.size(); ++f) {
        const RecordNumber whole = records[f].wholeRecords();
        RecordNumber first = 1;
        do {
            const RecordNumber last = std::min(whole, first + kPartRecords - 1);
            parts.push_back({f, first, last, last == whole});
            first = last + 1;
        } while (first <= whole);
    }
    return parts;
}

FoundRecords recordsIn(const KanaFile& file, const KanaFileRecords& records, const Part& part,
                       const RecordFilter& filter, RecordPart read, const EntryMaker& entryOf)
{
    FoundRecords found;
    std::u16string entry;
    const auto keep = [&](bool pastEnd) {
        return [&, pastEnd](RecordNumber n, std::string_view record) {
            if (!filter(record))
                return;
            found.records.push_back({&file, n, fingerprintOf(record), pastEnd});
            entryOf(file, record, entry);
            found.entries.push_back(entry);
        };
    };
    // A file that cannot be read adds what was read of it, if anything.
    if (records.visit(part.first, part.last, keep(false), read) && part.endsFile)
        (void)records.visitEnd(keep(true));
    return found;
}

// One thread per core, the calling one included, never more than parts.
std::size_t threadCount(std::size_t parts)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min(cores, parts));
}

// The lists in their order, in vectors of the exact size: a search of a
// hundred thousand records keeps no spare room.
FoundRecords joined(std::vector<FoundRecords>& perPart)
{
    std::size_t total = 0;
    std::size_t characters = 0;
    for (const FoundRecords& partRecords : perPart) {
        total += partRecords.records.size();
        characters += partRecords.entries.characters();
    }
    FoundRecords found;
    found.records.reserve(total);
    found.entries.reserve(total, characters);
    for (FoundRecords& partRecords : perPart) {
        std::ranges::copy(partRecords.records, std::back_inserter(found.records));
        found.entries.append(partRecords.entries);
        partRecords = {};
    }
    return found;
}

}  // namespace

FoundRecords matchingRecords(std::span<const KanaFile> files, const RecordFilterMaker& makeFilter,
                             const EntryMaker& entryOf)
{
    std::vector<KanaFileRecords> records;
    records.reserve(files.size());
    for (const KanaFile& file : files)
        records.emplace_back(kanaPath(file.fileName));
    const std::vector<Part> parts = partsOf(records);

    // Each thread takes the next part not yet taken, so a slow part holds up
    // only its own thread; the lists are joined in file and record order.
    std::vector<FoundRecords> perPart(parts.size());
    std::atomic<std::size_t> nextPart{0};
    const auto searchParts = [&](const RecordFilter& filter) {
        for (std::size_t i; (i = nextPart++) < parts.size();)
            perPart[i] =
                recordsIn(files[parts[i].file], records[parts[i].file], parts[i], filter, makeFilter.read, entryOf);
    };
    std::vector<RecordFilter> filters(threadCount(parts.size()));
    std::ranges::generate(filters, makeFilter.make);
    std::vector<std::future<void>> helpers;
    for (std::size_t t = 1; t < filters.size(); ++t) {
        try {
            helpers.push_back(std::async(std::launch::async, searchParts, std::cref(filters[t])));
        } catch (const std::system_error&) {
            break;  // no thread to be had: the calling thread searches the parts left
        }
    }
    searchParts(filters[0]);
    for (auto& helper : helpers)
        helper.get();

    return joined(perPart);
}

RecordPart partOf(FieldId field)
{
    const FieldRow& fieldRow = sumetora::field(field);
    return {fieldRow.offset, recordWidth(fieldRow)};
}

RecordFilterMaker onField(FieldId field, FieldTestMaker makeTest)
{
    return {[field, makeTest = std::move(makeTest)]() -> RecordFilter {
                return
                    [field, test = makeTest()](std::string_view record) { return test(trimmedField(record, field)); };
            },
            partOf(field)};
}

}  // namespace sumetora
