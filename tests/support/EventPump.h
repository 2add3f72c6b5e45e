#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Longer than any healthy test waits for anything.
inline constexpr std::chrono::seconds PATIENCE{60};

/// Handles the main thread's events until the condition holds, sleeping only until the next event.
/// False when it still does not hold after PATIENCE. In a test without a display the condition is
/// looked at after every event and after every Wake.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// Makes WaitUntil look at its condition again. Any thread.
void Wake();

} // namespace support
