#include <algorithm>

#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "store/format/cp932_codec.h"
#include "store/reading/loadnames.h"

namespace sumetora::ui {

// Odd values are the user's to keep: asked once for all of them.
bool Form1::agreesToOddValues(const std::vector<OddValue>& odd, std::u16string_view command)
{
    return odd.empty() ||
           services_.message(oddValuesQuestion(odd, command), command, MessageButtons::yesNo) == MessageAnswer::yes;
}

namespace {

bool sameNameAndReading(std::string_view record, std::string_view line)
{
    return trimmedField(record, FieldId::namae) == trimmedField(line, FieldId::namae) &&
           trimmedField(record, FieldId::yomi) == trimmedField(line, FieldId::yomi);
}

// trim(entry) == trimmed, told mostly by the entry's first character: an
// entry is its name and then the field's padding.
bool showsName(std::u16string_view entry, std::u16string_view trimmed)
{
    const std::u16string_view from = entry.substr(std::min(entry.find_first_not_of(u' '), entry.size()));
    return from.starts_with(trimmed) && from.find_first_not_of(u' ', trimmed.size()) == std::u16string_view::npos;
}

}  // namespace

// Whether the current group holds a person of the line's name and reading.
// When List1 lists the file as it is now, only the records of the entries
// that show that name are read (equal bytes show as equal entries);
// otherwise every record is.
bool Form1::groupHoldsNamesake(std::string_view line) const
{
    const std::filesystem::path path = kanaPath(fname_);
    if (!list1Lists(identityAt(path))) {
        bool stored = false;
        // A file that cannot be read has no namesake; the save then says why.
        (void)scanRecords(
            path, [&](RecordNumber, std::string_view record) { stored = stored || sameNameAndReading(record, line); });
        return stored;
    }
    const std::u16string shown = listedName(line);
    const std::u16string_view name = trim(shown);
    const ListBox& list1 = controls_.listBox(ControlId::namesList);
    const PersonFile file(path);
    for (int entry = 0; entry < list1.count(); ++entry)
        if (showsName(list1.item(entry), name) && sameNameAndReading(file.readBytes(entry + 1).bytes, line))
            return true;
    return false;
}

// A second person of the same name and reading in the group is more often a
// second click than a namesake, so Register asks first.
bool Form1::agreesToNamesake(std::string_view line, std::u16string_view command)
{
    if (!groupHoldsNamesake(line))
        return true;
    const std::string_view name = trimmedField(line, FieldId::namae);
    const std::string_view reading = trimmedField(line, FieldId::yomi);
    const Cp932Codec& codec = Cp932Codec::instance();
    const std::u16string question = namesakeQuestion(codec.decode(name), codec.decode(reading), groupName(fname_));
    return services_.message(question, command, MessageButtons::yesNo) == MessageAnswer::yes;
}

}  // namespace sumetora::ui
