#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packed_texts.h"
#include "store/format/kana_catalogue.h"
#include "store/format/record_number.h"

namespace sumetora {

// A strong 64-bit hash of a record's bytes: enough to tell a record from
// every other that a file holds, in a few bytes.
using RecordFingerprint = std::uint64_t;
RecordFingerprint fingerprintOf(std::string_view record);

// One of the nine kana files by its place in the catalogue: a byte where a
// pointer takes eight. It is made from the pointer it stands for, and reads
// as that pointer, so both convert implicitly.
class KanaFileRef {
public:
    KanaFileRef(const KanaFile* file);
    operator const KanaFile*() const { return &kKanaFiles[index_]; }
    const KanaFile* operator->() const { return &kKanaFiles[index_]; }

private:
    std::uint8_t index_;
};

// A record that a search found: where it was and the fingerprint of what it
// held then, so that it can be opened again exactly, namesakes apart. The
// bytes themselves are read again when it is opened. A search of a hundred
// thousand hits keeps one each, so it is packed into 16 bytes.
struct FoundRecord {
    FoundRecord(const KanaFile* file, RecordNumber n, RecordFingerprint fingerprint, bool pastEnd = false);

    RecordFingerprint fingerprint;
    // Two billion records would make a file of a terabyte: more than any
    // kana file holds.
    std::int32_t n;
    KanaFileRef file;
    // The read past the file's last record that ends each scan: a search may
    // list it, but it stands for nobody.
    bool pastEnd;

    std::u16string_view fname() const { return file->fileName; }
    bool operator==(const FoundRecord& other) const;
};

// Writes the entry of the result list for a record of file into entry,
// replacing what it held, from the record's bytes while the search holds
// them. A search hands the same string over for each record it finds, so a
// hundred thousand entries cost no string each. Called on several threads at
// once, each with a string of its own.
using EntryMaker = std::function<void(const KanaFile& file, std::string_view record, std::u16string& entry)>;

// What a search found: the records in file then record order, and the entry
// of each, at the same index.
struct FoundRecords {
    std::vector<FoundRecord> records;
    PackedTexts entries;
};

// A found record as it stands now, with the bytes read from its file.
struct RecordReadAgain {
    FoundRecord found;
    std::string bytes;
};

// The record as it stands now: record n of its file when it still holds the
// fingerprint, else the first record of the file that does (the file changed
// since, moving it), else nullopt (it was overwritten or deleted, or stands
// for nobody). A file that cannot be read holds nothing.
std::optional<RecordReadAgain> findRecordAgain(const FoundRecord& found);

// The same for a record whose bytes are known: the number of the record of
// fname that holds exactly these bytes, n first.
std::optional<RecordNumber> findRecordAgain(std::u16string_view fname, RecordNumber n, std::string_view bytes);

}  // namespace sumetora
