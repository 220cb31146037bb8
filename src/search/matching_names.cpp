#include "matching_names.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>

#include "record_field.h"
#include "scanfile.h"

namespace sumetora {

namespace {

std::vector<std::u16string> namesIn(const KanaFile& file, FieldId field, const FieldTest& test)
{
    std::vector<std::u16string> names;
    // A file that cannot be read adds what was read of it, if anything.
    (void)scanfile(file.fileName, [&](RecordNumber, std::string_view record) {
        if (test(trimmedField(record, field)))
            names.push_back(trimmedName(record));
    });
    return names;
}

// One thread per core, the calling one included, never more than files.
std::size_t threadCount(std::size_t files)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min(cores, files));
}

}  // namespace

std::vector<std::u16string> matchingNames(std::span<const KanaFile> files, FieldId field,
                                          const FieldTestMaker& makeTest)
{
    // Each thread takes the next file not yet taken, so a slow file holds up
    // only its own thread; the lists are joined in file order afterwards.
    std::vector<std::vector<std::u16string>> perFile(files.size());
    std::atomic<std::size_t> nextFile{0};
    const auto searchFiles = [&](const FieldTest& test) {
        for (std::size_t i; (i = nextFile++) < files.size();)
            perFile[i] = namesIn(files[i], field, test);
    };
    std::vector<FieldTest> tests(threadCount(files.size()));
    std::ranges::generate(tests, makeTest);
    std::vector<std::future<void>> helpers;
    for (std::size_t t = 1; t < tests.size(); ++t) {
        try {
            helpers.push_back(std::async(std::launch::async, searchFiles, std::cref(tests[t])));
        } catch (const std::system_error&) {
            break;  // no thread to be had: the calling thread searches the files left
        }
    }
    searchFiles(tests[0]);
    for (auto& helper : helpers)
        helper.get();

    std::vector<std::u16string> names;
    for (auto& fileNames : perFile)
        std::ranges::move(fileNames, std::back_inserter(names));
    return names;
}

}  // namespace sumetora
