/*
 * Names a time zone in this process's environment, and leaves that name out of the copy for other
 * programs.
 */
#include "ModInstallerDataCore/platform/TimeZone.h"

#include <QProcessEnvironment>

namespace Platform
{
namespace
{
constexpr char SystemZone[] = ":/etc/localtime";
}

void KeepTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", SystemZone);
}

QProcessEnvironment EnvironmentForOthers()
{
    // A Windows program would misread the value.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any other value came from outside and is passed on.
    if (environment.value("TZ") == SystemZone)
        environment.remove("TZ");
    return environment;
}
} // namespace Platform
