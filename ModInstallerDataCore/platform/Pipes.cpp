/*
 * Builds a socket path below the first of four environment variables that is not empty, else below
 * /tmp. Cleaning removes the doubled "/" that an empty `sandboxFolder` leaves.
 */
#include "ModInstallerDataCore/platform/Pipes.h"

#include <QDir>

namespace Platform
{
namespace
{
QString PipeFolder()
{
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return qEnvironmentVariable(variable);
    return QStringLiteral("/tmp");
}
} // namespace

QString ForeignPipePath(const QString& name, const QString& sandboxFolder)
{
    return QDir::cleanPath(PipeFolder() + '/' + sandboxFolder + '/' + name);
}
} // namespace Platform
