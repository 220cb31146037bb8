// rewritefile on any file bytes: the file afterwards holds the lines it had,
// cut at each CR LF, each exactly as it was, with the one line inserted or
// dropped, every line ended by one CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "store/edits/rewritefile.h"

using namespace sumetora;

namespace {

// A folder of its own for the run, removed when the run ends normally.
class WorkFolder {
public:
    WorkFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rewritefile-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        folder_ = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path file() const { return folder_ / "あい.txt"; }

private:
    std::filesystem::path folder_;
};

const std::filesystem::path& workFile()
{
    static const WorkFolder folder;
    static const std::filesystem::path file = folder.file();
    return file;
}

std::vector<std::string> linesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            line += bytes[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string expectedContent(std::vector<std::string> lines, const LineChange& change)
{
    const auto count = static_cast<std::int64_t>(lines.size());
    if (const auto* insert = std::get_if<InsertAfter>(&change)) {
        const std::int64_t after = insert->line < 0 ? 0 : std::min(insert->line, count);
        lines.insert(lines.begin() + after, insert->text);
    } else if (const std::int64_t line = std::get<DropLine>(change).line; line >= 1 && line <= count) {
        lines.erase(lines.begin() + (line - 1));
    }
    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    return content;
}

}  // namespace

// Byte 0: insert (even) or drop (odd); byte 1: the line number, -8 to 247;
// byte 2: how many of the following bytes are the inserted line (its CR and
// LF bytes left out, as a record line holds none); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::int64_t line = static_cast<std::int64_t>(data[1]) - 8;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::size_t split = std::min<std::size_t>(data[2], rest.size());
    std::string inserted;
    for (const char byte : rest.substr(0, split))
        if (byte != '\r' && byte != '\n')
            inserted += byte;
    const std::string_view file = rest.substr(split);
    const LineChange change = data[0] % 2 == 0 ? LineChange(InsertAfter{line, inserted}) : LineChange(DropLine{line});

    {
        std::ofstream out(workFile(), std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        FUZZ_CHECK(out.good());
    }
    FUZZ_CHECK(rewritefile(workFile(), change));
    std::ifstream in(workFile(), std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FUZZ_CHECK(written == expectedContent(linesOf(file), change));
    return 0;
}
