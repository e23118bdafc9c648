/*
 * Opens a password-protected package by running other programs on it. The constructor provides the
 * package as a file of its own, lists it once and records each plain file under its number in the
 * archive. `VisitInOrder` tests the wanted numbers and then reads them all from one continuous
 * stream. Nothing in that stream marks where a file ends, so the listed sizes alone divide it.
 */
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/RandomNames.h"
#include "ModInstallerDataCore/packages/containers/Containers.h"
#include "ModInstallerDataCore/packages/containers/PackageFileStream.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/ProgramOutput.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "ModInstallerDataCore/platform/System.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Encrypted RAR, through the programs lsar and unar. The entries come over a pipe, chosen by number, so neither
// program ever makes a file of a name in the archive.
namespace
{
/// The package as a file of its own, which is all that another program can open.
class WholeFile
{
public:
    // A loose package is used where it is. One inside a modpack is only a stretch of a larger
    // file, so its bytes are copied to a temporary file, which this object then owns.
    explicit WholeFile(const PackageLoadData& loadData) : Path(loadData.Path()), isCopy(loadData.InModpack)
    {
        if (!isCopy)
            return;
        Path = Platform::TempFolder() + ModInstallerDataCore::Helpers::RandomString({});
        // If the copying throws, the destructor of `WholeFile` does not run; the replacement that
        // was never committed has to clean up after itself.
        Platform::FileReplacement copy(Path);
        copy.WriteFrom(*PackageFileStream::Open(loadData), loadData.Length);
        copy.Commit();
    }
    Q_DISABLE_COPY_MOVE(WholeFile)

    ~WholeFile()
    {
        // An exception that left a destructor would end the program, so a copy that cannot be
        // removed is only logged.
        try
        {
            if (isCopy)
                Platform::RemoveFile(Path);
        }
        catch (const Error&)
        {
            Logging::WriteCaught("Can't remove " + Path.Shown());
        }
    }

    Platform::FilePath Path;

private:
    bool isCopy;
};

bool IsPlainFile(const QJsonObject& entry)
{
    for (const char* kind : {"XADIsDirectory", "XADIsLink", "XADIsHardLink", "XADLinkDestination"})
    {
        // A key that is absent converts to false. The conversion also covers a link's destination,
        // which is a text and not a flag.
        if (entry[kind].toVariant().toBool())
            return false;
    }
    return true;
}

class EncryptedRarContainer : public PackageArchive
{
public:
    EncryptedRarContainer(const PackageLoadData& loadData, QString password)
        : file(loadData), password(std::move(password))
    {
        // Output that is not JSON gives an empty object, which fails the test of the format name
        // below.
        const QJsonObject listing = QJsonDocument::fromJson(Run("lsar", {"-json"}).Finish()).object();
        if (!listing["lsarFormatName"].toString().startsWith("RAR"))
            throw FormatError("Not a RAR archive");
        const QJsonArray contents = listing["lsarContents"].toArray();
        if (listing.contains("lsarError") || contents.isEmpty())
            throw FormatError("The archive is damaged, or has another password");
        for (const QJsonValueConstRef value : contents)
        {
            const QJsonObject entry = value.toObject();
            // Skipped entries leave gaps, as the position is the archive's own number: a file, a
            // folder and a file numbered 0 to 2 give the positions 0 and 2.
            if (IsPlainFile(entry))
                AddEntry(entry["XADFileName"].toString(), entry["XADFileSize"].toInteger(), entry["XADIndex"].toInt());
        }
    }

private:
    Platform::ProgramOutput Run(const QString& program, QStringList options, const QStringList& indexes = {}) const
    {
        // The indexes come last, after the archive's path. The listing passes none and so covers
        // the whole archive.
        options << "-no-recursion"
                << "-password" << password << Platform::DiskPath(file.Path).Text() << indexes;
        return {program, options};
    }

    void VisitInOrder(const std::vector<const PackageArchiveEntry*>& wanted, const Visitor& visitor) const override
    {
        // `Visit` has sorted the entries by position, and the loop below relies on the stream
        // delivering them in that order.
        QStringList indexes;
        for (const PackageArchiveEntry* entry : wanted)
            indexes << QString::number(entry->Position);
        // Writing to a pipe, unar verifies no checksum.
        Run("lsar", {"-test", "-indexes"}, indexes).Finish();
        Platform::ProgramOutput output = Run("unar", {"-quiet", "-output-directory", "-", "-indexes"}, indexes);

        for (const PackageArchiveEntry* entry : wanted)
        {
            // Both calls of `readRest` share this count, so the second one discards whatever the
            // visitor left unread. With sizes of 100 and 50 and a visitor that skips the first
            // entry, 100 bytes are dropped and the second starts where it should. It also means
            // that an entry can be read only once in a visit.
            qint64 remaining = entry->Size;
            const EntryReader readRest = [&](const BlockSink& consume) {
                while (remaining > 0)
                {
                    const QByteArray block = output.Read(remaining);
                    if (block.isEmpty())
                        throw FormatError(entry->FullName + " is damaged, or has another password");
                    remaining -= block.size();
                    consume(block);
                }
            };
            visitor(*entry, readRest);
            readRest([](QByteArrayView) {});
        }
        // A surplus byte means that the listed sizes do not add up to the stream, so the borders
        // between the entries cannot be right either.
        if (!output.Read(1).isEmpty())
            throw FormatError("The archive holds more than it lists");
        output.Finish();
    }

    WholeFile file;
    QString password;
};
} // namespace

std::unique_ptr<PackageArchive> Containers::OpenEncryptedRar(const PackageLoadData& loadData, const QString& password)
{
    // A plain `Error`, not a `FormatError`: the installation lacks something, the package is not
    // at fault.
    if (password.isEmpty())
        throw Error("This installation has no package password");
    return std::make_unique<EncryptedRarContainer>(loadData, password);
}
