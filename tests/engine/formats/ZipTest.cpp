#include "ModInstallerDataCore/formats/ZipWriter.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QProcess>

TEST(Zip, AnArchiveIsChangedByCopyingAndAnotherProgramAcceptsIt)
{
    const TestFolder folder;
    const QString path = folder.Path("saves.bin");
    const QByteArray large = QByteArray("savegame ").repeated(100'000);
    ZipWriter first;
    first.Add("slots/Korväth.sav", large);
    first.Add("dropped", "x");
    first.Save(path);

    const ZipReader old(path);
    ZipWriter second;
    second.Copy(old, *old.Find("slots/Korväth.sav"));
    second.Add("empty", {});
    second.Save(path);

    EXPECT_EQ(QProcess::execute("unzip", {"-tq", path}), 0);
    const ZipReader changed(path);
    EXPECT_EQ(changed.Entries().size(), 2U);
    EXPECT_TRUE(changed.Read("slots/Korväth.sav") == large);
    EXPECT_EQ(changed.Read("empty"), "");

    ZipWriter().Save(path);
    EXPECT_TRUE(ZipReader(path).Entries().empty());
}

TEST(Zip, DamageIsAnErrorAndNeverContent)
{
    const TestFolder folder;
    ZipWriter writer;
    writer.Add("a", "content", ZipWriter::Method::Store);
    const QByteArray whole = writer.ToBytes();
    for (const QByteArray& damaged : {QByteArray(), whole.chopped(10), QByteArray(whole).replace("content", "cOntent")})
        EXPECT_THROW(ZipReader(folder.Write("a.k3", damaged)).Read("a"), FormatError);
}
