#include "openresult.h"

#include <vector>

#include "query_folding.h"
#include "record_field.h"
#include "scanfile.h"
#include "store/cp932_codec.h"
#include "store/kana_catalogue.h"

namespace sumetora {

namespace {

struct NamedRecord {
    RecordNumber n;
    std::string bytes;
};

// The records of a file whose trimmed namae equals the entry, in record order.
// The last record scanfile hands over is the short read that ended the loop: it
// stands for no record of the file and is never compared.
std::vector<NamedRecord> recordsNamed(std::u16string_view fileName, std::u16string_view entry)
{
    std::vector<NamedRecord> found;
    RecordNumber endRecord = 0;
    std::u16string name;
    (void)scanfile(fileName, [&](RecordNumber n, std::string_view record) {
        endRecord = n;
        Cp932Codec::instance().decode(trimmedField(record, FieldId::namae), name);
        if (name == entry)
            found.push_back({n, std::string(record)});
    });
    if (!found.empty() && found.back().n == endRecord)
        found.pop_back();
    return found;
}

OpenedResult shown(std::u16string_view fname, const NamedRecord* record)
{
    if (!record)
        return {std::u16string(fname), 1, std::nullopt, {}};
    return {std::u16string(fname), record->n, decodeRecord(record->bytes), record->bytes};
}

// The reading mode: fname alone, and the last record of the name in it.
OpenedResult openInFname(std::u16string_view entry, std::u16string_view fname)
{
    const auto found = recordsNamed(fname, entry);
    return shown(fname, found.empty() ? nullptr : &found.back());
}

// The other modes: the last file in catalogue order that holds the name
// becomes fname, then its first record of that name is shown. When no file
// holds it, fname stays and is searched as it is.
OpenedResult locateAndOpen(std::u16string_view entry, std::u16string_view fname)
{
    std::u16string_view located = fname;
    std::vector<NamedRecord> inLocated;
    for (const KanaFile& file : kKanaFiles) {
        auto found = recordsNamed(file.fileName, entry);
        if (!found.empty()) {
            located = file.fileName;
            inLocated = std::move(found);
        }
    }
    if (inLocated.empty())
        inLocated = recordsNamed(fname, entry);
    return shown(located, inLocated.empty() ? nullptr : &inLocated.front());
}

}  // namespace

OpenedResult openresult(std::u16string_view entry, SearchMode kop, std::u16string_view fname)
{
    const std::u16string name = foldQuery(entry);
    return kop == SearchMode::reading ? openInFname(name, fname) : locateAndOpen(name, fname);
}

}  // namespace sumetora
