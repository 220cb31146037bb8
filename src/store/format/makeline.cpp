#include "store/format/makeline.h"

#include "store/format/cp932_codec.h"

namespace sumetora {

using namespace std::string_view_literals;

namespace {

bool holdsLineBreakOrNul(std::u16string_view text)
{
    return text.find_first_of(u"\r\n\0"sv) != std::u16string_view::npos;
}

}  // namespace

void appendRecord(std::string& records, std::string_view line)
{
    records += line;
    records += "\r\n";
}

std::string recordOf(std::string_view line)
{
    std::string record;
    record.reserve(kRecordSize);
    appendRecord(record, line);
    return record;
}

std::variant<std::string, Refusal> makeline(const FieldTexts& texts) { return makeline(texts, {}, {}); }

std::variant<std::string, Refusal> makeline(const FieldTexts& texts, std::string_view stored, KeptFields kept)
{
    std::string line;
    line.reserve(kLineSize);
    for (const auto& fieldRow : kFields) {
        const auto index = static_cast<std::size_t>(fieldRow.id);
        if (kept[index] && stored.size() >= fieldRow.offset + fieldRow.width) {
            line += stored.substr(fieldRow.offset, fieldRow.width);
            continue;
        }
        const std::u16string& text = texts[index];
        const auto bytes = Cp932Codec::instance().encode(text);
        if (!bytes || holdsLineBreakOrNul(text))
            return Refusal{fieldRow.id, RefusalReason::unusableCharacter};
        if (bytes->size() > fieldRow.width)
            return Refusal{fieldRow.id, RefusalReason::tooLong};
        line += *bytes;
        line.append(fieldRow.width - bytes->size(), ' ');
    }
    return line;
}

}  // namespace sumetora
