#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

}  // namespace sumetora::csv
