/*
 * Checks that firstDamagedRecord, given a read-only descriptor, names the first record that a
 * whole-file rewrite would cut, shift or lose, and returns nothing for a clean or empty file. Each
 * case writes its bytes to one file and asks again through damageIn.
 */
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "store/edits/record_damage.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using fixture::texts;

const std::string kA = fixture::recordBytes(texts({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582"}));
const std::string kB = fixture::recordBytes(texts({u"江戸", u"徳川家康", u"とくがわいえやす", u"1543", u"1616"}));
const std::string kC = fixture::recordBytes(texts({u"平安", u"紫式部", u"むらさきしきぶ"}));

// record with its bytes from offset replaced by text
std::string patched(std::string record, std::size_t offset, std::string_view text)
{
    // Replacing text.size() bytes keeps the record's length, so only its bytes change and later
    // records still begin where they did.
    record.replace(offset, text.size(), text);
    return record;
}

std::optional<RecordNumber> damageIn(const std::string& bytes)
{
    fixture::writeBytes("f.txt", bytes);
    // The descriptor is closed after the check, so no case leaves a file open.
    const int fd = ::open("f.txt", O_RDONLY | O_CLOEXEC);
    const auto damaged = firstDamagedRecord(fd);
    ::close(fd);
    return damaged;
}

TEST(RecordDamage, FindsTheFirstRecordThatARewriteWouldCutShiftOrLose)
{
    const auto bikou = field(FieldId::bikou).offset;
    const auto namae = field(FieldId::namae).offset;
    const auto betu = field(FieldId::betu).offset;
    // These count as damage: line ends or zero bytes inside a field, a moved or lost CR LF, a name
    // that starts with a zero byte, and a file that ends mid-record. Zero bytes only at a field's
    // end, as at bikou + 190 or betu + 30, do not.
    const struct {
        const char* layout;
        std::string bytes;
        std::optional<RecordNumber> damaged;
    } cases[] = {
        {"clean records", kA + kB + kC, std::nullopt},
        {"an empty file", "", std::nullopt},
        {"CR LF inside a field", kA + patched(kB, bikou, "\r\n") + kC, 2},
        {"a lone LF inside a field", kA + kB + patched(kC, 30, "\n"), 3},
        {"a lone CR inside a field", patched(kA, 3, "\r") + kB, 1},
        {"a record's CR LF replaced by spaces", kA + patched(kB, kLineSize, "  ") + kC, 2},
        {"LF line ends", kA.substr(0, kLineSize) + "\n" + kB.substr(0, kLineSize) + "\n", 1},
        {"a partial record at the end", kA + kB + kC.substr(0, 300), 3},
        {"a zero byte followed by text in a field", kA + kB + patched(kC, bikou, std::string("ab\0cd", 5)), 3},
        {"a name beginning with a zero byte", kA + patched(kB, namae, std::string(1, '\0')) + kC, 2},
        {"a name of zero bytes", kA + patched(kB, namae, std::string(20, '\0')), 2},
        {"a field ending in zero bytes", kA + patched(kB, bikou + 190, std::string(10, '\0')), std::nullopt},
        {"an alias ending in zero bytes before CR LF", patched(kA, betu + 30, std::string(10, '\0')) + kB,
         std::nullopt},
    };
    fixture::TempFolder folder;
    for (const auto& c : cases)
        EXPECT_EQ(damageIn(c.bytes), c.damaged) << c.layout;
}

TEST(RecordDamage, LooksBeyondTheFirstBlockOfRecords)
{
    fixture::TempFolder folder;
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += kA;
    bytes += kB.substr(0, 100);
    // 5000 whole records followed by 100 bytes make record 5001 the partial one.
    EXPECT_EQ(damageIn(bytes), 5001);
    // 4321 whole records plus 10 bytes lands inside record 4322, which is found before the partial
    // record at the end.
    bytes.replace(4321 * kRecordSize + 10, 1, "\n");
    EXPECT_EQ(damageIn(bytes), 4322);
}

}  // namespace
}  // namespace sumetora
