#include "store/reading/loadnames.h"

#include <algorithm>

#include "store/reading/person_file.h"

namespace sumetora {

std::u16string listedName(std::string_view record)
{
    const auto& namae = field(FieldId::namae);
    return decodeField(record.substr(namae.offset, namae.width));
}

std::vector<std::u16string> loadnames(const std::filesystem::path& path) { return listNames(path).names; }

ListedNames listNames(const std::filesystem::path& path)
{
    ListedNames listed{{}, identityAt(path)};
    const bool complete =
        scanRecords(path, [&](RecordNumber, std::string_view record) { listed.names.push_back(listedName(record)); });
    if (!complete)
        return {};
    // A file made by the read (a missing one is created empty), replaced or
    // written during it is not known to hold what was listed.
    if (identityAt(path) != listed.file)
        listed.file = {};
    std::erase_if(listed.names, [](const std::u16string& name) { return name.empty(); });
    return listed;
}

}  // namespace sumetora
