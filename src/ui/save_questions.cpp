#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "store/format/cp932_codec.h"

namespace sumetora::ui {

// Odd values are the user's to keep: asked once for all of them.
bool Form1::agreesToOddValues(const std::vector<OddValue>& odd, std::u16string_view command)
{
    return odd.empty() ||
           services_.message(oddValuesQuestion(odd, command), command, MessageButtons::yesNo) == MessageAnswer::yes;
}

// A second person of the same name and reading in the group is more often a
// second click than a namesake, so Register asks first.
bool Form1::agreesToNamesake(std::string_view line, std::u16string_view command)
{
    bool stored = false;
    const std::string_view name = trimmedField(line, FieldId::namae);
    const std::string_view reading = trimmedField(line, FieldId::yomi);
    // A file that cannot be read has no namesake; the save then says why.
    (void)scanRecords(kanaPath(fname_), [&](RecordNumber, std::string_view record) {
        stored =
            stored || (trimmedField(record, FieldId::namae) == name && trimmedField(record, FieldId::yomi) == reading);
    });
    if (!stored)
        return true;
    const Cp932Codec& codec = Cp932Codec::instance();
    const std::u16string question = namesakeQuestion(codec.decode(name), codec.decode(reading), groupName(fname_));
    return services_.message(question, command, MessageButtons::yesNo) == MessageAnswer::yes;
}

}  // namespace sumetora::ui
