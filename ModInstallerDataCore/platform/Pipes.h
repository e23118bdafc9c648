#pragma once

#include <QString>

namespace Platform
{
/// What `QLocalSocket` needs to reach the pipe that another desktop program offers under `name`. A program that runs
/// in a sandbox offers it in its `sandboxFolder`.
QString ForeignPipePath(const QString& name, const QString& sandboxFolder = {});
} // namespace Platform
