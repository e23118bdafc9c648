#pragma once

#include <functional>

/// Runs the event loop until `condition` holds; false when it still does not after a minute.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
