#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/posix/file_identity.h"

namespace sumetora {

// The names of a kana file as the browse list shows them: one entry per
// record, in record order, untrimmed. The read loop meets one empty record
// past the end; empty entries are dropped (a blank name of spaces stays).
// A file that cannot be opened or read lists nobody.
std::vector<std::u16string> loadnames(const std::filesystem::path& path);

// The names, and the file they were read from: all zero unless the path held
// that same file, unchanged, from before the read to after it.
struct ListedNames {
    std::vector<std::u16string> names;
    FileIdentity file;
};
ListedNames listNames(const std::filesystem::path& path);

// The entry of one whole record, empty for a record the list leaves out.
std::u16string listedName(std::string_view record);

}  // namespace sumetora
