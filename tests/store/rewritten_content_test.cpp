#include <gtest/gtest.h>

#include "store/rewritten_content.h"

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

TEST(RewrittenContent, MatchesCuttingIntoLinesForEveryChangeOfEverySmallFile)
{
    for (const std::string& old : smallFiles()) {
        for (std::int64_t line = -1; line <= 9; ++line) {
            for (const LineChange& change : {LineChange(InsertAfter{line, "new"}), LineChange(DropLine{line})}) {
                ASSERT_EQ(rewrittenContent(old, change), rewrittenByLines(old, change))
                    << testing::PrintToString(old) << " line " << line << " drop " << change.index();
            }
        }
    }
}

}  // namespace
}  // namespace sumetora
