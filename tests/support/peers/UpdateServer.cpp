/*
 * Turns HttpsServer into an update server by storing the program version, a manifest for each
 * name, and its archive with an MD5 file. The constructor publishes empty manifests, so that a
 * client finds each of them instead of a 404, and a later Publish of the same name replaces
 * manifest and archive together.
 */
#include "tests/support/peers/UpdateServer.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/game/Edition.h"

UpdateServer::UpdateServer()
{
    Serve("/uota4/milast", {ModInstallerDataCore::Helpers::ProgramVersion.toUtf8()});
    Publish("MI", {});
    for (const Edition& edition : Edition::All())
        Publish(edition.Code, {});
}

void UpdateServer::Publish(const QString& manifest, const Files& files)
{
    MIXDocument document(MIXDeclaration{}, MIXElement("ModInstallerUOTA"));
    MIXElement& rules = document.Root.Add("DownloadRules");
    MIXElement& rule = rules.Add("Rule", {}, {{"ZIP", manifest + ".zip"}, {"ModID", manifest}});
    MIXElement& listed = document.Root.Add("Files");
    ZipWriter archive;
    for (const auto& [name, bytes] : files.asKeyValueRange())
    {
        rule.Add("File", name);
        listed.Add("File", {}, {{"Name", name}, {"MD5", Md5::Text(Md5::Of(bytes))}});
        // The manifest keeps the name as given, while ZIP entries separate folders with "/":
        // "Data\a.txt" is stored as "Data/a.txt".
        archive.Add(QString(name).replace('\\', '/'), bytes, ZipWriter::Method::Store);
    }
    Serve("/uota4/update/" + manifest, {document.ToBytes()});
    ServeArchive(manifest, archive.ToBytes());
}

void UpdateServer::ServeArchive(const QString& name, const QByteArray& bytes)
{
    Serve("/files/" + name + ".zip", {bytes});
    // The line that md5sum writes: hash, two spaces, file name.
    Serve("/files/" + name + ".md5", {(Md5::Text(Md5::Of(bytes)) + "  " + name + ".zip\n").toUtf8()});
}
