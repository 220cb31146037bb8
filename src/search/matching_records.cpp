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

std::vector<FoundRecord> recordsIn(const KanaFile& file, const RecordFilter& filter)
{
    std::vector<FoundRecord> found;
    RecordNumber endRecord = 0;
    // A file that cannot be read adds what was read of it, if anything.
    (void)scanfile(file.fileName, [&](RecordNumber n, std::string_view record) {
        endRecord = n;
        if (filter(record))
            found.push_back({std::u16string(file.fileName), n, std::string(record), false});
    });
    if (!found.empty() && found.back().n == endRecord)
        found.back().pastEnd = true;
    return found;
}

// One thread per core, the calling one included, never more than files.
std::size_t threadCount(std::size_t files)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min(cores, files));
}

}  // namespace

std::vector<FoundRecord> matchingRecords(std::span<const KanaFile> files, const RecordFilterMaker& makeFilter)
{
    // Each thread takes the next file not yet taken, so a slow file holds up
    // only its own thread; the lists are joined in file order afterwards.
    std::vector<std::vector<FoundRecord>> perFile(files.size());
    std::atomic<std::size_t> nextFile{0};
    const auto searchFiles = [&](const RecordFilter& filter) {
        for (std::size_t i; (i = nextFile++) < files.size();)
            perFile[i] = recordsIn(files[i], filter);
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

    std::vector<FoundRecord> found;
    for (auto& fileRecords : perFile)
        std::ranges::move(fileRecords, std::back_inserter(found));
    return found;
}

RecordFilterMaker onField(FieldId field, FieldTestMaker makeTest)
{
    return [field, makeTest = std::move(makeTest)]() -> RecordFilter {
        return [field, test = makeTest()](std::string_view record) { return test(trimmedField(record, field)); };
    };
}

}  // namespace sumetora
