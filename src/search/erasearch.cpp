#include "erasearch.h"

#include <optional>
#include <string>

#include "cp932_bytes.h"
#include "matching_records.h"
#include "query_folding.h"
#include "record_field.h"
#include "store/format/cp932_codec.h"
#include "store/format/person_record.h"

namespace sumetora {

namespace {

// The kubun equals the era's text: where each of its characters has one
// code, exactly when the bytes are those codes; else by the decoded text.
class KubunEquals {
public:
    explicit KubunEquals(std::u16string_view era) : era_(era), eraBytes_(uniqueCp932Bytes(era)) {}

    bool operator()(std::string_view record)
    {
        const std::string_view kubun = trimmedField(record, FieldId::kubun);
        if (eraBytes_)
            return kubun == *eraBytes_;
        Cp932Codec::instance().decode(kubun, decoded_);
        return decoded_ == era_;
    }

private:
    std::u16string era_;
    std::optional<std::string> eraBytes_;
    std::u16string decoded_;
};

}  // namespace

FoundRecords erasearch(std::u16string_view era, const EntryMaker& entryOf)
{
    const std::u16string folded = foldQuery(era);
    const std::u16string_view wanted = trim(folded);
    return matchingRecords(kKanaFiles, {[&] { return KubunEquals(wanted); }, partOf(FieldId::kubun)}, entryOf);
}

}  // namespace sumetora
