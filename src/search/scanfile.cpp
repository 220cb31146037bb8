#include "text_search.h"

namespace sumetora {

bool scanfile(std::u16string_view fileName, const RecordVisitor& visit)
{
    return scanRecords(kanaPath(fileName), visit);
}

}  // namespace sumetora
