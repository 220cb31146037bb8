/*
 * Helpers that let a test drive the Sumetora window through its scripted services. start() builds
 * Form1 over those services and runs its load, so kana files written beforehand are what the
 * window reads. The file helpers resolve names through kanaPath into the working folder and
 * delegate to the fixture's record and byte functions. The other helpers act on or read back the
 * window's controls through window(), and the message helpers depend on answers queued in services
 * before a click.
 */
#include "window_fixture.h"

#include <algorithm>

#include "ui/kana_buttons.h"

namespace sumetora::ui::testing {

void WindowTest::start()
{
    // std::optional::emplace destroys any earlier Form1 first, so start() may be called again in
    // one test, as the zoom tests do after resetting services.
    form.emplace(services);
    form->load();
}

void WindowTest::writeFile(std::u16string_view name, const std::vector<FieldTexts>& persons)
{
    fixture::writePersons(kanaPath(name), persons);
}

void WindowTest::writeFileBytes(std::u16string_view name, std::string_view bytes)
{
    fixture::writeBytes(kanaPath(name), bytes);
}

std::string WindowTest::fileBytes(std::u16string_view name) { return fixture::readBytes(kanaPath(name)); }

// Concatenates each person's record bytes in order; an empty list gives an empty string.
std::string WindowTest::recordsBytes(const std::vector<FieldTexts>& persons)
{
    std::string bytes;
    for (const auto& p : persons)
        bytes += fixture::recordBytes(p);
    return bytes;
}

void WindowTest::type(const FieldTexts& texts)
{
    // kFields gives each box's id, and that id cast to an index picks the matching slot of
    // FieldTexts; boxes() reads back the same way.
    for (const FieldRow& fieldRow : kFields)
        window().fieldBox(fieldRow.id).setText(texts[static_cast<std::size_t>(fieldRow.id)]);
}

FieldTexts WindowTest::boxes()
{
    FieldTexts texts;
    for (const FieldRow& fieldRow : kFields)
        texts[static_cast<std::size_t>(fieldRow.id)] = window().fieldBox(fieldRow.id).text();
    return texts;
}

bool WindowTest::allTextBoxesEmpty()
{
    bool empty = true;
    window().visit([&](Control& control) {
        // The cast depends on the kind() check just before it.
        if (control.kind() == ControlKind::textBox && !static_cast<TextBox&>(control).text().empty())
            empty = false;
    });
    return empty;
}

std::vector<std::u16string> WindowTest::trimmedItems(const ListBox& list)
{
    std::vector<std::u16string> items;
    for (const auto& item : list.items().toStrings())
        items.emplace_back(trim(item));
    return items;
}

std::vector<std::u16string> WindowTest::entryNames(const ListBox& list)
{
    std::vector<std::u16string> names;
    for (const auto& item : list.items().toStrings())
        names.push_back(item.substr(0, item.find(u'\u3000')));
    return names;
}

std::u16string WindowTest::liveEditingButtons()
{
    std::u16string live;
    for (const Button* button :
         {&window().button(ControlId::newButton), &window().button(ControlId::registerButton),
          &window().button(ControlId::overwriteButton), &window().button(ControlId::deleteButton)})
        if (button->enabled())
            live += (live.empty() ? u"" : u" ") + button->caption();
    return live;
}

void WindowTest::clickKana(std::u16string_view fileName)
{
    const auto kana =
        std::ranges::find(kKanaButtons, fileName, [](const KanaButton& row) { return row.file.fileName; });
    window().button(kana->button).click();
}

void WindowTest::clickMenu(MenuItemId item) { window().menuItem(item).click(); }

void WindowTest::clickAnsweringYes(ButtonId button)
{
    // The answer is queued before the click because the question is asked during the click;
    // TearDown fails the test if it is never asked for.
    services.willAnswer(MessageAnswer::yes);
    window().button(button).click();
}

void WindowTest::search(std::u16string_view query)
{
    window().textBox(ControlId::queryBox).setText(std::u16string(query));
    window().button(ControlId::searchButton).click();
}

std::optional<ShownMessage> WindowTest::lastMessage()
{
    if (services.messages.empty()) {
        // ADD_FAILURE does not stop the test, so the caller goes on with nullopt.
        ADD_FAILURE() << "no message box was shown";
        return std::nullopt;
    }
    return services.messages.back();
}

}  // namespace sumetora::ui::testing
