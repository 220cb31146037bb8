/*
 * Checks the order in which chooseDataFolder picks the data folder: the option, then the
 * environment value, then the folder in the third place when its flag says it holds kana files,
 * and last the absolute fifth place or else .local/share under the home folder, each time with
 * sumetora appended. Empty values count as unset, and a relative option is joined to the third
 * place.
 */
#include <gtest/gtest.h>

#include "ui/data_folder_choice.h"

namespace sumetora::ui {
namespace {

TEST(DataFolderChoice, TheOptionThenTheEnvironmentThenADictionaryHereThenTheUsersFolder)
{
    using std::nullopt;
    const struct {
        DataFolderPlaces places;
        std::filesystem::path chosen;
    } cases[] = {
        {{"/opt/d", "/env", "/here", true, "/xdg", "/home/u"}, "/opt/d"},
        {{"rel", "/env", "/here", true, "/xdg", "/home/u"}, "/here/rel"},
        {{nullopt, "/env", "/here", true, "/xdg", "/home/u"}, "/env"},
        {{"", "/env", "/here", true, "/xdg", "/home/u"}, "/env"},
        {{nullopt, "", "/here", true, "/xdg", "/home/u"}, "/here"},
        {{nullopt, nullopt, "/here", true, "/xdg", "/home/u"}, "/here"},
        // A folder without kana files is never made a dictionary unasked.
        {{nullopt, nullopt, "/here", false, "/xdg", "/home/u"}, "/xdg/sumetora"},
        {{nullopt, nullopt, "/here", false, nullopt, "/home/u"}, "/home/u/.local/share/sumetora"},
        {{nullopt, nullopt, "/here", false, "", "/home/u"}, "/home/u/.local/share/sumetora"},
        {{nullopt, nullopt, "/here", false, "relative/xdg", "/home/u"}, "/home/u/.local/share/sumetora"},
    };
    // Each case's expected path is streamed on failure, so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(chooseDataFolder(c.places), c.chosen) << c.chosen;
}

}  // namespace
}  // namespace sumetora::ui
