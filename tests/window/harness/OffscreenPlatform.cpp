/*
 * Sets the environment variables from which Qt picks its platform plugin and Qt Quick's renderer.
 */
#include "tests/window/harness/OffscreenPlatform.h"

#include <QByteArray>
#include <QtGlobal>

void UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVATH_SOURCE_DIR "/tests/window/harness/screen.json");
    qputenv("QT_QUICK_BACKEND", "software");
}
