#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QMessageBox>
#include <QWidget>

#include "app/form1_window.h"
#include "app/window_layout.h"
#include "support/kana_fixture.h"

namespace sumetora::app::test {

// Three persons of あい.txt, in file order; the other kana files are empty.
inline constexpr std::u16string_view kListedNames[] = {u"明智光秀", u"足利尊氏", u"井原西鶴"};

// The program's window, shown and active, over a temporary folder of kana
// files that is the working directory while it lives. The user's settings
// are read from and written to a temporary configuration folder of its own.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    const std::filesystem::path& configFolder() const { return config_.path(); }

    Form1Window& window() { return *window_; }
    ui::WindowControls& controls() { return window_->controls(); }
    // The widget of a named control.
    QWidget* widget(ui::ControlId id) const { return childNamed(ui::controlRow(id).name); }
    // The menu command of a named menu item.
    QAction* menuItem(ui::MenuItemId id) const;
    // The rounded rectangle behind the search area, a shape of the window and no control.
    QWidget* searchBackdrop() const { return childNamed(kSearchBackdrop.name); }

private:
    QWidget* childNamed(std::string_view name) const;

    fixture::TempFolder config_;  // made first: the kana folder is the working directory
    fixture::TempFolder folder_;
    std::unique_ptr<Form1Window> window_;
};

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;  // sorted
    bool hasIcon = false;
};

// Answers the coming modal message boxes in turn, noting what each showed.
void answerBoxes(std::vector<SeenBox>& seen, QList<QMessageBox::StandardButton> answers);

}  // namespace sumetora::app::test
