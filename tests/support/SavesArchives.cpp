/*
 * Puts the caller's index text into the archive unescaped, so that it may be malformed, and has
 * archives judged by the external unzip.
 */
#include "tests/support/SavesArchives.h"

#include "ModInstallerDataCore/formats/ZipWriter.h"

#include <QProcess>

void WriteSavesArchive(const QString& path, const QByteArray& saves, const QMap<QString, QByteArray>& files)
{
    ZipWriter writer;
    // In capitals, as the index is found whatever its case.
    writer.Add("SAVES.XML", "<ModInstallerSaves>" + saves + "</ModInstallerSaves>");
    for (const auto& [id, bytes] : files.asKeyValueRange())
        writer.Add(id, bytes, ZipWriter::Method::Store);
    writer.Save(path);
}

bool UnzipAccepts(const QString& path)
{
    // An unzip that cannot be started gives a negative code, hence false.
    return QProcess::execute("unzip", {"-tqq", path}) == 0;
}
