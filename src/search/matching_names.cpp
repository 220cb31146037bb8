#include "matching_names.h"

#include "record_field.h"
#include "text_search.h"

namespace sumetora {

std::vector<std::u16string> matchingNames(std::span<const KanaFile> files, FieldId field, const FieldTest& test)
{
    std::vector<std::u16string> names;
    for (const KanaFile& file : files) {
        // A file that cannot be read adds what was read of it, if anything.
        (void)scanfile(file.fileName, [&](RecordNumber, std::string_view record) {
            if (test(trimmedField(record, field)))
                names.push_back(trimmedName(record));
        });
    }
    return names;
}

}  // namespace sumetora
