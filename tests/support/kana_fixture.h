#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/format/kana_catalogue.h"
#include "store/format/person_record.h"

namespace sumetora::fixture {

// A folder under the system's temporary folder, removed with the object;
// it becomes the working directory while the object lives, since the kana
// files are found there.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Box texts by field order; the missing ones are empty.
FieldTexts texts(std::vector<std::u16string> values);

// The 522 bytes a person is stored as (the fields padded, then CR LF).
std::string recordBytes(const FieldTexts& person);

// Pads each field with spaces to its record width, betu's CR LF included;
// nullopt when a field does not fit or holds a character that CP932 cannot
// encode. Only tests write records this way: the program writes through the
// locked edits of record_edits.h.
std::optional<std::string> encodeRecord(const PersonRecord& person);

void writeBytes(const std::filesystem::path& path, std::string_view bytes);
std::string readBytes(const std::filesystem::path& path);
void writePersons(const std::filesystem::path& path, const std::vector<FieldTexts>& persons);

// Realistic persons whose readings begin within the kana file's range:
// kanji names, hiragana readings, eras of the era list, years, notes.
std::vector<FieldTexts> generatePersons(const KanaFile& file, std::size_t count, unsigned seed);

// Writes the nine kana files into folder, count persons each.
void writeKanaFolder(const std::filesystem::path& folder, std::size_t count, unsigned seed);

}  // namespace sumetora::fixture
