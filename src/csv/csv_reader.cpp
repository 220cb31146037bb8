#include "csv_reader.h"

#include <algorithm>
#include <cstring>
#include <future>

#include <csv.h>

namespace sumetora::csv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Below this size a second thread costs more than it saves.
constexpr std::size_t kWorthSplitting = 1 << 20;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where the first byte stands that does not belong to a well-formed UTF-8
// character (no overlong forms, no surrogates, nothing past U+10FFFF).
std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;  // the range of the second byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return at;
        }
        if (at + 1 >= bytes.size())
            return at;
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        if (second < low || second > high)
            return at;
        for (std::size_t i = 2; i < length; ++i)
            if (at + i >= bytes.size() || !isContinuation(static_cast<unsigned char>(bytes[at + i])))
                return at;
        at += length;
    }
    return std::nullopt;
}

// firstInvalidUtf8 over both halves at once, split where a character
// begins: a character is never cut, so each half is checked as it stands.
std::optional<std::size_t> firstInvalidUtf8OnTwoCores(std::string_view bytes)
{
    if (bytes.size() < kWorthSplitting)
        return firstInvalidUtf8(bytes);
    std::size_t half = bytes.size() / 2;
    while (half < bytes.size() && isContinuation(static_cast<unsigned char>(bytes[half])))
        ++half;
    auto second = std::async(std::launch::async, [&] { return firstInvalidUtf8(bytes.substr(half)); });
    if (const auto bad = firstInvalidUtf8(bytes.substr(0, half)))
        return bad;
    if (const auto bad = second.get())
        return half + *bad;
    return std::nullopt;
}

// The length of the first line of bytes with its end: CR LF, LF, or a CR
// alone, as older spreadsheet programs end lines.
std::size_t firstLineLength(std::string_view bytes)
{
    // memchr for each end: a search for either byte at once is far slower.
    const auto* newline = static_cast<const char*>(std::memchr(bytes.data(), '\n', bytes.size()));
    const std::size_t searched = newline ? static_cast<std::size_t>(newline - bytes.data()) : bytes.size();
    const auto* ret = static_cast<const char*>(std::memchr(bytes.data(), '\r', searched));
    if (ret) {
        const auto end = static_cast<std::size_t>(ret - bytes.data());
        return end + (end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return newline ? searched + 1 : bytes.size();
}

// A line without its end.
std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

std::int64_t lineOf(std::string_view bytes, std::size_t offset)
{
    std::int64_t line = 1;
    for (std::size_t at = firstLineLength(bytes); at <= offset && at < bytes.size();
         at += firstLineLength(bytes.substr(at)))
        ++line;
    return line;
}

bool isBlankLine(std::string_view line) { return line == "\n" || line == "\r\n" || line == "\r"; }

// Collects the cells of the row being read and hands each row on.
struct RowCollector {
    const RowVisitor& visit;
    CsvRow row{0, {}};
    std::int64_t line = 0;    // the line being read
    bool awaitingRow = true;  // between rows: the next line that is not blank begins one
    std::size_t rowCells = 0;

    void beginLine(std::string_view text)
    {
        ++line;
        if (awaitingRow && !isBlankLine(text)) {
            row.line = line;
            awaitingRow = false;
        }
    }

    // A whole row on one line without quotes, read without the parser: its
    // cells are what stands between the commas.
    void readPlainRow(std::string_view line)
    {
        if (isBlankLine(line))
            return;
        line = withoutLineEnd(line);
        for (std::size_t start = 0;;) {
            const std::size_t comma = line.find(',', start);
            addCell(line.substr(start, comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        onRowEnd(0, this);
    }

    void addCell(std::string_view text)
    {
        auto& cells = row.cells;
        if (rowCells == cells.size())
            cells.emplace_back();
        cells[rowCells++].assign(text);
    }

    static void onCell(void* data, std::size_t size, void* self)
    {
        static_cast<RowCollector*>(self)->addCell({static_cast<const char*>(data), size});
    }

    static void onRowEnd(int, void* self)
    {
        auto& collector = *static_cast<RowCollector*>(self);
        collector.row.cells.resize(collector.rowCells);
        collector.visit(collector.row);
        collector.rowCells = 0;
        collector.awaitingRow = true;
    }
};

int keepSpaces(unsigned char) { return 0; }

class Parser {
public:
    Parser()
    {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&parser_, keepSpaces);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() { csv_free(&parser_); }

    bool parse(std::string_view bytes, RowCollector& collector)
    {
        return csv_parse(&parser_, bytes.data(), bytes.size(), RowCollector::onCell, RowCollector::onRowEnd,
                         &collector) == bytes.size();
    }
    bool finish(RowCollector& collector)
    {
        return csv_fini(&parser_, RowCollector::onCell, RowCollector::onRowEnd, &collector) == 0;
    }

private:
    csv_parser parser_{};
};

}  // namespace

std::variant<std::string_view, CsvReadError> csvText(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (const auto bad = firstInvalidUtf8OnTwoCores(bytes))
        return CsvReadError{CsvReadError::Kind::notUtf8, lineOf(bytes, *bad)};
    return bytes;
}

std::optional<CsvReadError> readCsvText(std::string_view text, std::int64_t firstLine, const RowVisitor& visit)
{
    RowCollector collector{visit};
    collector.line = firstLine - 1;
    Parser parser;
    // Fed a line at a time, so that each row knows the line it begins on.
    while (!text.empty()) {
        const std::size_t end = firstLineLength(text);
        const std::string_view line = text.substr(0, end);
        const bool betweenRows = collector.awaitingRow;  // the parser holds nothing of a row
        collector.beginLine(line);
        if (betweenRows && line.find('"') == std::string_view::npos)
            collector.readPlainRow(line);
        else if (!parser.parse(line, collector))
            return CsvReadError{CsvReadError::Kind::misplacedQuote, collector.line};
        text.remove_prefix(end);
    }
    if (!parser.finish(collector))
        return CsvReadError{CsvReadError::Kind::unclosedQuote, collector.row.line};
    return std::nullopt;
}

std::optional<CsvReadError> readCsv(std::string_view bytes, const RowVisitor& visit)
{
    const auto text = csvText(bytes);
    if (const auto* error = std::get_if<CsvReadError>(&text))
        return *error;
    return readCsvText(std::get<std::string_view>(text), 1, visit);
}

std::int64_t linesIn(std::string_view text)
{
    // Every LF ends a line, and so does a CR that no LF follows.
    std::int64_t lines = std::ranges::count(text, '\n');
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n')
            ++lines;
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        ++lines;  // the last line, without an end
    return lines;
}

std::optional<CsvHalves> splitCsvText(std::string_view text)
{
    if (text.size() < kWorthSplitting)
        return std::nullopt;
    std::size_t headEnd = 0;
    while (headEnd < text.size() && isBlankLine(text.substr(headEnd, firstLineLength(text.substr(headEnd)))))
        headEnd += firstLineLength(text.substr(headEnd));
    const std::string_view header = text.substr(headEnd, firstLineLength(text.substr(headEnd)));
    if (header.find('"') != std::string_view::npos)
        return std::nullopt;  // a header over several lines: read on one core
    headEnd += header.size();
    // A quoted field holds an odd count of quotes at each line end within
    // it; after a row that reads, the count is even.
    std::size_t at = std::max(headEnd, text.size() / 2);
    auto quotes = std::count(text.begin() + static_cast<std::ptrdiff_t>(headEnd),
                             text.begin() + static_cast<std::ptrdiff_t>(at), '"');
    for (;;) {
        const std::size_t newline = text.find('\n', at);
        if (newline == std::string_view::npos)
            return std::nullopt;
        quotes += std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                             text.begin() + static_cast<std::ptrdiff_t>(newline), '"');
        at = newline + 1;
        if (quotes % 2 == 0)
            break;
    }
    if (at == text.size())
        return std::nullopt;
    return CsvHalves{text.substr(0, headEnd), text.substr(headEnd, at - headEnd), text.substr(at)};
}

}  // namespace sumetora::csv
