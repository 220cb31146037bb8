#include "routereading.h"

#include <array>
#include <optional>

#include "store/format/person_record.h"

namespace sumetora {

namespace {

struct KanaRange {
    char16_t first;
    char16_t last;

    bool holds(char16_t c) const { return first <= c && c <= last; }
};

// A row of the routing table is its file's own kana range (from the
// catalogue) and, for some rows, the voiced kana that route there as well.
// ぁ ぅ ぴ ぽ ゃ ゐ ゑ を ん lie in no range and route nowhere.
constexpr std::array<std::optional<KanaRange>, kKanaFiles.size()> kVoicedRanges{{
    std::nullopt,
    std::nullopt,
    KanaRange{u'が', u'ご'},
    KanaRange{u'ざ', u'ぞ'},
    KanaRange{u'だ', u'ど'},
    KanaRange{u'ば', u'び'},
    KanaRange{u'ぶ', u'ぼ'},
    std::nullopt,
    std::nullopt,
}};

}  // namespace

bool isHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }

const KanaFile* routereading(std::u16string_view query)
{
    if (query.empty())
        return nullptr;
    const char16_t first = query.front();
    for (std::size_t row = 0; row < kKanaFiles.size(); ++row) {
        const KanaFile& file = kKanaFiles[row];
        const auto& voiced = kVoicedRanges[row];
        if (KanaRange{file.firstKana, file.lastKana}.holds(first) || (voiced && voiced->holds(first)))
            return &file;
    }
    return nullptr;
}

PersonPlace placePerson(std::u16string_view reading, const KanaFile* chosen)
{
    const KanaFile* routed = routereading(trim(reading));
    if (!routed)
        return {chosen, nullptr};
    return {chosen == nullptr || chosen == routed ? routed : nullptr, routed};
}

}  // namespace sumetora
