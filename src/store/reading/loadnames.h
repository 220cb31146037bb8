#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sumetora {

// The names of a kana file as the browse list shows them: one entry per
// record, in record order, untrimmed. The read loop meets one empty record
// past the end; empty entries are dropped (a blank name of spaces stays).
// A file that cannot be opened or read lists nobody.
std::vector<std::u16string> loadnames(const std::filesystem::path& path);

}  // namespace sumetora
