#include "ModInstallerData/editors/savegames/SnapshotDescription.h"

#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerData/editors/savegames/Ticks.h"
#include "ModInstallerDataCore/formats/ShownText.h"

#include <QLocale>

namespace
{
QString Coloured(Text id)
{
    return "[color=::main:color::]" + Languages::GetString(id) + "[/color]";
}

QString Row(const QStringList& cells)
{
    // Left to itself, the view gives all spare width to the time, which then clings to the name.
    return "[tr][td width=35%]" + cells.join("[/td][td]") + "[/td][/tr]";
}

/// A text of the savegame index, which may come back from the FTP sync as anything.
QString Plain(const QString& stored)
{
    return BbCodeProcessor::Escape(ShownText::Bounded(stored));
}

QString ShownTime(const QString& stored)
{
    const std::optional<QDateTime> time = Ticks::ToTime(stored);
    if (!time)
        return Plain(stored);
    const QLocale locale;
    return locale.toString(time->date(), QLocale::ShortFormat) + ' ' +
           locale.toString(time->time(), QLocale::ShortFormat);
}
} // namespace

QString SnapshotDescription(const SavesEntry& snapshot)
{
    QString text = "[mainheader]" + Plain(snapshot.Name) + "[/mainheader]\r\n";
    text += "[size=1][b]" + Coloured(Text::SaveDetailsHeader) + "[/b][/size]\r\n";
    text += Languages::GetString(Text::SaveDetailsIntro) + "\r\n\r\n[table]";
    text += Row({Coloured(Text::SaveColumnFile), Coloured(Text::SaveColumnTime), Coloured(Text::SaveColumnSize)});
    for (qsizetype i = 0; i < snapshot.Files.size(); ++i)
        text += Row({Plain(snapshot.Files[i]), ShownTime(snapshot.Times[i]), Plain(snapshot.Sizes[i]) + " kB"});
    return text + "[/table]";
}
