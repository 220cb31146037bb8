/*
 * Sets up the QApplication once for all tests and gives each test function a freshly built
 * WindowFixture.
 */
#include "window_test_case.h"

#include <QApplication>

#include "app/application_setup.h"

namespace sumetora::app::test {

void WindowTestCase::reopenWindow()
{
    fixture_.reset();
    fixture_ = std::make_unique<WindowFixture>();
}

void WindowTestCase::initTestCase() { setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

}  // namespace sumetora::app::test
