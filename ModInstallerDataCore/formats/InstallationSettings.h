#pragma once

#include <QByteArray>
#include <QStringList>

/// The addresses and secrets of this installation, from "bin\Installation.xml". Every one may be empty.
struct InstallationSettings
{
    /// Reads the file anew. A missing one gives empty settings; so does a malformed one, with a log line.
    static InstallationSettings Load();

    QString UpdateServer;
    QString CrashReportServer;
    QString WebPage;
    QString CommunityName;
    /// 32 bytes, or none.
    QByteArray SyncPassphrase;
    QString PackagePassword;
    QStringList IssuerIds;
    QString DiscordApplicationId;
    QString DiscordButtonLabel;
    QString DiscordButtonUrl;
    QString CountdownTrigger;
};
