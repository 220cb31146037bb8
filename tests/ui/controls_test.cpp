#include <gtest/gtest.h>

#include "ui/controls.h"

namespace sumetora::ui {
namespace {

// The list clicks are raised by the user's change of the selection only, so
// a handler that refills a list cannot set off another handler.
TEST(ListBoxClick, IsRaisedOnlyWhenTheUserChangesTheSelection)
{
    ListBox list("List1");
    int clicks = 0;
    list.setOnClick([&] { ++clicks; });
    list.addItems({u"あ", u"い", u"う"});
    list.addItem(u"え");
    EXPECT_EQ(clicks, 0);

    list.userSelect(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.selectedText(), u"い");
    list.userSelect(1);  // the same entry again: no change
    EXPECT_EQ(clicks, 1);

    list.removeAt(0);
    EXPECT_EQ(list.selectedIndex(), 0);  // the selection follows its entry
    list.insertAt(0, u"え");
    EXPECT_EQ(list.selectedText(), u"い");
    list.insertAt(2, u"お");
    list.replaceAt(0, u"か");
    EXPECT_EQ(list.items().toStrings(), (std::vector<std::u16string>{u"か", u"い", u"お", u"う", u"え"}));
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(clicks, 1) << "no change of the entries is a click";
    list.clear();
    EXPECT_EQ(list.selectedIndex(), -1);
    list.addItems({u"あ", u"い"});
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(clicks, 1);

    list.setEnabled(false);
    list.userSelect(0);
    list.setEnabled(true);
    list.setVisible(false);
    list.userSelect(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(ButtonClick, ReachesItsHandlerOnlyWhileEnabledAndShown)
{
    Button button("Command1", false);
    int clicks = 0;
    button.setOnClick([&] { ++clicks; });
    button.click();
    button.setEnabled(true);
    button.setVisible(false);
    button.click();
    EXPECT_EQ(clicks, 0);
    button.setVisible(true);
    button.click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sumetora::ui
