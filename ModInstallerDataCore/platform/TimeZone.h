#pragma once

class QProcessEnvironment;

namespace Platform
{
/// Unless the environment names a time zone, the C library looks at the system's zone file again for every local time
/// that it converts, under one lock for all threads. This makes it look once. Call it before any thread starts.
void KeepTimeZone();

/// The environment without what `KeepTimeZone` added, for other programs.
QProcessEnvironment EnvironmentForOthers();
} // namespace Platform
