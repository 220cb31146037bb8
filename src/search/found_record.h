#pragma once

#include <optional>
#include <string>

#include "store/reading/person_file.h"

namespace sumetora {

// A record that a search found, or that the window showed: where it was and
// what it held then, so that it can be opened again exactly, namesakes apart.
struct FoundRecord {
    std::u16string fname;
    RecordNumber n;
    std::string bytes;  // the kRecordSize bytes as read
    // The read past the file's last record that ends each scan: a search may
    // list it, but it stands for nobody.
    bool pastEnd = false;

    bool operator==(const FoundRecord&) const = default;
};

// The record as it stands now: record n of fname when it still holds the
// bytes, else the first record of fname that does (the file changed since,
// moving it), else nullopt (it was overwritten or deleted, or stands for
// nobody). A file that cannot be read holds nothing.
std::optional<FoundRecord> findRecordAgain(const FoundRecord& found);

}  // namespace sumetora
