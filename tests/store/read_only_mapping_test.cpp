#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "store/reading/kana_file_records.h"
#include "store/reading/person_file.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

constexpr RecordNumber kCutAt = 10;

// Another program cuts the file to five records while it is read in place:
// the lost pages would raise a bus error. The scan ends instead and says
// the file was not read whole, having handed over exactly what it held.
TEST(ReadOnlyMapping, AFileCutShortWhileScannedEndsTheScanUnharmed)
{
    fixture::TempFolder folder;
    const auto persons = fixture::generatePersons(kKanaFiles[0], 2500, 7);
    fixture::writePersons("f.txt", persons);
    std::vector<std::string> records;
    const bool whole = scanRecords("f.txt", [&](RecordNumber n, std::string_view record) {
        records.emplace_back(record);
        if (n == kCutAt)
            std::filesystem::resize_file("f.txt", 5 * kRecordSize);
    });
    EXPECT_FALSE(whole);
    ASSERT_GT(records.size(), static_cast<std::size_t>(kCutAt));
    EXPECT_LT(records.size(), persons.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i < static_cast<std::size_t>(kCutAt))
            EXPECT_EQ(records[i], fixture::recordBytes(persons[i])) << "record " << i + 1;
        else
            EXPECT_EQ(records[i], std::string(kRecordSize, '\0')) << "record " << i + 1;
    }
}

// Catching the bus errors of scans must not swallow anyone else's: a mapping
// no scan watches still kills the program when its file is cut short.
TEST(ReadOnlyMappingDeathTest, ABusErrorOutsideAScanStillEndsTheProgram)
{
    fixture::TempFolder folder;
    fixture::writePersons("f.txt", fixture::generatePersons(kKanaFiles[0], 20, 7));
    const KanaFileRecords records("f.txt");  // the catching is in place from the first scan on
    ASSERT_TRUE(records.visit(1, 1, [](RecordNumber, std::string_view) {}));
    EXPECT_DEATH(
        {
            const int fd = open("f.txt", O_RDONLY);
            const auto* bytes = static_cast<const volatile char*>(mmap(nullptr, 8192, PROT_READ, MAP_PRIVATE, fd, 0));
            std::filesystem::resize_file("f.txt", 0);
            (void)bytes[5000];
        },
        "");
}

}  // namespace
}  // namespace sumetora
