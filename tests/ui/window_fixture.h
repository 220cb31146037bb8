#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scripted_services.h"
#include "support/kana_fixture.h"
#include "ui/form1.h"

namespace sumetora::ui::testing {

// The question Overwrite asks, and an error as the window reports it.
inline const ShownMessage kOverwriteQuestion{u"上書しますか？", u"上書", MessageButtons::yesNo};
inline ShownMessage errorBox(std::u16string text) { return {std::move(text), u"エラー", MessageButtons::ok}; }

// Box texts by field order: kubun, namae, yomi, seinen, botunen, gun, kani,
// bikou, cho, mei, betu; the missing ones are empty.
inline FieldTexts person(std::vector<std::u16string> values) { return fixture::texts(std::move(values)); }

// A window over a fresh working folder. Write the kana files, then start().
// Public, so that tables of steps can drive it.
class WindowTest : public ::testing::Test {
public:
    void TearDown() override { EXPECT_TRUE(services.allAnswersUsed()) << "a scripted answer was never asked for"; }

    // Creates the window and runs its Load.
    void start();

    WindowControls& window() { return form->controls(); }

    static void writeFile(std::u16string_view name, const std::vector<FieldTexts>& persons);
    static void writeFileBytes(std::u16string_view name, std::string_view bytes);
    static std::string fileBytes(std::u16string_view name);
    static std::string recordsBytes(const std::vector<FieldTexts>& persons);

    void type(const FieldTexts& texts);  // into the eleven field boxes
    FieldTexts boxes();
    // Every text box empty, the query box and the hidden ones included.
    bool allTextBoxesEmpty();
    std::vector<std::u16string> trimmedItems(const ListBox& list);
    // The names of List2's entries: each entry up to its years and group.
    static std::vector<std::u16string> entryNames(const ListBox& list);
    // The editing buttons that can be clicked, by caption: 新規 登録 上書 削除.
    std::u16string liveEditingButtons();

    void clickKana(std::u16string_view fileName);
    void clickMenu(MenuItemId item);
    // Clicks Overwrite or Delete and answers Yes to its question.
    void clickAnsweringYes(ButtonId button);
    void search(std::u16string_view query);

    // The latest message box; none, and the test fails, when no box was shown.
    std::optional<ShownMessage> lastMessage();

    fixture::TempFolder folder;
    ScriptedServices services;
    std::optional<Form1> form;
};

}  // namespace sumetora::ui::testing
