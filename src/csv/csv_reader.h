#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sumetora::csv {

// One row of a CSV file: its cells as UTF-8, and the line it begins on.
struct CsvRow {
    std::int64_t line;
    std::vector<std::string> cells;
};

struct CsvReadError {
    enum class Kind {
        notUtf8,         // line: where the first byte that is not UTF-8 stands
        misplacedQuote,  // a quote inside an unquoted field, or text after a closing quote
        unclosedQuote,   // the file ends inside a quoted field
    };
    Kind kind;
    std::int64_t line;

    bool operator==(const CsvReadError&) const = default;
};

using RowVisitor = std::function<void(const CsvRow& row)>;

// Reads CSV as RFC 4180 writes it and spreadsheet programs save it: UTF-8
// with or without a byte order mark, CR LF, LF or CR line ends, quoted fields
// holding commas, quotes and line breaks. Spaces are part of the cells.
// Empty lines are no rows. Hands every row to visit, in order, until the
// first error; nothing at all when the bytes are not UTF-8.
std::optional<CsvReadError> readCsv(std::string_view bytes, const RowVisitor& visit);

// The text of a CSV file without its byte order mark, or notUtf8 where it is
// not UTF-8: what readCsv reads.
std::variant<std::string_view, CsvReadError> csvText(std::string_view bytes);

// readCsv over part of csvText's text that begins between rows, its first
// line numbered firstLine.
std::optional<CsvReadError> readCsvText(std::string_view text, std::int64_t firstLine, const RowVisitor& visit);

// The lines of text as readCsv counts them.
std::int64_t linesIn(std::string_view text);

// csvText's text cut in three, to be read on two cores: head, its blank lines
// and a header row on one line without quotes; first; and second, which
// begins near the middle at a line end after which the quotes of first are
// even. When first reads without error, second therefore begins a row.
struct CsvHalves {
    std::string_view head;
    std::string_view first;
    std::string_view second;
};
std::optional<CsvHalves> splitCsvText(std::string_view text);

}  // namespace sumetora::csv
