#pragma once

#include <functional>
#include <vector>

namespace sumetora::fixture {

// Runs body(i) for i from 0 to count - 1, each in a child process of its
// own, all at the same time; returns their results (0 to 255), -1 for a
// child that ended otherwise. The children share the working folder.
std::vector<int> inChildProcesses(int count, const std::function<int(int)>& body);

int inChildProcess(const std::function<int()>& body);

// The same, with the child unable to bypass file permissions (it drops the
// capabilities that let root write a read-only file), so that a permission
// refusal can be tested when the tests run as root.
int inChildWithoutOverride(const std::function<int()>& body);

}  // namespace sumetora::fixture
