#pragma once

#include <QtGlobal>

#include <functional>

namespace Platform
{
/// Runs `work(0)` to `work(count - 1)` on up to `workers` threads, the caller's among them, starting the items in
/// order, and waits for all. After an exception no further item starts, and the first one is rethrown.
void ParallelFor(qsizetype count, int workers, const std::function<void(qsizetype)>& work);
} // namespace Platform
