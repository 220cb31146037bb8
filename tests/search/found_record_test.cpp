#include <string>

#include <gtest/gtest.h>
#include <xxhash.h>

#include "search/found_record.h"
#include "search_fixture.h"

namespace sumetora {
namespace {

using fixture::person;

const KanaFile& kYawa = kKanaFiles[8];

class FoundRecordAgain : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    const FieldTexts first = person(u"平安", u"山内一豊", u"やまうちかずとよ", u"一人目。", u"", u"");
    const FieldTexts second = person(u"戦国", u"山内一豊", u"やまうちかずとよ", u"二人目。", u"", u"");
    const FieldTexts other = person(u"江戸", u"大田南畝", u"おおたなんぽ", u"", u"", u"");

    static FoundRecord found(RecordNumber n, const std::string& bytes, bool pastEnd = false)
    {
        return {&kYawa, n, fingerprintOf(bytes), pastEnd};
    }
    static FoundRecord found(RecordNumber n, const FieldTexts& person)
    {
        return found(n, fixture::recordBytes(person));
    }

    // Where the record is found again, and the bytes read there.
    static std::optional<std::pair<RecordNumber, std::string>> again(const FoundRecord& record)
    {
        const auto now = findRecordAgain(record);
        if (!now)
            return std::nullopt;
        EXPECT_EQ(now->found, found(now->found.n, now->bytes)) << "the same file and fingerprint";
        return std::pair{now->found.n, now->bytes};
    }
    static std::optional<std::pair<RecordNumber, std::string>> at(RecordNumber n, const FieldTexts& person)
    {
        return std::pair{n, fixture::recordBytes(person)};
    }
};

TEST_F(FoundRecordAgain, IsTheRecordItWasFoundInWhileTheFileHoldsItThere)
{
    fixture::writePersons("やわ.txt", {other, first, second});
    // Namesakes apart: each opens its own record.
    EXPECT_EQ(again(found(2, first)), at(2, first));
    EXPECT_EQ(again(found(3, second)), at(3, second));
    EXPECT_EQ(findRecordAgain(u"やわ.txt", 2, fixture::recordBytes(first)), 2);
}

TEST_F(FoundRecordAgain, IsLookedForByItsFingerprintOnceTheFileChanged)
{
    fixture::writePersons("やわ.txt", {other, first, second});
    fixture::writePersons("やわ.txt", {second, other, first});
    EXPECT_EQ(again(found(2, first)), at(3, first));
    EXPECT_EQ(again(found(3, second)), at(1, second));
    EXPECT_EQ(findRecordAgain(u"やわ.txt", 3, fixture::recordBytes(second)), 1) << "known bytes: looked for as well";

    const FieldTexts mended = person(u"戦国", u"山内一豊", u"やまうちかずとよ", u"書き換えた。", u"", u"");
    fixture::writePersons("やわ.txt", {other, first, mended});
    EXPECT_EQ(again(found(3, second)), std::nullopt) << "overwritten: nobody holds those bytes";
    EXPECT_EQ(findRecordAgain(u"やわ.txt", 3, fixture::recordBytes(second)), std::nullopt);
    fixture::writePersons("やわ.txt", {other});
    EXPECT_EQ(again(found(2, first)), std::nullopt) << "deleted";
    EXPECT_EQ(findRecordAgain(u"やわ.txt", 2, fixture::recordBytes(first)), std::nullopt);
}

// A change of one byte anywhere in the record, the line end included, is
// another fingerprint.
TEST_F(FoundRecordAgain, EveryByteOfTheRecordCounts)
{
    const std::string bytes = fixture::recordBytes(first);
    for (const std::size_t at : {std::size_t{0}, std::size_t{100}, kRecordSize - 1}) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(fingerprintOf(changed), fingerprintOf(bytes)) << at;
    }
    fixture::writePersons("やわ.txt", {other, first});
    std::string changed = bytes;
    changed[kRecordSize - 1] = 'x';
    EXPECT_EQ(again(found(2, changed)), std::nullopt);
}

// The fingerprint is xxHash's XXH3 of 64 bits, whichever vector instructions
// compute it: the same value as the portable function, at every length the
// hash treats apart (up to 16, 128 and 240 bytes, and longer).
TEST(RecordFingerprintValue, IsXxh3Of64Bits)
{
    std::string bytes;
    for (int i = 0; i < 1100; ++i)
        bytes += static_cast<char>(i * 131 % 251);
    const std::size_t sizes[] = {0, 1, 16, 17, 128, 129, 240, 241, 520, 522, 1100};
    for (const std::size_t size : sizes) {
        const std::string_view record(bytes.data(), size);
        EXPECT_EQ(fingerprintOf(record), XXH3_64bits(record.data(), record.size())) << size;
    }
}

// The read that ends a scan holds zeros past the file's end; it is nobody,
// even where a damaged file holds a record of zeros.
TEST_F(FoundRecordAgain, TheReadPastTheEndIsNobody)
{
    const std::string zeros(kRecordSize, '\0');
    fixture::writeBytes(kanaPath(u"やわ.txt"), fixture::recordBytes(other) + zeros);
    EXPECT_EQ(again(found(3, zeros, true)), std::nullopt);
    EXPECT_EQ(again(found(9, zeros)), (std::pair<RecordNumber, std::string>{2, zeros}));
    fixture::writeBytes(kanaPath(u"やわ.txt"), fixture::recordBytes(other));
    EXPECT_EQ(again(found(9, std::string())), std::nullopt) << "nor is the empty read that ends the scan";
}

// A found record keeps its file as a place in the catalogue and its number
// in 32 bits: each file and the widest numbers come back as they went in,
// and what cannot be kept so is refused, never cut.
TEST(FoundRecordPacking, KeepsEveryFileAndNumberOrRefusesThem)
{
    for (const KanaFile& file : kKanaFiles) {
        for (const RecordNumber n : {RecordNumber{1}, RecordNumber{32768}, RecordNumber{2147483647}}) {
            const FoundRecord found(&file, n, 0x0123456789abcdefULL, true);
            EXPECT_EQ(static_cast<const KanaFile*>(found.file), &file) << toUtf8(file.fileName) << " " << n;
            EXPECT_EQ(found.fname(), file.fileName);
            EXPECT_EQ(RecordNumber{found.n}, n);
            EXPECT_EQ(found.fingerprint, 0x0123456789abcdefULL);
            EXPECT_TRUE(found.pastEnd);
        }
    }
    const KanaFile copy = kKanaFiles[0];
    EXPECT_THROW(FoundRecord(&copy, 1, 0), std::logic_error) << "a file outside the catalogue";
    EXPECT_THROW(FoundRecord(kKanaFiles.data() + kKanaFiles.size(), 1, 0), std::logic_error) << "just past its end";
    EXPECT_THROW(FoundRecord(&kKanaFiles[0], RecordNumber{2147483648}, 0), std::length_error);
    EXPECT_THROW(FoundRecord(&kKanaFiles[0], -1, 0), std::length_error);
}

}  // namespace
}  // namespace sumetora
