/*
 * Synchronises two program folders, home and laptop, through a local FTP server and compares the
 * files on all three sides. A login is tried and stored first; after that an upload or a download
 * works from the stored account and from upload.xml, the manifest that names each file with its
 * MD5. Both directions are held to one rule: a run either finishes or leaves the receiving side's
 * files as they were. The program folder is state of the whole process, so the fixture's helpers
 * select an installation before they act for it.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerData/controller/sync/StoredAccount.h"
#include "ModInstallerData/controller/sync/SyncCipher.h"
#include "ModInstallerData/controller/sync/SyncManifest.h"
#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/Md5.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "tests/support/Installation.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/support/peers/Certificate.h"
#include "tests/support/peers/EndlessFtpServer.h"
#include "tests/support/peers/FtpServer.h"

#include <QDir>

#include <sys/resource.h>

namespace Helpers = ModInstallerDataCore::Helpers;

namespace
{
const QByteArray Passphrase = QByteArray::fromHex("000819304d06603ce44daf5fc05ed62e689b1ee62bc7f7831c7e8cec6557a7c0");
const QString RemoteFolder = QStringLiteral("Korvath Mod Installer Backup/");
const QString Saves = QStringLiteral("ModInstallerSavesKV5.bin");
// Names for the bool that SyncSettings takes, so that calls of Run can be read.
constexpr bool Upload = false;
constexpr bool Download = true;

/// The files directly in a program folder, or in the server's.
QMap<QString, QString> TopFiles(const QString& folder)
{
    // Leaves out what rightly differs between the sides: the stored login in Backup.xml belongs to
    // one installation, and the manifest upload.xml to the server. The rest can then be compared
    // as whole maps, names and contents together.
    QMap<QString, QString> files = FolderContents(folder);
    files.removeIf(
        [](auto file) { return file.key().contains('/') || file.key() == "Backup.xml" || file.key() == "upload.xml"; });
    return files;
}

/// A savegame archive that the program can read, with one stored file of these bytes as they are.
QByteArray ArchiveHolding(const QByteArray& stored)
{
    // Stored without compression, so the archive is at least as large as the bytes given. The
    // tests that need a long transfer rely on this, as repeated bytes would otherwise shrink to
    // almost nothing.
    ZipWriter archive;
    archive.Add("saves.xml", "<ModInstallerSaves />");
    archive.Add(QString(40, 'A'), stored, ZipWriter::Method::Store);
    return archive.ToBytes();
}

/// Names each file with the MD5 of its bytes.
QByteArray ManifestOf(const QMap<QString, QByteArray>& files)
{
    SyncManifest manifest;
    for (const auto& [name, bytes] : files.asKeyValueRange())
        manifest.Files.push_back({name, Md5::Text(Md5::Of(bytes))});
    return manifest.ToBytes();
}

/// Two installations and one server.
class Sync : public testing::Test
{
protected:
    explicit Sync(FtpServer::Program program = FtpServer::Program::Vsftpd) : server(program)
    {
        for (const TestFolder* program : {&home, &laptop})
            WriteInstallation(*program, {{"SyncPassphrase", Passphrase.toHex()}});
        Platform::CopyFileOver(KORVATH_MAIN_DATA_FILE, Helpers::MainDataFilePath());
        Languages::LoadDefaultLanguage();
        // Taken from the loaded language, so results are compared with the program's own texts and
        // not with copies of them.
        done = Languages::GetString(Text::SyncDone);
        failed = Languages::GetString(Text::SyncFailed);
        notStored = Languages::GetString(Text::SyncFailedNothingStored);

        home.Write(Saves, ArchiveHolding("snapshots"));
        home.Write("SettingsKV5.xml", "settings");
    }

    QString LogIn(const TestFolder& program, const QString& password = FtpServer::Password) const
    {
        // Redirects the whole process to this installation, its log and stored account included.
        // Without it the call would act for whichever installation was used last.
        Helpers::UseProgramFolder(program.Path());
        return QCoro::waitFor(MainClass::SyncSave(server.Host(), FtpServer::User, password));
    }

    QCoro::Task<QString> Begin(const TestFolder& program, bool download) const
    {
        Helpers::UseProgramFolder(program.Path());
        // An account that is already stored is kept, so a test can prepare one, even one that no
        // longer works or belongs to another server, and then call Run. The result of the login is
        // dropped here, since a failure shows in the sync that follows.
        if (!MainClass::SyncExists())
            LogIn(program);
        return MainClass::SyncSettings(download);
    }

    QString Run(const TestFolder& program, bool download) const { return QCoro::waitFor(Begin(program, download)); }

    /// Syncs, and cuts the connection once `receiver` holds a part of a large file.
    QString RunAndCut(const TestFolder& program, bool download, const QString& receiver) const
    {
        // At this speed 3,000,000 bytes would take 150 seconds, which leaves ample time to cut the
        // connection after the first 10,000.
        server.Configure({.BytesPerSecond = 20'000});
        QCoro::Task<QString> sync = Begin(program, download);
        EXPECT_TRUE(WaitUntil([&] {
            // Any file name counts, as a partial file need not bear its final name yet. The
            // receiver must hold no file above 10,000 bytes beforehand, or the cut would come
            // before the transfer.
            return std::ranges::any_of(Platform::ListFiles(Platform::NativePath(receiver)), [&](const QString& name) {
                return Platform::FileSize(receiver + name) > 10'000;
            });
        }));
        server.CutConnection();
        // Lifts the speed limit again, so that later syncs in the same test run at full speed.
        server.Configure({});
        return QCoro::waitFor(std::move(sync));
    }

    const TestProgramFolder home;
    const TestProgramFolder laptop;
    const FtpServer server;
    // Built from server, so it has to stay declared after it.
    const QString remote = server.Files.Path(RemoteFolder);
    QString done;
    QString failed;
    /// Without the advice to delete a stored login.
    QString notStored;
};

/// The same against each server.
class SyncWithEither : public testing::WithParamInterface<FtpServer::Program>, public Sync
{
protected:
    SyncWithEither() : Sync(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, SyncWithEither, testing::Values(FtpServer::Program::Vsftpd, FtpServer::Program::Proftpd),
                         [](const auto& info) {
                             return info.param == FtpServer::Program::Vsftpd ? "Vsftpd" : "ProftpdWithTls13Only";
                         });
} // namespace

TEST(SyncCipher, ReadsAValueThatWasWorkedOutWithOpenssl)
{
    // Worked out in a shell, without this program's code:
    //   base = SHA-1(passphrase + salt), then 98 times base = SHA-1(base)          (openssl dgst -sha1 -binary)
    //   block0 = SHA-1(base), block1 = SHA-1("1" + base), block2 = SHA-1("2" + base)
    //   key = block0 + block1[0..12)  = 012825337667a0c598e3cc7e153078a64ab093983a494a3fab1ce43c3f973ca4
    //   iv  = block0[8..16) + block2[0..8) = 98e3cc7e153078a65ce06171bb18e7c9 (not block1[12..20): stored files
    //         were written with this vector)
    //   printf '%s' "$value" | openssl enc -aes-256-cbc -K $key -iv $iv | xxd -p
    const QString stored = "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\r\n"
                           "1a354d7abbd61302342e529e885d6827d0f799744f94ed39640b769a94630010"
                           "bc8af702a64f96eaadc1ee9e74fa963b";
    // With the ä taking two bytes in UTF-8 the value has 32 bytes, so padding adds a whole block
    // and the stored text ends in 48 encrypted bytes. Decrypt has to accept the spaces, line break
    // and lower case above, although Encrypt writes upper case.
    const QString value = "pässword of more than one block";
    EXPECT_EQ(SyncCipher::Decrypt(stored, Passphrase), value);
    EXPECT_THROW(SyncCipher::Decrypt(stored, QByteArray(32, 'x')), FormatError);
    EXPECT_THROW(SyncCipher::Decrypt("A0A1", Passphrase), FormatError);

    const QString written = SyncCipher::Encrypt(value, Passphrase);
    EXPECT_EQ(written, written.toUpper());
    // Encrypting twice gives two different texts, so a written value can't be checked against a
    // fixed one but has to be read back.
    EXPECT_NE(written, SyncCipher::Encrypt(value, Passphrase));
    EXPECT_EQ(SyncCipher::Decrypt(written, Passphrase), value);
}

TEST_P(SyncWithEither, OnlyALoginThatWorksIsStoredAndNobodyCanReadIt)
{
    EXPECT_EQ(LogIn(home, "not the secret"), notStored);
    EXPECT_THAT(home.Log(), HasText("Can't store the FTP login!" + Logging::DevNote));
    EXPECT_THAT(home.Log(), HasText("Can't authenticate to FTP."));
    EXPECT_FALSE(MainClass::SyncExists());

    EXPECT_EQ(LogIn(home), Languages::GetString(Text::SyncLoginStored));
    // Qt reports the owner's rights a second time as those of the current user, so these four
    // flags mean read and write for the owner and nothing for group or others.
    EXPECT_EQ(QFile::permissions(home.Path("Backup.xml")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The rejected password contains this word too, so failed attempts are covered as well.
    EXPECT_THAT(home.Log() + home.Read("Backup.xml"), testing::Not(HasText("secret")));
}

TEST_F(Sync, AServerWithoutTlsOrTrustGetsNoLogin)
{
    server.Configure({.Tls = false});
    EXPECT_EQ(LogIn(home), notStored);

    server.Configure({});
    const Certificate other;
    other.TrustOnlyThis();
    EXPECT_EQ(LogIn(home), notStored);
    // With no host in the address the login fails like the two before it, which makes three
    // failures for the count below.
    EXPECT_EQ(QCoro::waitFor(MainClass::SyncSave("ftp://", FtpServer::User, FtpServer::Password)), notStored);

    // Once for each, whatever failed.
    EXPECT_EQ(home.Log().count("Can't connect to FTP."), 3);
    EXPECT_THAT(home.Log(), HasText("Can't connect to FTP. The host is no host name."));
    EXPECT_THAT(notStored, testing::Not(HasText("Backup.xml")));
    EXPECT_THAT(failed, HasText("Backup.xml"));
    EXPECT_THAT(server.Commands(), HasText("AUTH TLS"));
    // Commands covers all that the server has received, so neither the name nor the password was
    // sent before an encrypted connection with a trusted certificate stood. A successful login
    // earlier in this test would spoil the check.
    EXPECT_THAT(server.Commands(), testing::Not(testing::AnyOf(HasText("USER"), HasText("PASS"))));
}

TEST_P(SyncWithEither, ChangedAddedAndDeletedFilesReachTheOtherInstallation)
{
    // The server holds no manifest yet, and then a download gives an empty text, neither success
    // nor failure.
    EXPECT_EQ(Run(laptop, Download), "");

    server.Files.Write(RemoteFolder + "left over/without a manifest", "x");
    // The space, # and % have a meaning in URLs, so this name arrives intact just when it is
    // escaped on the way.
    home.Write("SettingsKV5_Old #1 100%.xml", "a profile");
    laptop.Write("SettingsKV2.xml", "not on the server");
    ASSERT_EQ(Run(home, Upload), done) << home.Log().toStdString();
    EXPECT_FALSE(Platform::FolderExists(remote + "left over"));
    ASSERT_EQ(Run(laptop, Download), done) << laptop.Log().toStdString();
    // Equal maps also mean that SettingsKV2.xml is gone from the laptop: a whole download removes
    // synchronised files that the server does not have.
    EXPECT_EQ(TopFiles(laptop.Path()), TopFiles(home.Path()));

    home.Write(Saves, ArchiveHolding(QByteArray("more snapshots").repeated(200'000)));
    home.Write("ModInstallerSavesKVO.bin", ArchiveHolding("new since the first upload"));
    Platform::RemoveFile(home.Path("SettingsKV5_Old #1 100%.xml"));
    ASSERT_EQ(Run(home, Upload), done) << home.Log().toStdString();
    EXPECT_EQ(TopFiles(remote), TopFiles(home.Path()));

    laptop.Write("notes.txt", "not synchronised");
    ASSERT_EQ(Run(laptop, Download), done) << laptop.Log().toStdString();
    // Added at home after the download, so the maps are equal just when the laptop's own notes.txt
    // survived it.
    home.Write("notes.txt", "not synchronised");
    EXPECT_EQ(TopFiles(laptop.Path()), TopFiles(home.Path()));
    // Two uploads and two downloads, yet one transfer each way, because a file whose content did
    // not change is not sent again.
    EXPECT_EQ(server.Commands().count("STOR SettingsKV5.xml"), 1);
    EXPECT_EQ(server.Commands().count("RETR SettingsKV5.xml"), 1);
}

TEST_P(SyncWithEither, ACutConnectionLosesNoFileOnEitherSide)
{
    ASSERT_EQ(Run(home, Upload), done);
    const auto first = TopFiles(home.Path());
    home.Write(Saves, ArchiveHolding(QByteArray(3'000'000, 's')));
    EXPECT_EQ(RunAndCut(home, Upload, remote), failed);
    // The laptop still gets the state of the first upload, so an upload that was cut must leave
    // the old files and their manifest usable.
    ASSERT_EQ(Run(laptop, Download), done);
    EXPECT_EQ(TopFiles(laptop.Path()), first);

    ASSERT_EQ(Run(home, Upload), done);
    // The repeated upload also has to clear away what the cut one left, as a partial file would
    // show up in the server's map.
    EXPECT_EQ(TopFiles(remote), TopFiles(home.Path()));
    laptop.Write("SettingsKV2.xml", "would go after a whole download");
    const auto before = TopFiles(laptop.Path());
    EXPECT_EQ(RunAndCut(laptop, Download, laptop.Path()), failed);
    // No partial file remains, and SettingsKV2.xml is still there, since deletions wait until
    // everything has arrived.
    EXPECT_EQ(TopFiles(laptop.Path()), before);
}

TEST_F(Sync, ADamagedCopyOnTheServerReplacesNothing)
{
    ASSERT_EQ(Run(home, Upload), done);
    // No longer matches the MD5 in the manifest. The archive beside it is intact, but it must not
    // replace the laptop's own either, as one bad file stops the whole download.
    server.Files.Write(RemoteFolder + "SettingsKV5.xml", "rotten");
    laptop.Write(Saves, "the laptop's own");
    laptop.Write("SettingsKV2.xml", "not on the server");
    const auto before = TopFiles(laptop.Path());
    EXPECT_EQ(Run(laptop, Download), failed);
    EXPECT_EQ(TopFiles(laptop.Path()), before);
}

TEST_F(Sync, AManifestCanNeitherAskForOtherFilesNorOverwriteThem)
{
    LogIn(home);
    home.Write("notes.txt", "private");
    const auto before = TopFiles(home.Path());
    for (const char* name :
         {"notes.txt", "Backup.xml", "bin/Installation.xml", "../SettingsKV5.xml", "SettingsKV5/../Backup.xml",
          "SettingsKV5\r\nDELE upload.xml", "SettingsKV5_..\\..\\x.xml", "SettingsKV5_sub\\Inner.xml"})
    {
        SCOPED_TRACE(name);
        // The file exists and the manifest states its true MD5, so the name is the one reason left
        // to refuse it. The name with a line break would otherwise end one FTP command and begin a
        // DELE.
        server.Files.Write(RemoteFolder + name, "planted");
        server.Files.Write(RemoteFolder + "upload.xml",
                           SyncManifest{{{name, Md5::Text(Md5::Of("planted"))}}}.ToBytes());
        EXPECT_EQ(Run(home, Upload), failed);
        EXPECT_EQ(Run(home, Download), failed);
    }
    // Eight names, each refused once for the upload and once for the download, since an upload
    // reads the server's manifest as well.
    EXPECT_EQ(home.Log().count("names a file that is not synchronised"), 16);
    EXPECT_EQ(TopFiles(home.Path()), before);
    EXPECT_THAT(server.Commands(), testing::Not(HasText("STOR")));
}

TEST_F(Sync, AStoredAccountThatNoLongerWorksChangesNeitherSide)
{
    ASSERT_EQ(Run(home, Upload), done);
    laptop.Write("SettingsKV2.xml", "not on the server");
    const auto before = std::pair(TopFiles(laptop.Path()), FolderContents(remote));
    const Certificate other;
    const std::function<void()> mishaps[] = {
        [&] {
            // Saved directly, because SyncSave tries a login first and does not store one that
            // fails.
            StoredAccount::Save({server.Host(), FtpServer::User, "the old password"});
        },
        [&] { other.TrustOnlyThis(); },
        [&] {
            WriteInstallation(laptop, {{"SyncPassphrase", QString(64, 'f')}});
        },
        [&] { WriteInstallation(laptop, {}); },
    };
    for (const auto& mishap : mishaps)
    {
        // Trust, passphrase and account outlast a round, so all three are restored before the next
        // mishap; otherwise a later failure could come from an earlier one.
        Certificate::OfPeers().TrustOnlyThis();
        WriteInstallation(laptop, {{"SyncPassphrase", Passphrase.toHex()}});
        ASSERT_NE(LogIn(laptop), failed);
        mishap();
        EXPECT_EQ(Run(laptop, Upload), failed);
        EXPECT_EQ(Run(laptop, Download), failed);
    }
    // The server's side is compared unfiltered, so its manifest has to be unchanged too.
    EXPECT_EQ(std::pair(TopFiles(laptop.Path()), FolderContents(remote)), before);
    for (const QString whatFailed : {"Can't upload the backup to FTP!", "Can't download the backup from FTP!"})
        EXPECT_EQ(laptop.Log().count(whatFailed + Logging::DevNote), qsizetype(std::size(mishaps)))
            << whatFailed.toStdString();
}

TEST_F(Sync, ADownloadBeyondWhatItsKindCanBeReadUpToIsStoppedThereAndLeavesNothing)
{
    laptop.Write(Saves, ArchiveHolding("the laptop's own"));
    laptop.Write("SettingsKV5.xml", "the laptop's settings");
    const auto before = TopFiles(laptop.Path());

    // A settings file that comes without a size and does not end.
    const EndlessFtpServer endless(
        {{"upload.xml", ManifestOf({{"SettingsKV5.xml", "settings"}})}, {"SettingsKV5.xml", QByteArray(1 << 16, 'x')}},
        "SettingsKV5.xml");
    // LogIn would use the fixture's server, so this login is made by hand. Run then finds a stored
    // account and stays with the endless server.
    Helpers::UseProgramFolder(laptop.Path());
    ASSERT_EQ(QCoro::waitFor(MainClass::SyncSave(endless.Host(), FtpServer::User, FtpServer::Password)),
              Languages::GetString(Text::SyncLoginStored));
    EXPECT_EQ(Run(laptop, Download), failed);
    EXPECT_THAT(laptop.Log(),
                HasText("SettingsKV5.xml is larger than 16.0 MB, the most that a settings file may bring"));
    // More than the limit was sent, so the download was stopped by counting what arrived, as no
    // size was stated.
    EXPECT_GT(endless.SentWithoutEnd(), SettingsFile::LargestFile);

    // An archive whose stated size lies beyond what can be read, on a real server.
    QFile huge(server.Files.Write(RemoteFolder + Saves, ""));
    // Extends the file to one byte above the limit without writing its content, which is enough
    // for the server to state that size.
    ASSERT_TRUE(huge.resize(SavegameArchive::LargestArchive + 1));
    server.Files.Write(RemoteFolder + "upload.xml", SyncManifest{{{Saves, QString(32, '0')}}}.ToBytes());
    // Replaces the account of the endless server, so that the next download goes to the real one.
    ASSERT_EQ(LogIn(laptop), Languages::GetString(Text::SyncLoginStored));
    EXPECT_EQ(Run(laptop, Download), failed);
    EXPECT_THAT(laptop.Log(), HasText(Saves + " is larger than"));
    EXPECT_THAT(laptop.Log(), HasText("the most that a savegame archive may bring"));

    EXPECT_EQ(TopFiles(laptop.Path()), before);
}

TEST_F(Sync, AManifestNamesABoundedNumberOfFilesAndTheyAreFetchedWithFewOpen)
{
    QMap<QString, QByteArray> profiles;
    for (int i = 0; i < 200; ++i)
        profiles[QString("SettingsKV5_%1.xml").arg(i)] = "profile " + QByteArray::number(i);
    for (const auto& [name, bytes] : profiles.asKeyValueRange())
        server.Files.Write(RemoteFolder + name, bytes);
    ASSERT_EQ(LogIn(laptop), Languages::GetString(Text::SyncLoginStored));

    // Far fewer than the profiles, as a process may have: every download that waits for the others is closed.
    server.Files.Write(RemoteFolder + "upload.xml", ManifestOf(profiles));
    rlimit limit = {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // Allows 64 descriptors beyond those open now, against 200 files to fetch. The hard limit is
    // kept, so the old soft limit can be set again afterwards.
    const rlimit lowered = {rlim_t(QDir("/proc/self/fd").count() + 64), limit.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &lowered);
    // Kept in a variable so that the limit is restored before anything is checked; it holds for
    // the whole process and would otherwise reach other tests.
    const QString result = Run(laptop, Download);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_EQ(result, done) << laptop.Log().toStdString();
    EXPECT_EQ(laptop.Read("SettingsKV5_199.xml"), "profile 199");

    // Runs from 200 up to and including 1000, which makes 1001 names, one more than allowed. The
    // added files are not on the server, as the manifest has to be refused for its length before
    // they are asked for.
    for (qsizetype i = profiles.size(); i <= SyncManifest::MostFiles; ++i)
        profiles[QString("SettingsKV5_%1.xml").arg(i)] = "never sent";
    server.Files.Write(RemoteFolder + "upload.xml", ManifestOf(profiles));
    const auto before = TopFiles(laptop.Path());
    EXPECT_EQ(Run(laptop, Download), failed);
    EXPECT_THAT(laptop.Log(), HasText("The server's manifest names 1001 files, more than the 1000"));
    EXPECT_EQ(TopFiles(laptop.Path()), before);
}

TEST_F(Sync, ADownloadThatIsNoSavegameArchiveReplacesNothing)
{
    ZipWriter withoutIndex;
    withoutIndex.Add(QString(40, 'A'), "a stored file");
    ZipWriter otherRoot;
    otherRoot.Add("saves.xml", "<Settings />");
    // Four ways to be unreadable: no zip at all, a zip cut short, one without saves.xml, and one
    // whose saves.xml has another root.
    const QByteArray broken[] = {"half an upload", ArchiveHolding("snapshots").chopped(30), withoutIndex.ToBytes(),
                                 otherRoot.ToBytes()};

    laptop.Write(Saves, ArchiveHolding("the laptop's own"));
    laptop.Write("SettingsKV2.xml", "would go after a whole download");
    ASSERT_EQ(LogIn(laptop), Languages::GetString(Text::SyncLoginStored));
    const auto before = TopFiles(laptop.Path());
    for (const QByteArray& bytes : broken)
    {
        const QMap<QString, QByteArray> files = {{Saves, bytes}, {"SettingsKV5.xml", "newer settings"}};
        for (const auto& [name, content] : files.asKeyValueRange())
            server.Files.Write(RemoteFolder + name, content);
        // The manifest is made from the broken bytes, so the MD5 matches and the refusal has to
        // come from looking into the archive.
        server.Files.Write(RemoteFolder + "upload.xml", ManifestOf(files));
        EXPECT_EQ(Run(laptop, Download), failed);
        // The sound newer settings are not taken over either, and SettingsKV2.xml is not deleted.
        EXPECT_EQ(TopFiles(laptop.Path()), before);
    }
    EXPECT_EQ(
        laptop.Log().count(Saves + " on the server is no savegame archive that can be read, so it replaces nothing"),
        qsizetype(std::size(broken)));
}
