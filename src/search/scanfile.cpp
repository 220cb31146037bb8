#include "scanfile.h"

#include "store/kana_catalogue.h"

namespace sumetora {

bool scanfile(std::u16string_view fileName, const RecordTest& test) { return scanRecords(kanaPath(fileName), test); }

}  // namespace sumetora
