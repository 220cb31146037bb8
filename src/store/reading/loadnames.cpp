#include "store/reading/loadnames.h"

#include <algorithm>

#include "store/reading/person_file.h"

namespace sumetora {

std::vector<std::u16string> loadnames(const std::filesystem::path& path)
{
    const auto& namae = field(FieldId::namae);
    std::vector<std::u16string> names;
    const bool complete = scanRecords(path, [&](RecordNumber, std::string_view record) {
        names.push_back(decodeField(record.substr(namae.offset, namae.width)));
    });
    if (!complete)
        return {};
    std::erase_if(names, [](const std::u16string& name) { return name.empty(); });
    return names;
}

}  // namespace sumetora
