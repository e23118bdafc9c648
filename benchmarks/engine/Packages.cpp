/*
 * Times the work on packages that grows with their number or size: loading their descriptions,
 * checking a selection and editing a large object file. The inputs are generated before the clock
 * starts. Loading is compared with unzip, the selection check with itself on a tenth of the
 * packages, and the edits with a plain read and write of the same file. Each result is also
 * checked for success, as work that gave up early would look fast.
 */
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/platform/System.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/TestGame.h"
#include "tools/samples/SampleFiles.h"

using SampleGames::PackageBuilder;

namespace
{
QString FileName(int number)
{
    return QString("Mod %1.k3").arg(number);
}

/// All are included, and each depends on others.
PackageList InterdependentPackages(int count)
{
    // In a list of 200, package 6 needs both Mod 3.k3 and Mod 199.k3, and either Gone.k3 or Mod
    // 193.k3. Nothing here is called Gone.k3, so the second name has to meet that dependency. Each
    // OnlyOne group bears its package's own name, so no two packages share one.
    PackageList packages;
    for (int number = 0; number < count; ++number)
    {
        Package& package = *packages.emplace_back(std::make_shared<Package>());
        package.Name = package.LoadData.FileName = FileName(number);
        package.Include = true;
        package.OnlyOne << "group of " + package.Name;
        package.Dependencies = {
            {.Action = DependencyAction::And, .Packages = {FileName(number / 2), FileName(count - 1)}},
            {.Action = DependencyAction::Or, .Packages = {"Gone.k3", FileName(count - 1 - number)}}};
    }
    return packages;
}

QByteArray RulesFile(int rules)
{
    BinaryObjectFile file;
    const QByteArray filler = SampleGames::Noise("rule", 24);
    for (int number = 0; number < rules; ++number)
    {
        // The name is the rule's number in decimal with a zero byte that belongs to the field.
        // KeyedEdits picks its rules by these numbers. The three children only add bulk, 9 fields
        // of 24 bytes to a rule.
        BinaryObject& rule = file.Root.AddChild(SampleGames::RuleObject);
        rule.SetField(SampleGames::RuleName, QByteArray::number(number) + '\0')
            .SetField(SampleGames::RuleValue, "1234");
        for (quint32 part = 0; part < 3; ++part)
            rule.AddChild(part).SetField(1, filler).SetField(2, filler).SetField(3, filler);
    }
    return file.Serialize();
}
} // namespace

KORVATH_BENCHMARK(LoadPackages, 5)
{
    const TestGame game;
    for (int number = 0; number < 1000; ++number)
    {
        PackageBuilder package(FileName(number));
        package.Set("Description", QString("A line of the description.\n").repeated(20));
        // Starts at 1, as info.xml is the twentieth file.
        for (int file = 1; file < 20; ++file)
            package.File(QString("graphics\\%1\\%2.xml").arg(number).arg(file), SampleGames::Noise("file", 2000));
        game.AddPackage(FileName(number), package);
    }

    Bench::Timing loading, unzip;
    for ([[maybe_unused]] auto round : state)
    {
        // A new core each round, so that no packages are left from the round before.
        CoreClass core(GameType::KV5);
        core.ThreadsPackages = Platform::ProcessorCount();
        loading.Measure([&] { core.LoadPackagesC(); });
        Bench::Require(core.Packages.size() == 1000, "all packages load");
        unzip.Measure([&] { Bench::RunProgram("unzip", {"-p", game.PackagePath("*.k3"), "info.xml"}); });
    }
    Bench::Ratio("load 1,000 ZIP packages of 20 files", loading, 1.5, "unzip -p", unzip);
}

// Ten times the packages should take about ten times as long. The limit of 15 leaves room for
// noise, while a check that compares each package with each other one would come near 100.
KORVATH_BENCHMARK(VerifySelection, 200)
{
    const TestProgramFolder program;
    CoreClass few(GameType::KV5), many(GameType::KV5);
    few.Packages = InterdependentPackages(200);
    many.Packages = InterdependentPackages(2000);

    Bench::Timing ofFew, ofMany;
    for ([[maybe_unused]] auto round : state)
    {
        ofFew.Measure([&] { few.VerifySelectedPackages(); });
        ofMany.Measure([&] { many.VerifySelectedPackages(); });
    }
    Bench::Require(few.SelectionValid && many.SelectionValid, "every dependency is met");
    Bench::Ratio("verify a selection of 2,000 packages", ofMany, 15, "200 packages", ofFew);
}

KORVATH_BENCHMARK(KeyedEdits, 5)
{
    constexpr int Rules = 104'000;
    const QByteArray original = RulesFile(Rules);
    Bench::Require(original.size() >= 30 << 20, "the file has 30 MiB");
    QString nodes;
    // Spreads the edits evenly: the first goes to rule 519, the second to 1,039 and the last to
    // 103,999, the final rule. A search from the start for each edit would thus show in the time.
    for (int edit = 1; edit <= 200; ++edit)
        nodes += SampleGames::RuleNodes(QString::number(edit * Rules / 200 - 1), "2.5");
    const Package package;
    const PkgReplace replace{
        .Nodes = std::make_shared<MIXElement>(MIXDocument::Parse("<Replace>" + nodes + "</Replace>").Root)};

    Bench::Timing editing, copying;
    for ([[maybe_unused]] auto round : state)
    {
        std::optional<QByteArray> edited;
        editing.Measure([&] {
            edited = ReplacerEngine().ReplacePackage_ProccessOnFile({}, original, {{&package, &replace}}, false);
        });
        Bench::Require(edited && *edited != original, "the edits apply");
        copying.Measure([&] {
            BinaryObjectFile file;
            file.Deserialize(original);
            benchmark::DoNotOptimize(file.Serialize());
        });
    }
    // Twice the time of one read and write leaves no room for parsing the file anew for each edit.
    Bench::Ratio("200 keyed edits in a 30 MiB object file", editing, 2, "read and write unchanged", copying);
}
