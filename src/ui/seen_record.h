#pragma once

#include <optional>
#include <string>

#include "store/edits/record_edits.h"
#include "store/format/person_record.h"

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

// The person in the boxes: the record read and the texts it put in the boxes,
// against which an edit tells the fields the user changed from those left alone.
struct ShownPerson {
    SeenRecord record;
    FieldTexts texts;
};

}  // namespace sumetora::ui
