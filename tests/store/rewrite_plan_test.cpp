#include <algorithm>

#include <gtest/gtest.h>

#include "store/edits/rewrite_plan.h"

namespace sumetora {
namespace {

// The rewrite as plainly as it can be said: cut at every CR LF, change the
// list of lines, end every line with CR LF.
std::string rewrittenByLines(std::string_view old, const LineChange& change)
{
    std::vector<std::string> lines;
    for (std::size_t end; !old.empty(); old.remove_prefix(end == old.npos ? old.size() : end + 2)) {
        end = old.find("\r\n");
        lines.emplace_back(old.substr(0, end));
    }
    const auto count = static_cast<std::int64_t>(lines.size());
    if (const auto* insert = std::get_if<InsertAfter>(&change))
        lines.insert(lines.begin() + std::clamp<std::int64_t>(insert->line, 0, count), insert->text);
    else if (const auto line = std::get<DropLine>(change).line; line >= 1 && line <= count)
        lines.erase(lines.begin() + (line - 1));
    std::string content;
    for (const auto& line : lines)
        content += line + "\r\n";
    return content;
}

// Hands out at most two bytes a read, so that a CR LF also falls across reads.
BlockReader twoBytesAtATime(std::string_view old)
{
    return [old](std::uint64_t offset, std::span<char> buffer) -> std::optional<std::size_t> {
        const auto count = std::min<std::size_t>({buffer.size(), 2, old.size() - offset});
        std::copy_n(old.data() + offset, count, buffer.data());
        return count;
    };
}

std::string rewrittenByPlan(std::string_view old, const LineChange& change)
{
    const auto plan = planRewrite(old.size(), twoBytesAtATime(old), change);
    if (!plan)
        return "(no plan)";
    std::string content(old.substr(0, plan->headEnd));
    content += plan->lineEndAfterHead ? "\r\n" : "";
    if (const auto* insert = std::get_if<InsertAfter>(&change))
        content += insert->text + "\r\n";
    content += old.substr(plan->tailStart);
    content += plan->lineEndAfterTail ? "\r\n" : "";
    return content;
}

// Every file of up to seven bytes made of "a", CR and LF: lone CRs and LFs,
// empty lines, a last line with and without its CR LF, a CR at the very end.
std::vector<std::string> smallFiles()
{
    std::vector<std::string> files{""};
    for (std::size_t from = 0; files[from].size() < 7; ++from)
        for (const char byte : {'a', '\r', '\n'})
            files.push_back(files[from] + byte);
    return files;
}

TEST(RewritePlan, MatchesCuttingIntoLinesForEveryChangeOfEverySmallFile)
{
    for (const std::string& old : smallFiles()) {
        for (std::int64_t line = -1; line <= 9; ++line) {
            for (const LineChange& change : {LineChange(InsertAfter{line, "new"}), LineChange(DropLine{line})}) {
                ASSERT_EQ(rewrittenByPlan(old, change), rewrittenByLines(old, change))
                    << testing::PrintToString(old) << " line " << line << " drop " << change.index();
            }
        }
    }
}

TEST(RewritePlan, AFailedReadGivesNoPlan)
{
    const BlockReader failing = [](std::uint64_t, std::span<char>) -> std::optional<std::size_t> { return {}; };
    EXPECT_FALSE(planRewrite(10, failing, InsertAfter{1, "new"}));
    EXPECT_FALSE(planRewrite(10, failing, DropLine{1}));
}

}  // namespace
}  // namespace sumetora
