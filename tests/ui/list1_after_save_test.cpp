#include <string>
#include <vector>

#include "store/reading/loadnames.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

const std::vector<FieldTexts> kGroup{
    person({u"戦国", u"上杉謙信", u"うえすぎけんしん", u"1530", u"1578"}),
    person({u"戦国", u"武田信玄", u"たけだしんげん", u"1521", u"1573"}),
    person({u"戦国", u"北条氏康", u"ほうじょううじやす", u"1515", u"1571"}),
    person({u"戦国", u"浅井長政", u"あざいながまさ", u"1545", u"1573"}),
    person({u"戦国", u"毛利元就", u"もうりもとなり", u"1497", u"1571"}),
};
const FieldTexts kNewcomer = person({u"戦国", u"今川義元", u"いまがわよしもと", u"1519", u"1560"});

enum class Save { registerAfter, overwrite, drop };

struct Case {
    Save save;
    int entry;  // the entry picked; -1 for none, which registers first
};

// Register, Overwrite and Delete at the start, in the middle and at the end.
constexpr Case kCases[]{
    {Save::registerAfter, -1}, {Save::registerAfter, 2}, {Save::registerAfter, 4},
    {Save::overwrite, 0},      {Save::overwrite, 2},     {Save::overwrite, 4},
    {Save::drop, 0},           {Save::drop, 2},          {Save::drop, 4},
};

class List1AfterSaveTest : public WindowTest {
public:
    void runSave(const Case& step)
    {
        if (step.entry >= 0)
            window().listBox(ControlId::namesList).userSelect(step.entry);
        switch (step.save) {
        case Save::registerAfter:
            window().button(ControlId::newButton).click();
            type(kNewcomer);
            window().button(ControlId::registerButton).click();
            break;
        case Save::overwrite:
            window().textBox(ControlId::nameBox).setText(u"今川氏真");
            clickAnsweringYes(ControlId::overwriteButton);
            break;
        case Save::drop:
            clickAnsweringYes(ControlId::deleteButton);
            break;
        }
    }

    // Another program renames a person the save does not touch, in place:
    // the file keeps its size and its inode.
    void renameElsewhere(int entry)
    {
        std::vector<FieldTexts> group = kGroup;
        group[static_cast<std::size_t>(entry)][static_cast<std::size_t>(FieldId::namae)] = u"別人";
        writeFile(u"あい.txt", group);
    }

    void expectListsTheFile(std::size_t records)
    {
        const ListBox& list1 = window().listBox(ControlId::namesList);
        EXPECT_EQ(list1.items().toStrings(), loadnames(kanaPath(u"あい.txt")));
        EXPECT_EQ(list1.items().size(), records);
        EXPECT_EQ(list1.selectedIndex(), -1);
    }
};

std::size_t recordsAfter(Save save) { return kGroup.size() + (save == Save::registerAfter) - (save == Save::drop); }

// List1 after a save holds exactly what reading the file again lists, the
// padding of each name included, whether it took the one change or had to
// read the file because it changed since it was listed.
TEST_F(List1AfterSaveTest, ListsWhatTheFileHoldsAfterEachSave)
{
    for (const bool changedElsewhere : {false, true}) {
        for (const Case& step : kCases) {
            SCOPED_TRACE(::testing::Message() << "save " << static_cast<int>(step.save) << " at entry " << step.entry
                                              << (changedElsewhere ? ", file changed before" : ""));
            writeFile(u"あい.txt", kGroup);
            start();
            if (changedElsewhere)
                renameElsewhere(step.entry == 2 ? 0 : 2);
            runSave(step);
            EXPECT_EQ(services.messages.size(), step.save == Save::registerAfter ? 0U : 1U)
                << "only the question of the save";
            expectListsTheFile(recordsAfter(step.save));
            services.messages.clear();
        }
    }
}

// Saves one after another each take their change into the list, and one of
// a file that another program has changed meanwhile reads it again.
TEST_F(List1AfterSaveTest, ListsTheFileThroughSeveralSaves)
{
    writeFile(u"あい.txt", kGroup);
    start();
    runSave({Save::registerAfter, 0});
    runSave({Save::drop, 3});
    runSave({Save::overwrite, 4});
    expectListsTheFile(kGroup.size());
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"上杉謙信", u"今川義元", u"武田信玄", u"浅井長政", u"今川氏真"}));

    writeFile(u"あい.txt", {kGroup[0], kNewcomer, kGroup[1], kGroup[4]});
    runSave({Save::drop, 0});
    expectListsTheFile(3);
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"今川義元", u"武田信玄", u"毛利元就"}));
}

}  // namespace
}  // namespace sumetora::ui::testing
