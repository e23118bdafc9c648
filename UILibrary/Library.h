#pragma once

namespace Ui
{
/// Makes `import UILibrary` and the built-in fonts available. Call it once the application object exists and before
/// any QML is loaded; further calls do nothing.
void Initialize();
} // namespace Ui
