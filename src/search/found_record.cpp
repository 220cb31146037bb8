#include "found_record.h"

#include "scanfile.h"
#include "store/format/kana_catalogue.h"

namespace sumetora {

namespace {

// The first record of the file holding exactly these bytes. The last record
// scanfile hands over is the short read that ended the loop: it stands for no
// record of the file and is never taken.
std::optional<RecordNumber> firstRecordHolding(std::u16string_view fname, std::string_view bytes)
{
    std::optional<RecordNumber> first;
    RecordNumber endRecord = 0;
    (void)scanfile(fname, [&](RecordNumber n, std::string_view record) {
        endRecord = n;
        if (!first && record == bytes)
            first = n;
    });
    if (first == endRecord)
        return std::nullopt;
    return first;
}

}  // namespace

std::optional<FoundRecord> findRecordAgain(const FoundRecord& found)
{
    if (found.pastEnd)
        return std::nullopt;
    const RecordBytes there = PersonFile(kanaPath(found.fname)).readBytes(found.n);
    if (there.whole && there.bytes == found.bytes)
        return found;
    const auto moved = firstRecordHolding(found.fname, found.bytes);
    if (!moved)
        return std::nullopt;
    return FoundRecord{found.fname, *moved, found.bytes, false};
}

}  // namespace sumetora
