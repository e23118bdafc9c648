#pragma once

namespace Program
{
/// Checks the installation, runs until the last window has closed, and ends the process.
[[noreturn]] void Main(int argc, char** argv);
} // namespace Program
