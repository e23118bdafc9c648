/*
 * Writes files of many kinds into a program folder, has each examined for the KV5 edition, and
 * checks the verdict and the name found. Both the ending and the bytes decide, so the table puts
 * the same bytes under several names.
 */
#include "ModInstallerData/controller/library/IncomingFile.h"

#include "ModInstallerDataCore/game/Edition.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"
#include "tools/samples/PackageBuilder.h"

using SampleGames::ModpackBytes;
using SampleGames::PackageBuilder;
using enum IncomingFile::Verdict;

TEST(IncomingFile, IsJudgedByItsEndingAndItsContent)
{
    const TestProgramFolder program;
    // The issued.k2 row has the root PackageInfoReplace_A1, whose suffix is the issuer id given
    // here.
    program.Write("bin/Installation.xml", "<Installation><IssuerIds><Id>A1</Id></IssuerIds></Installation>");
    const QByteArray zip = PackageBuilder("Sky").ToBytes();
    const QByteArray modpack = ModpackBytes(GameType::KV5, "Set", {{"a.k3", zip}});
    // The modpack that passes as Set_KV5_1.bin is a MisnamedModpack as download.bin; one byte
    // short it is Invalid, yet its name Set is still reported. A modpack without a name gets its
    // file name, and of a package name with two lines the first is kept.
    const struct
    {
        const char* FileName;
        QByteArray Bytes;
        IncomingFile::Verdict Finding;
        QString Name = {};
    } cases[] = {
        {"a.k3", zip, Package, "Sky"},
        {"a.k5", PackageBuilder("Sky").BytesFor(".k5"), Package, "Sky"},
        {"issued.k2", "<PackageInfoReplace_A1><Name>Sky</Name></PackageInfoReplace_A1>", Package, "Sky"},
        {"child first.k3", PackageBuilder().Entry("x/INFO.xml", PackageBuilder("One\r\nTwo").Document()).ToBytes(),
         Package, "One"},
        {"member.k3", PackageBuilder("Sky").Set("ParentDir", "x.bin").ToBytes(), PartOfModpack, "Sky"},
        {"capitals.K3", zip, Invalid},
        {"a.zip", zip, Invalid},
        {"a.bf", zip, Invalid},
        {"cut.k3", zip.chopped(30), Invalid},
        {"nameless.k3", PackageBuilder().ToBytes(), Invalid},
        {"Set_KV5_1.bin", modpack, Modpack, "Set"},
        {"Plain_KV5_1.bin", ModpackBytes(GameType::KV5, {}, {}), Modpack, "Plain_KV5_1.bin"},
        {"Set_KV6_1.bin", ModpackBytes(GameType::KV6, "Six", {}), ModpackForOtherGame, "Six"},
        {"download.bin", modpack, MisnamedModpack, "Set"},
        {"Cut_KV5_1.bin", modpack.chopped(1), Invalid, "Set"},
        {"Zip_KV5_1.bin", zip, Invalid},
    };
    for (const auto& row : cases)
    {
        const auto file = IncomingFile::Examine(program.Write(row.FileName, row.Bytes), Edition::Of(GameType::KV5));
        EXPECT_EQ(file.Finding, row.Finding) << row.FileName;
        EXPECT_EQ(file.Name, row.Name) << row.FileName;
    }
}
