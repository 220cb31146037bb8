#include "window_fixture.h"

#include <QTest>

#include "app/control_widgets.h"

namespace sumetora::app::test {

WindowFixture::WindowFixture()
{
    std::vector<FieldTexts> persons;
    for (std::u16string_view name : kListedNames)
        persons.push_back(fixture::texts({u"戦国", std::u16string(name), u"あけち", u"1528", u"1582", u"美濃"}));
    fixture::writePersons(folder_.path() / kanaPath(u"あい.txt"), persons);
    window_ = std::make_unique<Form1Window>();
    window_->show();
    if (!QTest::qWaitForWindowActive(window_.get()))
        throw std::runtime_error("the window did not become active");
}

WindowFixture::~WindowFixture() = default;

QWidget* WindowFixture::widget(std::string_view name) const
{
    return window_->centralWidget()->findChild<QWidget*>(qtString(name), Qt::FindDirectChildrenOnly);
}

}  // namespace sumetora::app::test
