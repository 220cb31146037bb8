/*
 * Runs the search button's text search. The query is folded as storing would leave it, and the
 * reading mode narrows the files to the one its first character routes to. Each record is then
 * tested either by a contains matcher over one field or all fields, or by the prefix rule. The
 * prefix rule compares raw CP932 bytes when the query holds no pattern character and
 * literalPrefixBytes gives its bytes. Otherwise it decodes each field and matches it against a
 * compiled Pattern.
 */
#include "textsearch.h"

#include <stdexcept>

#include "any_field_match.h"
#include "cp932_bytes.h"
#include "matching_records.h"
#include "pattern.h"
#include "query_folding.h"
#include "routereading.h"
#include "store/format/cp932_codec.h"

namespace sumetora {

namespace {

using Status = TextSearchResult::Status;

// The bytes that begin every field matching a query without "?", "*", "#"
// or "[" as the prefix rule asks, and only those, when each character of the
// query has one code.
std::optional<std::string> literalPrefixBytes(std::u16string_view query)
{
    if (query.find_first_of(u"?*#[") != std::u16string_view::npos)
        return std::nullopt;
    return uniqueCp932Bytes(query);
}

// The prefix rule: the whole trimmed field matches the query followed by "*".
std::optional<FoundRecords> prefixSearch(std::span<const KanaFile> files, FieldId field, std::u16string_view query,
                                         const EntryMaker& entryOf)
{
    // Without pattern characters the prefix rule is a byte prefix test, so no field is decoded;
    // for "やま" the query's CP932 bytes are compared with the start of the trimmed field bytes.
    if (auto prefix = literalPrefixBytes(query))
        return matchingRecords(
            files,
            onField(field,
                    [&prefix] { return [&prefix](std::string_view bytes) { return bytes.starts_with(*prefix); }; }),
            entryOf);
    // The appended "*" lets any rest follow, turning whole-text matching into a prefix match;
    // nullopt here, for an unclosed "[" or a reversed range, becomes invalidPattern.
    const auto pattern = Pattern::compile(std::u16string(query) + u'*');
    if (!pattern)
        return std::nullopt;
    return matchingRecords(files,
                           onField(field,
                                   [&] {
                                       // Each matcher the factory makes owns its own text buffer,
                                       // which decode clears and refills for every field instead
                                       // of building a new string.
                                       return [&pattern, text = std::u16string()](std::string_view bytes) mutable {
                                           Cp932Codec::instance().decode(bytes, text);
                                           return pattern->matches(text);
                                       };
                                   }),
                           entryOf);
}

// The contains rule in one field or, with none given, in any field.
FoundRecords containsSearch(std::span<const KanaFile> files, std::optional<FieldId> fieldId, std::u16string_view query,
                            const EntryMaker& entryOf)
{
    const std::span<const FieldRow> fields = fieldId ? std::span(&field(*fieldId), 1) : std::span(kFields);
    return matchingRecords(files,
                           {[&] {
                                return [contains = AnyFieldMatch(query, fields)](std::string_view record) mutable {
                                    return contains.matches(record);
                                };
                            },
                            fieldId ? partOf(*fieldId) : RecordPart{}},
                           entryOf);
}

}  // namespace

TextSearchResult textsearch(SearchMode mode, std::u16string_view typed, const EntryMaker& entryOf)
{
    const SearchModeRow& modeRow = searchMode(mode);
    if (modeRow.rule == MatchRule::era)
        throw std::invalid_argument("the era mode searches through the era list, not the query");
    if (modeRow.rule == MatchRule::lifeSpan)
        throw std::invalid_argument("the alive mode searches by year: aliveIn");
    const std::u16string query = foldQuery(typed);
    TextSearchResult result{Status::notFound, {}, std::nullopt};
    std::span<const KanaFile> files = kKanaFiles;
    if (!modeRow.allFiles) {
        const KanaFile* routed = routereading(query);
        if (!routed) {
            // A reading routed nowhere that is empty or starts with hiragana, such as "ゐ", is
            // invalidReading; any other first character, such as "カ", is readingNotHiragana.
            const bool hiraganaFirst = !query.empty() && isHiragana(query.front());
            return {
                hiraganaFirst || query.empty() ? Status::invalidReading : Status::readingNotHiragana, {}, std::nullopt};
        }
        files = std::span(routed, 1);
        result.fname = std::u16string(routed->fileName);
    }
    if (modeRow.rule == MatchRule::contains || modeRow.rule == MatchRule::containsInAnyField) {
        result.found = containsSearch(files, modeRow.field, query, entryOf);
    } else if (auto found = prefixSearch(files, *modeRow.field, query, entryOf)) {
        result.found = std::move(*found);
    } else {
        result.status = Status::invalidPattern;
        return result;
    }
    result.status = result.found.records.empty() ? Status::notFound : Status::found;
    return result;
}

}  // namespace sumetora
