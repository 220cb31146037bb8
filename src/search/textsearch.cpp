#include "textsearch.h"

#include <stdexcept>

#include "contains_matcher.h"
#include "matching_names.h"
#include "pattern.h"
#include "query_folding.h"
#include "routereading.h"
#include "store/cp932_codec.h"

namespace sumetora {

namespace {

using Status = TextSearchResult::Status;

// The prefix rule: the whole trimmed field matches the query followed by "*".
std::optional<std::vector<std::u16string>> prefixSearch(std::span<const KanaFile> files, FieldId field,
                                                        std::u16string_view query)
{
    const auto pattern = Pattern::compile(std::u16string(query) + u'*');
    if (!pattern)
        return std::nullopt;
    return matchingNames(files, field, [&] {
        return [&pattern, text = std::u16string()](std::string_view bytes) mutable {
            Cp932Codec::instance().decode(bytes, text);
            return pattern->matches(text);
        };
    });
}

std::vector<std::u16string> containsSearch(std::span<const KanaFile> files, FieldId field, std::u16string_view query)
{
    return matchingNames(files, field, [&] {
        return [contains = ContainsMatcher(query)](std::string_view bytes) mutable { return contains.matches(bytes); };
    });
}

}  // namespace

TextSearchResult textsearch(SearchMode mode, std::u16string_view typed)
{
    const SearchModeSpec& modeSpec = searchMode(mode);
    if (modeSpec.rule == MatchRule::era)
        throw std::invalid_argument("the era mode searches through the era list, not the query");
    const std::u16string query = foldQuery(typed);
    TextSearchResult result{Status::notFound, {}, std::nullopt};
    std::span<const KanaFile> files = kKanaFiles;
    if (!modeSpec.allFiles) {
        const KanaFile* routed = routereading(query);
        if (!routed)
            return {Status::invalidReading, {}, std::nullopt};
        files = std::span(routed, 1);
        result.fname = std::u16string(routed->fileName);
    }
    if (modeSpec.rule == MatchRule::contains) {
        result.names = containsSearch(files, modeSpec.field, query);
    } else if (auto names = prefixSearch(files, modeSpec.field, query)) {
        result.names = std::move(*names);
    } else {
        result.status = Status::invalidPattern;
        return result;
    }
    result.status = result.names.empty() ? Status::notFound : Status::found;
    return result;
}

}  // namespace sumetora
