/*
 * Resolves a kana file name to its path and scans every record there.
 */
#include "scanfile.h"

#include "store/format/kana_catalogue.h"

namespace sumetora {

bool scanfile(std::u16string_view fileName, const RecordVisitor& visit)
{
    return scanRecords(kanaPath(fileName), visit);
}

}  // namespace sumetora
