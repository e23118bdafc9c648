#pragma once

namespace Ui
{
/// Adds the fonts of Assets/Fonts.txt to the application, each under the family name that the table gives it.
void RegisterFonts();
} // namespace Ui
