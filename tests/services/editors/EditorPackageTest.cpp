/*
 * Takes the value editors through their whole circle on sample games: read the game's values, type
 * into cells, save a package, install it, and read the game's files again. The Editor helper holds
 * the sample game, the package and the rows; Open must have run before rows are used, and Save
 * before the document is read or installed. Some tests compare the parsed game files field by
 * field, others the saved document byte by byte. The rest cover searching, number entry and the
 * reasons for which an editor refuses to open.
 */
#include "ModInstallerData/editors/values/EditorPackage.h"

#include "ModInstallerData/editors/values/EditorRows.h"
#include "ModInstallerData/editors/values/GameData.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestInstall.h"
#include "tools/samples/EditorFiles.h"
#include "tools/samples/FieldBytes.h"

using namespace SampleGames;
using testing::ElementsAre;

namespace
{
/// An editor on a sample game, without a window.
class Editor
{
public:
    // Does not open the editor, so that a test can first put a package file in place or watch Open
    // throw. Package is given Game.Core, so Game has to stay declared before it.
    Editor(const GameContents& contents, EditorKind kind)
        : Game(contents), Package(EditorDefinition::Of(kind), Game.Core)
    {
    }

    Editor(GameType game, EditorKind kind) : Editor(StandardContents(game), kind) { Open(); }

    // Load runs before the old rows are replaced, so they survive if it throws. Otherwise the rows
    // are built anew from the game and the package, and what was typed but not saved is lost, as
    // with a restarted editor.
    void Open() { Rows.emplace(Package.Editor, Game.Core.Game, Package.Load()); }
    void Save() const { Package.Save(Rows->Entries()); }

    /// The names of the listed rows, without their leaders.
    QStringList Names(bool onlyEdited = false) const
    {
        // Rows that the search hides are not listed here, as rowCount leaves them out. The name
        // ends at the first two blanks followed by a dot, where the leader begins.
        QStringList names;
        for (int row = 0; row < Rows->rowCount(); ++row)
            if (!onlyEdited || Rows->index(row).data(EditorRows::EditedRole).toBool())
                names << Rows->index(row).data(EditorRows::NameRole).toString().section("  .", 0, 0);
        return names;
    }

    /// The row's cells with blanks between them.
    QString Cells(const QString& name) const
    {
        return Rows->index(RowOf(name)).data(EditorRows::CellsRole).toStringList().join(' ');
    }

    // Typing and committing are separate steps of the model: a cell holds unfinished text until
    // commit, which accepts it or goes back to the former value.
    void Type(const QString& name, const QString& tag, const QString& text)
    {
        Rows->type(RowOf(name), static_cast<int>(Rows->ColumnTags().indexOf(tag)), text);
        Rows->commit();
    }

    // ASSERT_EQ needs a function that returns void and leaves just this one. After a failed
    // installation the calling test goes on and fails further down as well.
    void Install()
    {
        Game.Select({Package.Editor.PackageFile});
        ASSERT_EQ(Game.Install(), PackResult::Installed);
    }

    QByteArray Document() const { return ZipReader(Package.Path).Read("info_replace.xml"); }

    TestInstall Game;
    EditorPackage Package;
    std::optional<EditorRows> Rows;

private:
    // The number counts the rows listed at the moment, so it is looked up for each use. A hidden
    // row is not found and ends the test with an exception, since an assertion cannot return from
    // a function with a result.
    int RowOf(const QString& name) const
    {
        const qsizetype row = Names().indexOf(name);
        if (row < 0)
            throw Error("No row " + name);
        return static_cast<int>(row);
    }
};

BinaryObjectFile Parsed(const QByteArray& bytes)
{
    BinaryObjectFile file;
    file.Deserialize(bytes);
    return file;
}

/// The hashes of an object and of its field, and the field's bytes.
using Change = std::tuple<quint32, quint32, QByteArray>;

/// The fields that differ between two trees, which must have one shape.
void CollectChanges(const BinaryObject& before, const BinaryObject& after, std::vector<Change>& changes)
{
    // The equal counts make the index into the other tree's children valid. Children are paired by
    // position, fields by hash. An object's own fields come before those of its children, which is
    // the order the expected changes must have.
    ASSERT_EQ(before.Fields.size(), after.Fields.size());
    ASSERT_EQ(before.Children.size(), after.Children.size());
    for (const BinaryObject::Field& field : after.Fields)
        if (RequiredField(before, field.Hash) != field.Bytes)
            changes.emplace_back(after.NameHash, field.Hash, field.Bytes);
    for (size_t child = 0; child < after.Children.size(); ++child)
        CollectChanges(*before.Children[child], *after.Children[child], changes);
}

// One run of the circle test: the row to edit, its cells before and after as texts parted by
// blanks in column order, and the game file in which the changes must arrive.
struct Circle
{
    const char* Name;
    GameType Game;
    EditorKind Kind;
    QString Row;
    QString GameCells;
    QString TypedCells;
    QString File;
    QString Archive;
    /// In file order.
    std::vector<Change> Changes;
};

// The cells stand in column order but the changes in file order: the 61 typed into the last weapon
// cell is the first change. The shown -9.8 and 0.64 have no exact form as floats, so the editor
// must round them to the short text. KV6 has seven weapon columns instead of ten and so lacks
// three of the changes.
std::vector<Circle> Circles()
{
    const Change nearFov{0xFC33DE57, 0xDCD2897C, FloatBytes(61)}, fireRate{0xDD5C06D9, 0xAEB7FAE1, FloatBytes(700.5)},
        magazine{0x4FBDD114, 0x88596C97, IntBytes(31)}, extended{0x0B7C41D2, 0xC9EE359F, IntBytes(62)},
        damage{0x6E2A2FC4, 0xF26659EE, FloatBytes(0.1F)}, special{0x6E2A2FC4, 0xF26659EE, FloatBytes(99)},
        physics{0x5C903070, 0x4DD3B0C4, SwitchBytes(false)}, speed{0x5C903070, 0x5E152C4B, FloatBytes(1000)},
        gravity{0x5C903070, 0x63AB1799, FloatBytes(-1.25)}, drop{0x5C903070, 0x2D22F869, FloatBytes(7)};
    const std::vector weapon{nearFov, fireRate, magazine, extended, damage, special, physics, speed, gravity, drop};
    const QString rifle = "Foundry Assault Rifle", rifleCells = "590 30 45 36 44 1 710 -9.8 110 45";
    const QString typedWeapon = "700.5 31 62 0.1 99 0 1000 -1.25 7 61";
    const std::vector<Change> sight{
        {0x3890F0D8, 0x2C114A0D, FloatBytes(11)},    {0x3890F0D8, 0xE9658F1C, FloatBytes(12)},
        {0x3890F0D8, 0x511D8CA1, SwitchBytes(true)}, {0x3890F0D8, 0x974D0403, FloatBytes(13)},
        {0x3890F0D8, 0x7C7CA9AF, FloatBytes(14)},    {0xD8A9FE73, 0x9A7E385F, SwitchBytes(true)},
        {0xD8A9FE73, 0x0D485530, FloatBytes(0.1F)},  {0xD8A9FE73, 0xF8217CCA, FloatBytes(0.3F)}};
    const QString sightCells = "48 48 42.5 42.5 0 0 0.64 0.8", typedSight = "11 12 13 14 1 1 0.1 0.3";
    const Change perks{0xA36C1902, 0xBA7A8E9B, IntBytes(5)};

    using enum GameType;
    using enum EditorKind;
    // clang-format off
    return {
        {"KV5Weapons", KV5, Weapons, rifle, rifleCells, typedWeapon, WeaponsFile, {}, weapon},
        {"KVGTWeapons", KVGT, Weapons, rifle, rifleCells, typedWeapon, WeaponsFile, {}, weapon},
        {"KV6Weapons", KV6, Weapons, rifle, "590 30 1 710 -9.8 110 45", "700.5 31 0 1000 -1.25 7 61",
         WeaponsFile, CommonArchive, {nearFov, fireRate, magazine, physics, speed, gravity, drop}},
        {"KV5SightOfThePatch", KV5, Sights, "PISTOLS - Reflex", sightCells, typedSight,
         "entityarchetypeslibrary\\9015276554273908.ark.kvb", {}, sight},
        {"KV5SightOfTheWorld", KV5, Sights, "OLD TALLY - Brass Tube", sightCells, typedSight,
         "entityarchetypeslibrary\\9015256120937874.ark.kvb", WorldArchive, sight},
        {"KV5Rewards", KV5, Rewards, "Hunt - Grey Elk", "320 25 0", "-2147483648 26 5", RewardsFile, {},
         {{0xA36C1902, 0x761E3CE0, IntBytes(INT_MIN)}, {0xA36C1902, 0x26DE08AA, IntBytes(26)}, perks}},
        {"KVGTRewards", KVGT, Rewards, "Hunt - Grey Elk", "0 0 0 0 0 0 0 0 8 0", "5 0 0 0 0 0 0 0 9 0",
         RewardsFile, WorldArchive, {perks, {0xBF298A20, 0xE40EE98E, IntBytes(9)}}},
    };
    // clang-format on
}

using EditorCircle = testing::TestWithParam<Circle>;

// Compares the complete file before and after, so a changed field in another row fails the test
// just like a missing one.
TEST_P(EditorCircle, AnEditReachesTheGameAndNothingElseDoes)
{
    const Circle& circle = GetParam();
    Editor editor(circle.Game, circle.Kind);
    const BinaryObjectFile before = Parsed(editor.Game.ReadGameFile(circle.File, circle.Archive));
    EXPECT_EQ(editor.Cells(circle.Row), circle.GameCells);

    const QStringList tags = editor.Rows->ColumnTags();
    // Every cell is typed, even where the text equals the game's value. In the KVGT rewards eight
    // of the ten cells are like that, and just the other two, 0 to 5 and 8 to 9, may appear as
    // changes.
    for (qsizetype cell = 0; cell < tags.size(); ++cell)
        editor.Type(circle.Row, tags[cell], circle.TypedCells.split(' ').value(cell));
    editor.Save();
    editor.Install();

    std::vector<Change> changes;
    CollectChanges(before.Root, Parsed(editor.Game.ReadGameFile(circle.File, circle.Archive)).Root, changes);
    EXPECT_EQ(changes, circle.Changes);

    // What was saved once stays in the package, even where the installed game agrees with it by now.
    const QByteArray saved = editor.Document();
    editor.Open();
    // Just the typed row may count as edited after reopening; the cells then have to show the
    // texts as they were typed, and saving again must not alter a byte.
    EXPECT_THAT(editor.Names(true), ElementsAre(circle.Row));
    EXPECT_EQ(editor.Cells(circle.Row), circle.TypedCells);
    editor.Save();
    EXPECT_EQ(editor.Document(), saved);
}

// GoogleTest builds the test names from this text, so each Name must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EditorCircle, testing::ValuesIn(Circles()), [](const auto& row) { return row.param.Name; });

/// A document as the package holds it: with its mark and declaration, and CR LF between the lines.
QByteArray WrittenForm(QByteArray elements)
{
    // The hex escapes end at the "<" because it is no hex digit; a letter from A to F there would
    // be read as part of the last escape. The elements are taken by value since replace() changes
    // them in place.
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n" +
           elements.replace("\n", "\r\n");
}

// One changed cell brings the whole row into the document, with the untouched values as the game
// has them. The Flare Pistol is missing because -9.80 equals the value it already has.
TEST(EditorPackage, HasTheFixedForm)
{
    Editor editor(GameType::KV5, EditorKind::Weapons);
    editor.Type("Gnat Submachine Gun", "bulletGravity", "-0.10");
    // A switch cell takes whole numbers' meaning from the text: 0.5 ends up as 0, written as the
    // byte 00.
    editor.Type("Gnat Submachine Gun", "useBulletPhysic", "0.5");
    editor.Type("Flare Pistol", "bulletGravity", "-9.80");
    editor.Save();

    // Numbers keep the typed form, so -0.10 stays -0.10. Hashes are written without leading zeros:
    // 0x0B7C41D2 becomes B7C41D2. The two damage values, 14 and 18, lie in objects with the same
    // hash, and just the nesting around them tells them apart.
    const QByteArray expected = WrittenForm(R"(<PackageInfoReplace>
  <Games>
    <Game>KV5</Game>
  </Games>
  <Name>My Weapons Stats</Name>
  <Description></Description>
  <Category>19</Category>
  <Replaces>
    <Replace RequiredFile="generated\nomadobjecttemplates_rt.kvb">
      <object hash="6E167DD5">
        <primaryKey hash="C821B0C6">576561706F6E50726F706572746965733A536D672E476E617400</primaryKey>
        <object hash="FC33DE57">
          <field hash="DCD2897C" type="Float32">48</field>
          <object hash="DD5C06D9">
            <field hash="AEB7FAE1" type="Float32">1050</field>
          </object>
          <object hash="4FBDD114">
            <field hash="88596C97" type="Int32">25</field>
          </object>
          <object hash="C1587501">
            <object hash="1943503F">
              <object hash="B7C41D2">
                <field hash="3F31EED6" type="BinHex">9770AF7C</field>
                <field hash="C9EE359F" type="Int32">40</field>
              </object>
            </object>
          </object>
        </object>
        <object hash="4124E600">
          <object hash="6E2A2FC4">
            <field hash="F26659EE" type="Float32">14</field>
          </object>
          <object hash="33DF2E5B">
            <object hash="A26F6609">
              <object hash="6E2A2FC4">
                <field hash="F26659EE" type="Float32">18</field>
              </object>
            </object>
          </object>
          <object hash="5C903070">
            <field hash="4DD3B0C4" type="BinHex">00</field>
            <field hash="5E152C4B" type="Float32">0</field>
            <field hash="63AB1799" type="Float32">-0.10</field>
            <field hash="2D22F869" type="Float32">0</field>
          </object>
        </object>
      </object>
    </Replace>
  </Replaces>
</PackageInfoReplace>)");
    // As std::string a mismatch is printed as readable text with the differing lines.
    EXPECT_EQ(editor.Document().toStdString(), expected.toStdString());
    // The package must be the one file in the folder, so saving may leave no temporary file beside
    // it.
    EXPECT_THAT(Platform::ListFiles(Platform::NativePath(editor.Game.PackagePath())),
                ElementsAre("Z My Weapons Stats.k3"));
    EXPECT_EQ(editor.Cells("Gnat Submachine Gun"), "1050 25 40 14 18 0 0 -0.10 0 48");
}

// Perks is a plain field and is overwritten in place. Materials are items in a list, so a changed
// amount writes the complete list: the old one is cleared, then each item with an amount is added
// as a new object with all its fields.
TEST(EditorPackage, AChangedMaterialReplacesTheRewardsItemList)
{
    Editor editor(GameType::KVGT, EditorKind::Rewards);
    editor.Type("Hunt - Grey Elk", "perks", "2");
    editor.Type("Hunt - Grey Elk", "itemducttape", "9");
    editor.Save();

    const QByteArray expected = WrittenForm(R"(<PackageInfoReplace>
  <Games>
    <Game>KVGT</Game>
  </Games>
  <Name>Rewards - My Custom</Name>
  <Description></Description>
  <Category>19</Category>
  <OnlyOnes>
    <OnlyOne>rewards</OnlyOne>
  </OnlyOnes>
  <Replaces>
    <Replace RequiredFile="databases\generic\rewardobject.ndb">
      <object hash="59F2984F">
        <primaryKey hash="8EDB0295">1300000066072000</primaryKey>
        <field hash="D91FFFD3">48756E74202D204772657920456C6B00</field>
        <object hash="A36C1902">
          <field hash="BA7A8E9B" type="Int32">2</field>
          <object hash="20DFC649" clearNodeBeforeInsert="1">
            <object hash="BF298A20" addNode="1">
              <field hash="E40EE98E" type="Int32">9</field>
              <field hash="395CA6DD" type="BinHex">00000000</field>
              <object hash="DCDE079E">
                <field hash="BD865AD7" type="BinHex">0603B7F364072000</field>
                <field hash="CB3EDEF1" type="String">IItemDescriptor</field>
                <field hash="57C4D76B" type="ComputeHash32">IItemDescriptor</field>
              </object>
              <object hash="C246D853">
                <field hash="561D06B4" type="BinHex">00000000</field>
              </object>
            </object>
          </object>
        </object>
      </object>
    </Replace>
  </Replaces>
</PackageInfoReplace>)");
    EXPECT_EQ(editor.Document().toStdString(), expected.toStdString());
}

TEST(EditorPackage, WithoutThePackageAnInstalledEditIsNotTakenForTheGamesValue)
{
    // With the package gone, the installed game files hold the 7 and nothing in the package folder
    // explains it. The editor must still show the value from before the installation. The test
    // relies on the first cell of each first row not being 7 already.
    for (const auto& [game, kind] : {std::pair(GameType::KV5, EditorKind::Rewards),
                                     {GameType::KV5, EditorKind::Sights},
                                     {GameType::KV6, EditorKind::Weapons}})
    {
        Editor editor(game, kind);
        const QString row = editor.Names().first();
        const QString original = editor.Cells(row);
        editor.Type(row, editor.Rows->ColumnTags().first(), "7");
        editor.Save();
        editor.Install();
        Platform::RemoveFile(editor.Package.Path);
        editor.Open();
        EXPECT_EQ(editor.Cells(row), original);
    }
}

/// The installed items of the second reward, as "id=amount".
QStringList InstalledItems(const Editor& editor)
{
    const BinaryObjectFile file = Parsed(editor.Game.ReadGameFile(RewardsFile, WorldArchive));
    QStringList items;
    // The first four hex digits, two bytes of the item's id, are enough to tell the items of this
    // reward apart.
    for (const BinaryObject* item : file.Root.Children[1]->GetDescendantChild(0xBF298A20))
        items << item->GetDescendantFieldValue(0xBD865AD7)->toHex().left(4) + '=' +
                     NumberText::FromField(NumberType::Integer, RequiredField(*item, 0xE40EE98E));
    return items;
}

// The first half changes just perks and the second just materials; each document must leave out
// the part that was not touched.
TEST(EditorPackage, ChangingOneMaterialKeepsTheRewardsOtherItems)
{
    const QString reward = "Story - The Ferryman's Debt";
    Editor editor(GameType::KVGT, EditorKind::Rewards);
    editor.Type(reward, "perks", "4");
    editor.Save();
    editor.Open();
    EXPECT_EQ(editor.Cells(reward), "4 0 0 0 0 25 30 0 0 0");
    editor.Save();
    EXPECT_FALSE(editor.Document().contains("20DFC649"));

    // Without the package the editor starts from the game's values again, so perks is back at 1
    // and not at the 4 saved above.
    Platform::RemoveFile(editor.Package.Path);
    editor.Open();
    editor.Type(reward, "itemcopper", "0");
    editor.Type(reward, "itemspring", "3");
    editor.Save();
    EXPECT_FALSE(editor.Document().contains("BA7A8E9B"));
    editor.Open();
    EXPECT_EQ(editor.Cells(reward), "1 3 0 0 0 0 30 0 0 0");

    editor.Install();
    // Setting copper from 25 to 0 removes the item instead of leaving it with no amount, and
    // spring is added with 3. The last item, with amount 2, appears in no column of the editor and
    // has to survive the rewriting of the list.
    EXPECT_THAT(InstalledItems(editor), ElementsAre("9d78=3", "772c=30", "51c0=2"));
}

TEST(EditorRows, ListOnlyWhatMatchesTheSearch)
{
    Editor editor(GameType::KV5, EditorKind::Rewards);
    EXPECT_EQ(editor.Names().size(), 24) << "without the unused reward";

    // Typed without a commit: the search that follows hides this row, and the 77 must not be lost
    // with it. The last check of this test finds it saved.
    editor.Rows->type(0, 0, "77");
    editor.Rows->Search("hUN");
    EXPECT_THAT(editor.Names(), ElementsAre("Hunt - Grey Elk", "Hunt - Marsh Boar"));
    // Taking letters off: all rows, then none, until the search is long enough again.
    for (const auto& [text, rows] : {std::pair("hu", 24), {"h", 0}, {"hu", 0}, {"", 24}, {"  .", 24}})
    {
        // The order of these searches matters, since the result for "hu" depends on the text
        // before it: 24 rows right after "hUN", none after "h".
        editor.Rows->Search(text);
        EXPECT_EQ(editor.Names().size(), rows) << text;
    }

    editor.Save();
    editor.Open();
    EXPECT_EQ(editor.Cells("Story - A Light in the Pass"), "77 200 1");
}

// Each case types into a cell that holds 5, so a shown 5 means that the text was refused. Signs
// and leading zeros are tidied while trailing decimals stay. 40 nines exceed the range of a float,
// and 2147483648 is one more than a 32-bit integer holds; 12.0 passes as an integer, 12.5 does
// not.
TEST(EditorRows, ACellTakesOnlyANumberThatItCanHold)
{
    struct Case
    {
        const char* Tag;
        QString Typed;
        QString Shown;
        // In the C locale a comma groups thousands, so "1,200." is 1200 but "0,125" is refused. In
        // German the comma is the decimal sign, and a point is accepted there too.
        QLocale Locale = QLocale::c();
    };
    const QLocale german(QLocale::German);
    const Case cases[] = {
        {"firerate", " +007.250 ", "7.250"},
        {"firerate", "-.5", "-0.5"},
        {"firerate", "-0.0", "0"},
        {"firerate", "1,200.", "1200"},
        {"firerate", "0,125", "0.125", german},
        {"firerate", "0.1", "0.1", german},
        {"firerate", "0,125", "5"},
        {"firerate", "", "5"},
        {"firerate", "-.", "5"},
        {"firerate", "1e3", "5"},
        {"firerate", "nan", "5"},
        {"firerate", QString(40, '9'), "5"},
        {"magsize", "12.0", "12"},
        {"magsize", "12.5", "5"},
        {"magsize", "2147483648", "5"},
    };
    Editor editor(GameType::KV6, EditorKind::Weapons);
    for (const Case& row : cases)
    {
        // The default locale belongs to the whole process, so each case sets its own. The last one
        // sets C, which keeps German away from the tests that follow.
        QLocale::setDefault(row.Locale);
        editor.Type("Slingshot", row.Tag, "5");
        editor.Type("Slingshot", row.Tag, row.Typed);
        EXPECT_EQ(editor.Cells("Slingshot").split(' ')[editor.Rows->ColumnTags().indexOf(row.Tag)], row.Shown)
            << row.Typed.toStdString();
    }
}

TEST(EditorPackage, TellsWhyItCannotBeLoaded)
{
    using enum EditorOpenError::Cause;
    // Breaks the second reward of an otherwise good database and writes it out again, so the file
    // can still be parsed and the fault lies in its contents.
    const auto rewardsWhere = [](const std::function<void(BinaryObject&)>& change) {
        BinaryObjectFile file = Parsed(RewardDatabase(GameType::KV5));
        change(*file.Root.Children[1]);
        return file.Serialize();
    };
    const QByteArray intact = RewardDatabase(GameType::KV5);
    struct Case
    {
        const char* What;
        EditorOpenError::Cause Cause;
        QByteArray Database;
        QString Entry = {};
        QByteArray Document = {};
    };
    // Cases about the package use the intact database, so the reason can come just from the
    // document. For "one key twice" the first byte of the second reward's key is set to 1, which
    // makes it equal to the key of the first.
    const Case cases[] = {
        {"no database", GameFileMissing, {}},
        {"cut off", GameFileDamaged, intact.left(100)},
        {"no key", GameFileDamaged, rewardsWhere([](auto& reward) { reward.Fields.erase(reward.Fields.begin()); })},
        {"no values", GameFileDamaged, rewardsWhere([](auto& reward) { reward.Children.clear(); })},
        {"short number", GameFileDamaged,
         rewardsWhere([](auto& reward) { reward.Children[0]->Fields[0].Bytes = "1"; })},
        {"one key twice", GameFileDamaged, rewardsWhere([](auto& reward) { reward.Fields[0].Bytes[0] = 1; })},
        {"no document", PackageDamaged, intact, "info.xml", "<PackageInfo/>"},
        {"no XML", PackageDamaged, intact, "info_replace.xml", "<PackageInfoReplace>"},
        {"no number", PackageDamaged, intact, "mod/Info_Replace.xml",
         R"(<PackageInfoReplace><object hash="59F2984F"><primaryKey>0100000066072000</primaryKey>
            <object hash="A36C1902"><field hash="761E3CE0">much</field></object></object></PackageInfoReplace>)"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.What);
        GameContents contents = StandardContents(GameType::KV5);
        contents.PatchArchive()[RewardsFile] = row.Database;
        // Uses the constructor that does not open, because the package file must be in place
        // before Open, and because the exception has to arise inside the check below.
        Editor editor(contents, EditorKind::Rewards);
        if (!row.Entry.isEmpty())
        {
            ZipWriter zip;
            zip.Add(row.Entry, row.Document);
            zip.Save(editor.Package.Path);
        }
        EXPECT_THAT([&] { editor.Open(); },
                    testing::Throws<EditorOpenError>(testing::Field(&EditorOpenError::Reason, row.Cause)));
    }
}
} // namespace
