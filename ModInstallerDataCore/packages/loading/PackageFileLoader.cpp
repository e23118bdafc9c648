/*
 * Turns one package file into linked and translated packages, or into an outcome that says why it
 * can't be used. Load wraps Read and reports its exceptions as Damaged. Read opens the archive,
 * reserves budget for its documents, filters them by edition and modpack, and only then builds
 * packages. The tables that the constructor loads are const, so the budget, which has its own
 * mutex, is the only member that changes while threads load.
 */
#include "ModInstallerDataCore/packages/loading/PackageFileLoader.h"

#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/packages/containers/PackageArchive.h"
#include "ModInstallerDataCore/packages/loading/DocumentReading.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <algorithm>

namespace
{
bool IsFor(const InfoDocument& document, const Edition& edition)
{
    // A document without "Games" is for every edition.
    const MIXElement* games = document.Root().Element("Games");
    return !games || DocumentReading::Names(games->Elements("Game")).contains(edition.Code, Qt::CaseInsensitive);
}

bool IsOutsideItsModPack(const InfoDocument& document, const PackageLoadData& loadData)
{
    const MIXElement* modPack = document.Root().Element("ParentDir");
    if (!modPack)
        return false;
    // A loose file that names a modpack is always outside it. Inside a modpack, Directory is the
    // modpack file itself, so its last part is what the name must match.
    return !loadData.InModpack ||
           modPack->Value.trimmed().compare(Platform::FileNameOf(loadData.Directory), Qt::CaseInsensitive) != 0;
}

void TakeUnlessEmpty(QString& text, const QString& translation)
{
    if (!translation.isEmpty())
        text = translation;
}

void Translate(Package& package, const LanguagePackage& texts)
{
    TakeUnlessEmpty(package.Name, texts.Name);
    TakeUnlessEmpty(package.Description, texts.Description);
    if (!package.Options)
        return;
    for (PackageOption& option : *package.Options)
    {
        // An option without a translation yields a default object, whose empty texts leave the
        // originals in place.
        const LanguagePackageOption optionTexts = texts.Options.value(option.ID);
        TakeUnlessEmpty(option.Name, optionTexts.Name);
        // The package's own values set the range: missing translations come back empty and change
        // nothing, surplus ones are ignored.
        for (qsizetype index = 0; index < option.Values.size(); ++index)
            TakeUnlessEmpty(option.Values[index], optionTexts.Vals.value(index));
    }
}

void OrderAndLinkChildren(PackageList& packages)
{
    // False sorts before true, so a named "b.xml" comes before an unnamed "a.xml". The linking
    // below relies on the front package being a named one.
    std::ranges::stable_sort(packages, {}, [](const auto& package) {
        return std::pair(!package->IsNamed(), package->DocumentName.toLower());
    });
    // After the sort, an unnamed front means that no package has a name. The test for an empty
    // list must come first, since front() needs an element.
    if (packages.empty() || !packages.front()->IsNamed())
        throw FormatError("No info document names a package");
    // Unnamed packages share the options object itself, not a copy, so a value selected in the
    // parent is selected for them too.
    for (const auto& package : packages)
    {
        if (package->IsNamed())
            continue;
        package->Parent = packages.front();
        package->Options = packages.front()->Options;
    }
}
} // namespace

// The edition is kept by reference and must outlive the loader.
PackageFileLoader::PackageFileLoader(const Edition& edition)
    : edition(edition), gameFiles(GameFiles::Load()), issuerIds(InstallationSettings::Load().IssuerIds),
      translations(LanguagePackageTexts::Get()), documentBudget(InfoDocumentBytes)
{
}

std::shared_ptr<void> PackageFileLoader::DocumentBudget::Take(qint64 bytes)
{
    std::unique_lock lock(mutex);
    // A request above the whole budget would wait forever. Read avoids this by asking for the
    // result of InfoDocumentSize, which throws above the same limit. With 100 bytes free, taking
    // 60 leaves 40: a request for 30 passes, one for 50 waits.
    freed.wait(lock, [&] { return left >= bytes; });
    left -= bytes;
    // A shared pointer runs its deleter even when it holds null, so the object serves purely to
    // return the bytes. The deleter uses this budget, which must therefore outlive it.
    return {nullptr, [this, bytes](void*) {
                {
                    const std::lock_guard returning(mutex);
                    left += bytes;
                }
                // Waiting threads need different amounts. Waking only one could pick a thread
                // whose request still doesn't fit while another's would.
                freed.notify_all();
            }};
}

LoadedFile PackageFileLoader::Load(const PackageLoadData& loadData) const
{
    try
    {
        return Read(loadData);
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught(loadData.FileName + " - Can't load the package.");
        return {LoadOutcome::Damaged};
    }
}

LoadedFile PackageFileLoader::Read(const PackageLoadData& listed) const
{
    // Taken before the file is opened: should another take its name in between, the opening refuses it.
    PackageLoadData loadData = listed;
    // An identity that the caller has already set is kept.
    if (!loadData.Identity)
        loadData.Identity = Platform::IdentityOf(loadData.Path());
    const auto archive = PackageArchive::LoadArchive(loadData);
    // Held while this file's documents are read, parsed and turned into packages.
    const auto heldBytes = documentBudget.Take(InfoDocumentSize(*archive));
    // If this or a later step throws, unwinding destroys the held bytes object and so frees the
    // budget for waiting threads.
    std::vector<InfoDocument> documents = ReadInfoDocuments(*archive, issuerIds);

    const bool someLeftOut = std::erase_if(documents, [&](const auto& each) { return !IsFor(each, edition); }) > 0;
    // Something was dropped and nothing that remains has a name, as when the main document is for
    // another game and an unnamed one lists no games. If nothing was dropped, missing names are an
    // error instead, raised by OrderAndLinkChildren and reported as Damaged.
    if (someLeftOut && std::ranges::none_of(documents, [](const auto& each) { return each.PackageName().has_value(); }))
    {
        Logging::Write(loadData.FileName + " - The package is for a different game.");
        return {LoadOutcome::ForOtherGame};
    }
    // One such document rules out the whole file, but those dropped above for another game no
    // longer count.
    if (std::ranges::any_of(documents, [&](const auto& each) { return IsOutsideItsModPack(each, loadData); }))
    {
        Logging::Write(loadData.FileName + " - The package belongs inside another modpack.");
        return {LoadOutcome::OutsideItsModPack};
    }

    PackageList packages;
    for (const InfoDocument& document : documents)
    {
        // Each package gets the local load data, not the listed one, so it carries the identity
        // taken above.
        Package& package = *packages.emplace_back(std::make_shared<Package>());
        package.LoadData = loadData;
        DocumentReading::ReadHead(document, package);
        DocumentReading::ReadBody(document, *archive, edition, gameFiles.Find(edition), package);
    }
    OrderAndLinkChildren(packages);
    // Only the first named package takes the file's translation. Its unnamed children see the
    // translated options through the shared object, and other named packages keep their own texts.
    Translate(*packages.front(), translations.value(loadData.FileName.toLower()));
    return {LoadOutcome::Loaded, std::move(packages)};
}
