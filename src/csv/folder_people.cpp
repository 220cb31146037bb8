/*
 * Turns the kana files' fixed-size records into UTF-8 fields for export. readFolderPeople reads
 * each catalogue file whole and checks each record with isCleanRecord. It then decodes the
 * record's fields through exportFields and hands them to the visitor. The first failure ends the
 * walk, reporting the file, the record number and the field. The same ExportedFields buffer is
 * reused for every record.
 */
#include "folder_people.h"

#include <optional>
#include <string_view>

#include "store/edits/record_damage.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"
#include "whole_file.h"

namespace sumetora::csv {

namespace {

// A kana file's bytes; empty for a file that does not exist.
std::optional<std::string> readKanaFile(const std::filesystem::path& path)
{
    std::error_code error;
    // A dangling symlink is not not_found here, so it reaches readWholeFile, fails there and is
    // reported as cannotRead.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return std::string();
    return readWholeFile(path);
}

std::string_view storedText(std::string_view field)
{
    // Example: AB and two spaces, followed by a zero and more bytes, gives AB; a field of spaces
    // only gives an empty view.
    field = field.substr(0, field.find('\0'));
    const auto last = field.find_last_not_of(' ');
    return field.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace

std::optional<FieldId> exportFields(std::string_view record, ExportedFields& fields)
{
    std::optional<FieldId> bad;
    std::u16string text;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        Cp932Codec::instance().decode(storedText(record.substr(kFields[i].offset, kFields[i].width)), text);
        // Every field is still decoded after a bad one; only the first bad field is reported.
        if (!bad && text.find(Cp932Codec::kInvalid) != std::u16string::npos)
            bad = kFields[i].id;
        fields[i] = toUtf8(text);
    }
    return bad;
}

ExportResult readFolderPeople(const std::filesystem::path& folder, const PersonVisitor& visit)
{
    ExportResult result{ExportResult::Status::done};
    ExportedFields fields;
    for (const KanaFile& file : kKanaFiles) {
        const auto bytes = readKanaFile(folder / kanaPath(file.fileName));
        if (!bytes)
            return {ExportResult::Status::cannotRead, &file};
        const std::string_view data = *bytes;
        for (std::size_t at = 0; at < data.size(); at += kRecordSize) {
            const std::string_view record = data.substr(at, kRecordSize);
            // Numbers start at 1: the record at offset 2 * kRecordSize is number 3.
            const auto number = static_cast<RecordNumber>(at / kRecordSize) + 1;
            if (!isCleanRecord(record))
                return {ExportResult::Status::damaged, &file, number};
            // A replacement character would be exported as if it were the
            // person's text, and could not be imported back.
            if (const auto bad = exportFields(record, fields))
                return {ExportResult::Status::notCp932, &file, number, *bad};
            visit(file, fields);
            ++result.people;
        }
    }
    return result;
}

}  // namespace sumetora::csv
