#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using TitleTest = WindowTest;

const FieldTexts nobunaga = person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582"});
const FieldTexts nobuhide = person({u"戦国", u"織田信秀", u"おだのぶひで", u"1511", u"1552"});
const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts tadayoshi = person({u"南北朝", u"足利直義", u"あしかがただよし", u"1306", u"1352"});

// After every event the title says which group or search the list in view
// shows and how many people it lists.
TEST_F(TitleTest, NamesTheListInViewAndItsPeopleAfterEachEvent)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    writeFile(u"うお.txt", {nobunaga, nobuhide});
    start();
    EXPECT_EQ(services.title, u"Sumetora — あい (2人)");

    clickKana(u"うお.txt");
    EXPECT_EQ(services.title, u"Sumetora — うお (2人)");
    clickKana(u"かこ.txt");
    EXPECT_EQ(services.title, u"Sumetora — かこ (0人)");

    clickMenu(ControlId::nameSearchItem);
    search(u"織田");
    EXPECT_EQ(services.title, u"Sumetora — 名前検索「織田」 (2人)");
    window().listBox(ControlId::resultsList).userSelect(1);
    clickAnsweringYes(ControlId::deleteButton);
    EXPECT_EQ(services.title, u"Sumetora — 名前検索「織田」 (1人)") << "the deleted entry leaves the list";

    search(u"");  // every name, and the blank entry that ends each file's list, which is nobody
    EXPECT_EQ(services.title, u"Sumetora — 名前検索「」 (3人)");

    clickMenu(ControlId::eraSearchItem);
    window().listBox(ControlId::erasList).userSelect(5);  // 南北朝
    EXPECT_EQ(services.title, u"Sumetora — 時代検索「南北朝」 (2人)");

    clickKana(u"あい.txt");
    window().button(ControlId::newButton).click();
    type(person({u"南北朝", u"足利義詮", u"あしかがよしあきら"}));
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(services.title, u"Sumetora — あい (3人)");
    clickMenu(ControlId::undoItem);
    EXPECT_EQ(services.title, u"Sumetora — あい (2人)");
    clickMenu(ControlId::undoItem);  // the deletion in うお.txt, which becomes current
    EXPECT_EQ(services.title, u"Sumetora — うお (2人)");
    EXPECT_EQ(services.messages.size(), 1u) << "the question of 削除 only";
}

}  // namespace
}  // namespace sumetora::ui::testing
