/*
 * Deals out an edition's loading texts like a shuffled deck: Select draws from unshown, which is
 * filled again from texts when it runs empty.
 */
#include "ModInstallerData/controller/backgrounds/LoadingTexts.h"

#include "ModInstallerData/controller/texts/MainDataFile.h"

#include <QRandomGenerator>

LoadingTexts LoadingTexts::Load(const QString& editionCode)
{
    const MIXElement section = MainDataFile::RequiredConfig("LoadingTexts");
    QStringList texts;
    for (const MIXElement* element : section.RequiredElement(editionCode).Elements("LoadingText"))
        texts.append(MainDataFile::TextOf(*element, "stringID"));
    return LoadingTexts(texts);
}

QString LoadingTexts::Select(const QString& current)
{
    if (texts.isEmpty())
        return current;
    // The last text of one round can also be the first of the next.
    if (unshown.isEmpty())
        unshown = texts;
    return unshown.takeAt(QRandomGenerator::global()->bounded(unshown.size()));
}
