#pragma once

#include <memory>

#include <QObject>

#include "window_fixture.h"

namespace sumetora::app::test {

// The base of the window test classes: the application set up once as the
// program sets it up, and a fresh window of WindowFixture for each test
// function.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    WindowFixture& fixture() { return *fixture_; }
    // Closes the window and opens a fresh one, for a test that compares what
    // two ways of doing one thing leave behind.
    void reopenWindow();

private slots:
    void initTestCase();
    void init() { reopenWindow(); }
    void cleanup() { fixture_.reset(); }

private:
    std::unique_ptr<WindowFixture> fixture_;
};

}  // namespace sumetora::app::test
