#include <random>
#include <string>

#include <gtest/gtest.h>

#include "search/byte_finder.h"

namespace sumetora {
namespace {

TEST(ByteFinder, FindsTheFirstPlaceFromWhereItLooks)
{
    const std::string tail40 = std::string(37, ' ') + "abc";
    const struct {
        std::string needle, text;
        std::size_t from, place;
    } cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "xxabcabc", 3, 5},
        {"abc", "ab", 0, ByteFinder::npos},                      // longer than the text
        {"abc", "abc", 1, ByteFinder::npos},                     // no room left from there
        {"abc", "abc", 9, ByteFinder::npos},                     // from past the end
        {"a", std::string(31, 'b') + "a", 0, 31},                // the last byte, past the lanes
        {"ac", std::string(16, 'a') + "c", 0, 15},               // across two rows of lanes
        {"axc", std::string(20, ' ') + "abcaxc", 0, 23},         // first and last alone are not enough
        {"abc", tail40, 0, 37},                                  // in the bytes after the last row
        {"\x8c\x9f\x92\x6e", "\x81\x40\x8c\x9f\x92\x6e", 0, 2},  // bytes over 0x7F
        {"", "abc", 2, 2},
        {"", "abc", 4, ByteFinder::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ByteFinder(c.needle).find(c.text, c.from), c.place)
            << c.needle << " in " << c.text << " from " << c.from;
}

// Against the standard library's find over texts of every length up to a few
// rows of lanes, from every place, with needles cut from the text itself and
// from a small alphabet, so that near misses abound.
TEST(ByteFinder, AgreesWithStringFindEverywhere)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(0, 2);
    const auto text = [&](std::size_t size) {
        std::string bytes(size, ' ');
        for (char& byte : bytes)
            byte = "a\x82\xa0"[letter(random)];
        return bytes;
    };
    for (std::size_t size = 0; size < 70; ++size) {
        const std::string haystack = text(size);
        for (std::size_t length = 1; length < 6; ++length) {
            const std::string needle = text(length);
            const ByteFinder finder(needle);
            for (std::size_t from = 0; from <= size + 1; ++from)
                ASSERT_EQ(finder.find(haystack, from), std::string_view(haystack).find(needle, from))
                    << needle << " in " << haystack << " from " << from;
        }
    }
}

}  // namespace
}  // namespace sumetora
