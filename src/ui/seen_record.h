#pragma once

#include <optional>
#include <string>

#include "store/edits/record_edits.h"

namespace sumetora::ui {

// A record of a kana file as the window read it to show or pick a person:
// an edit aims at it only while the file still holds these bytes there.
struct SeenRecord {
    std::u16string fname;
    RecordNumber n;
    std::optional<std::string> bytes;  // none: the record no longer carried the listed name

    std::optional<RecordSnapshot> snapshot() const
    {
        return bytes ? std::optional<RecordSnapshot>(RecordSnapshot{n, *bytes}) : std::nullopt;
    }
};

}  // namespace sumetora::ui
