#pragma once

#include <QString>

#include <functional>

/// Shows how far an update is; called on the update's thread. A `percent` of 0 means that none is known.
using UpdateProgress = std::function<void(double percent, const QString& status)>;
