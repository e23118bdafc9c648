/*
 * Turns the XML settings file in the bin folder into a plain value. Problems stay inside: an
 * unreadable file costs all settings and a malformed passphrase only its own field, each with a
 * log line, while a missing file passes silently.
 */
#include "ModInstallerDataCore/formats/InstallationSettings.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QRegularExpression>

namespace
{
QByteArray Passphrase(const QString& digits)
{
    // Checked before decoding, because fromHex skips foreign characters instead of failing. The 64
    // digits give 32 bytes.
    if (QRegularExpression("^[0-9a-fA-F]{64}$").match(digits).hasMatch())
        return QByteArray::fromHex(digits.toLatin1());
    // Empty means that none is configured, which is no mistake. The message does not quote the
    // value, which keeps a mistyped secret out of the log.
    if (!digits.isEmpty())
        Logging::Write("SyncPassphrase of Installation.xml is not 64 hexadecimal digits.");
    return {};
}

InstallationSettings Read(const MIXElement& root)
{
    const auto text = [&](const char* name) { return root.ElementValue(name).trimmed(); };
    InstallationSettings settings{
        .UpdateServer = text("UpdateServer"),
        .CrashReportServer = text("CrashReportServer"),
        .WebPage = text("WebPage"),
        .CommunityName = text("CommunityName"),
        .SyncPassphrase = Passphrase(text("SyncPassphrase")),
        // In these two, blanks count.
        .PackagePassword = root.ElementValue("PackagePassword"),
        .DiscordApplicationId = text("DiscordApplicationId"),
        .DiscordButtonLabel = text("DiscordButtonLabel"),
        .DiscordButtonUrl = text("DiscordButtonUrl"),
        .CountdownTrigger = root.ElementValue("CountdownTrigger"),
    };
    if (const MIXElement* issuers = root.Element("IssuerIds"))
    {
        for (const MIXElement* id : issuers->Elements("Id"))
            settings.IssuerIds.append(id->Value.trimmed());
        // A blank Id is empty after trimming, and a null QString equals every empty one, so this
        // removes them all.
        settings.IssuerIds.removeAll(QString());
    }
    return settings;
}
} // namespace

InstallationSettings InstallationSettings::Load()
{
    const QString path = ModInstallerDataCore::Helpers::BaseDir() + "bin\\Installation.xml";
    if (!Platform::FileExists(path))
        return {};
    try
    {
        // The temporary document lives until Read returns, and Read copies the values out of it. A
        // root of another name throws as well.
        return Read(MIXDocument::Load(path).RequiredRoot("Installation"));
    }
    catch (const Error&)
    {
        Logging::WriteCaught("Installation.xml cannot be read.");
        return {};
    }
}
