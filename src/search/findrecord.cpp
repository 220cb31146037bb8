#include "findrecord.h"

#include "store/kana_catalogue.h"
#include "text_search.h"

namespace sumetora {

std::optional<RecordNumber> findrecord(std::u16string_view fileName, RecordNumber n, std::string_view bytes)
{
    if (bytes.size() != kRecordSize)
        return std::nullopt;
    if (n >= 1) {
        const RecordBytes at = PersonFile(kanaPath(fileName)).readBytes(n);
        if (at.whole && at.bytes == bytes)
            return n;
    }
    std::optional<RecordNumber> first;
    RecordNumber endRecord = 0;
    (void)scanfile(fileName, [&](RecordNumber record, std::string_view read) {
        endRecord = record;
        if (!first && read == bytes)
            first = record;
    });
    // The last record scanfile hands over is the short read that ended the
    // loop, zero-filled: it stands for no record of the file.
    if (first == endRecord)
        return std::nullopt;
    return first;
}

}  // namespace sumetora
