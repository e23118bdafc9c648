#pragma once

namespace Ui
{
/// Adds the built-in fonts to the application: those of Assets/Fonts.txt, which the build has given the family names
/// that the table names.
void RegisterFonts();
} // namespace Ui
