/*
 * Checks each starter dictionary file in SAMPLE_FOLDER, with one test instance for each entry of
 * kKanaFiles. The file must hold whole records, each of kRecordSize bytes: kLineSize bytes with no
 * CR, LF or zero byte, then CR LF. Each field must decode as CP932 with no invalid character. Each
 * record needs a known era, a non-empty name, and a reading that routereading sends back to this
 * same file.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "search/routereading.h"
#include "store/format/cp932_codec.h"
#include "store/format/era_names.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora {

// Names the file in test output instead of dumping the entry's bytes.
void PrintTo(const KanaFile& file, std::ostream* out) { *out << toUtf8(file.fileName); }

namespace {

// The starter dictionary that the first run copies into the user's folder.
class SampleFile : public testing::TestWithParam<KanaFile> {
protected:
    std::string bytes() const
    {
        // Reads the starter file for the current instance's entry.
        return fixture::readBytes(std::filesystem::path(SAMPLE_FOLDER) / kanaPath(GetParam().fileName));
    }
};

TEST_P(SampleFile, HoldsWholeRecordsEndedByCrLfOnly)
{
    const std::string data = bytes();
    ASSERT_FALSE(data.empty());
    // A size that is not a whole number of records means a cut or extra byte.
    ASSERT_EQ(data.size() % kRecordSize, 0u);
    for (std::size_t at = 0; at < data.size(); at += kRecordSize) {
        const std::string_view record(data.data() + at, kRecordSize);
        EXPECT_EQ(record.substr(kLineSize), "\r\n") << "record at " << at;
        // The only line end is therefore the record's last two bytes.
        EXPECT_EQ(record.substr(0, kLineSize).find_first_of(std::string_view("\r\n\0", 3)), std::string_view::npos)
            << "record at " << at;
    }
}

TEST_P(SampleFile, FieldsAreValidCp932RoutedToThisFileWithAKnownEra)
{
    const std::string data = bytes();
    // A short tail is skipped here, because the test above already reports it.
    for (std::size_t at = 0; at + kRecordSize <= data.size(); at += kRecordSize) {
        const std::string_view record(data.data() + at, kRecordSize);
        for (const auto& fieldRow : kFields) {
            // Each field decodes on its own, so no character straddles two fields.
            const auto text = Cp932Codec::instance().decode(record.substr(fieldRow.offset, fieldRow.width));
            EXPECT_EQ(text.find(Cp932Codec::kInvalid), std::u16string::npos)
                << "field at " << fieldRow.offset << " of record at " << at;
        }
        const PersonRecord person = decodeRecord(record);
        // Fields are compared after trim, as in the other checks.
        const auto era = trim(person[FieldId::kubun]);
        EXPECT_NE(std::ranges::find(kEraNames, era), kEraNames.end()) << "record at " << at;
        const KanaFile* routed = routereading(trim(person[FieldId::yomi]));
        // No file for a reading comes back as null, which ends this instance.
        ASSERT_NE(routed, nullptr) << "record at " << at;
        EXPECT_EQ(routed->fileName, GetParam().fileName) << "record at " << at;
        EXPECT_FALSE(trim(person[FieldId::namae]).empty()) << "record at " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Starter, SampleFile, testing::ValuesIn(kKanaFiles),
                         [](const auto& info) { return "file" + std::to_string(info.param.place); });

}  // namespace
}  // namespace sumetora
