#include "matching_records.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>

#include "record_field.h"
#include "scanfile.h"

namespace sumetora {

namespace {

FoundRecords recordsIn(const KanaFile& file, const RecordFilter& filter, const EntryMaker& entryOf)
{
    FoundRecords found;
    std::u16string entry;
    RecordNumber endRecord = 0;
    // A file that cannot be read adds what was read of it, if anything.
    (void)scanfile(file.fileName, [&](RecordNumber n, std::string_view record) {
        endRecord = n;
        if (filter(record)) {
            found.records.push_back({&file, n, fingerprintOf(record), false});
            entryOf(file, record, entry);
            found.entries.push_back(entry);
        }
    });
    if (!found.records.empty() && found.records.back().n == endRecord)
        found.records.back().pastEnd = true;
    return found;
}

// One thread per core, the calling one included, never more than files.
std::size_t threadCount(std::size_t files)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min(cores, files));
}

// The lists in their order, in vectors of the exact size: a search of a
// hundred thousand records keeps no spare room.
FoundRecords joined(std::vector<FoundRecords>& perFile)
{
    std::size_t total = 0;
    std::size_t characters = 0;
    for (const FoundRecords& fileRecords : perFile) {
        total += fileRecords.records.size();
        characters += fileRecords.entries.characters();
    }
    FoundRecords found;
    found.records.reserve(total);
    found.entries.reserve(total, characters);
    for (FoundRecords& fileRecords : perFile) {
        std::ranges::copy(fileRecords.records, std::back_inserter(found.records));
        found.entries.append(fileRecords.entries);
        fileRecords = {};
    }
    return found;
}

}  // namespace

FoundRecords matchingRecords(std::span<const KanaFile> files, const RecordFilterMaker& makeFilter,
                             const EntryMaker& entryOf)
{
    // Each thread takes the next file not yet taken, so a slow file holds up
    // only its own thread; the lists are joined in file order afterwards.
    std::vector<FoundRecords> perFile(files.size());
    std::atomic<std::size_t> nextFile{0};
    const auto searchFiles = [&](const RecordFilter& filter) {
        for (std::size_t i; (i = nextFile++) < files.size();)
            perFile[i] = recordsIn(files[i], filter, entryOf);
    };
    std::vector<RecordFilter> filters(threadCount(files.size()));
    std::ranges::generate(filters, makeFilter);
    std::vector<std::future<void>> helpers;
    for (std::size_t t = 1; t < filters.size(); ++t) {
        try {
            helpers.push_back(std::async(std::launch::async, searchFiles, std::cref(filters[t])));
        } catch (const std::system_error&) {
            break;  // no thread to be had: the calling thread searches the files left
        }
    }
    searchFiles(filters[0]);
    for (auto& helper : helpers)
        helper.get();

    return joined(perFile);
}

RecordFilterMaker onField(FieldId field, FieldTestMaker makeTest)
{
    return [field, makeTest = std::move(makeTest)]() -> RecordFilter {
        return [field, test = makeTest()](std::string_view record) { return test(trimmedField(record, field)); };
    };
}

}  // namespace sumetora
