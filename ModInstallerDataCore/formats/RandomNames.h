#pragma once

#include <QStringList>

namespace ModInstallerDataCore::Helpers
{
/// Forty random letters and digits that are not among `taken`.
QString RandomString(const QStringList& taken);
} // namespace ModInstallerDataCore::Helpers
