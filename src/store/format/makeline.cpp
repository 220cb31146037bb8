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

std::variant<std::string, Refusal> makeline(const FieldTexts& texts) { return makeline(texts, {}, {}); }

std::variant<std::string, Refusal> makeline(const FieldTexts& texts, std::string_view stored, KeptFields kept)
{
    std::string line;
    line.reserve(kLineSize);
    for (const auto& fieldSpec : kFields) {
        const auto index = static_cast<std::size_t>(fieldSpec.id);
        if (kept[index] && stored.size() >= fieldSpec.offset + fieldSpec.width) {
            line += stored.substr(fieldSpec.offset, fieldSpec.width);
            continue;
        }
        const std::u16string& text = texts[index];
        const auto bytes = Cp932Codec::instance().encode(text);
        if (!bytes || holdsLineBreakOrNul(text))
            return Refusal{fieldSpec.id, RefusalReason::unusableCharacter};
        if (bytes->size() > fieldSpec.width)
            return Refusal{fieldSpec.id, RefusalReason::tooLong};
        line += *bytes;
        line.append(fieldSpec.width - bytes->size(), ' ');
    }
    return line;
}

}  // namespace sumetora
