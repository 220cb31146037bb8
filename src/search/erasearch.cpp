#include "erasearch.h"

#include "matching_names.h"
#include "query_folding.h"
#include "store/cp932_codec.h"
#include "store/person_record.h"

namespace sumetora {

std::vector<std::u16string> erasearch(std::u16string_view era)
{
    const std::u16string folded = foldQuery(era);
    const std::u16string_view wanted = trim(folded);
    return matchingNames(kKanaFiles, FieldId::kubun, [&] {
        return [wanted, kubun = std::u16string()](std::string_view bytes) mutable {
            Cp932Codec::instance().decode(bytes, kubun);
            return kubun == wanted;
        };
    });
}

}  // namespace sumetora
