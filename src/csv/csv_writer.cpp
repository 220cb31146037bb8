/*
 * Encodes one CSV field, appending to out without clearing what it already holds.
 */
#include "csv_writer.h"

namespace sumetora::csv {

void appendField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    // Example: a"b,c is written as "a""b,c".
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace sumetora::csv
