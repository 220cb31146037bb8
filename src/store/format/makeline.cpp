/*
 * Builds fixed-width record lines from field texts. composeLine walks the field table in order. It
 * copies a kept field from the stored record, or else encodes the field's text to CP932 and pads
 * it with spaces to its width. On the first refusal it cuts the output back. makeline and
 * appendRecordOf build on it, and appendRecord adds the CR LF.
 */
#include "store/format/makeline.h"

#include "store/format/cp932_codec.h"

namespace sumetora {

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool holdsLineBreakOrNul(std::u16string_view text)
{
    // The sv literal keeps the NUL in the set; a plain u"..." literal would end at it.
    return text.find_first_of(u"\r\n\0"sv) != std::u16string_view::npos;
}

}  // namespace

void appendRecord(std::string& records, std::string_view line)
{
    records += line;
    records += kLineEnd;
}

std::string recordOf(std::string_view line)
{
    std::string record;
    record.reserve(kRecordSize);
    appendRecord(record, line);
    return record;
}

namespace {

// The line of texts added to the end of out, a kept field copied from
// stored; the refusal of the first field that cannot be stored, out then cut
// back to where it was.
std::optional<Refusal> composeLine(std::string& out, const FieldTexts& texts, std::string_view stored, KeptFields kept)
{
    const std::size_t start = out.size();
    // Cutting back to start means appendRecordOf leaves the records composed before as they were.
    const auto refused = [&](FieldId field, RefusalReason reason) {
        out.resize(start);
        return Refusal{field, reason};
    };
    for (const auto& fieldRow : kFields) {
        const auto index = static_cast<std::size_t>(fieldRow.id);
        // With a 100-byte stored record, a kept yomi (28 to 68) is copied, but a kept bikou (140
        // to 340) is composed from its text.
        if (kept[index] && stored.size() >= fieldRow.offset + fieldRow.width) {
            out += stored.substr(fieldRow.offset, fieldRow.width);
            continue;
        }
        const std::u16string& text = texts[index];
        const std::size_t fieldStart = out.size();
        if (holdsLineBreakOrNul(text) || !Cp932Codec::instance().appendEncoded(text, out))
            return refused(fieldRow.id, RefusalReason::unusableCharacter);
        const std::size_t written = out.size() - fieldStart;
        // The width counts bytes: namae's 20 hold ten double-byte kanji, and an eleventh is
        // refused as tooLong.
        if (written > fieldRow.width)
            return refused(fieldRow.id, RefusalReason::tooLong);
        // For example, "あ" in kubun is 2 bytes, so 6 spaces fill the width of 8.
        out.append(fieldRow.width - written, ' ');
    }
    return std::nullopt;
}

}  // namespace

std::variant<std::string, Refusal> makeline(const FieldTexts& texts) { return makeline(texts, {}, {}); }

std::variant<std::string, Refusal> makeline(const FieldTexts& texts, std::string_view stored, KeptFields kept)
{
    std::string line;
    line.reserve(kLineSize);
    if (auto refusal = composeLine(line, texts, stored, kept))
        return *refusal;
    return line;
}

std::optional<Refusal> appendRecordOf(std::string& records, const FieldTexts& texts)
{
    auto refusal = composeLine(records, texts, {}, {});
    if (!refusal)
        records += kLineEnd;
    return refusal;
}

}  // namespace sumetora
