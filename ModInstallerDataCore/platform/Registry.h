#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace Platform
{
/// The string values of the local-machine hive, read only. Key and value names ignore case; keys are separated by "\".
class Registry
{
public:
    /// The hive of the Wine prefix; empty when there is none.
    static Registry LocalMachine();

    /// Reads Wine's text form. Lines that it does not understand are skipped.
    static Registry Parse(const QByteArray& text);

    std::optional<QString> Value(const QString& key, const QString& name) const;

    /// The names of the keys directly below `key`, in the hive's order.
    QStringList SubKeys(const QString& key) const;

private:
    QStringList keys;
    QHash<QString, QHash<QString, QString>> valuesByKey;
};

/// Steam's folder: the registry's "InstallPath", else that of a native Steam.
std::optional<QString> SteamInstallPath(const Registry& registry);
} // namespace Platform
