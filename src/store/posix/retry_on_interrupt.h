#pragma once

#include <cerrno>
#include <concepts>

namespace sumetora {

// Calls a system call again while a signal interrupts it: its result, which is
// -1 with errno set only when it failed for another reason.
template <std::invocable Call>
auto retryOnInterrupt(Call call)
{
    for (;;) {
        const auto result = call();
        if (!(result == -1 && errno == EINTR))
            return result;
    }
}

}  // namespace sumetora
