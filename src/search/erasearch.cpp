#include "erasearch.h"

#include "matching_records.h"
#include "query_folding.h"
#include "store/format/cp932_codec.h"
#include "store/format/person_record.h"

namespace sumetora {

FoundRecords erasearch(std::u16string_view era, const EntryMaker& entryOf)
{
    const std::u16string folded = foldQuery(era);
    const std::u16string_view wanted = trim(folded);
    return matchingRecords(kKanaFiles,
                           onField(FieldId::kubun,
                                   [&] {
                                       return [wanted, kubun = std::u16string()](std::string_view bytes) mutable {
                                           Cp932Codec::instance().decode(bytes, kubun);
                                           return kubun == wanted;
                                       };
                                   }),
                           entryOf);
}

}  // namespace sumetora
