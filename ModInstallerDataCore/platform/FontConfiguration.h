#pragma once

namespace Platform
{
/// The first font that is registered makes the system read its font configuration, which takes a few milliseconds.
/// This starts that reading on another thread, beside the making of the application object. Call it first thing.
void ReadFontConfigurationAhead();
} // namespace Platform
