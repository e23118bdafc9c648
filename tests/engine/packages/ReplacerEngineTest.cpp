/*
 * Runs the replacing engine on a small tree of binary objects and compares the edited tree,
 * written as one line of text, with the expected one. Object, Added, Key and Field write the
 * markup, and Apply turns each text into a package of its own. Every Apply starts from the same
 * tree and clears the engine's earlier results, so calls in one test don't affect each other.
 * After "failed", the reason is read from the engine, before the next Apply.
 */
#include "ModInstallerDataCore/packages/replace/ReplacerEngine.h"

#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <deque>

namespace
{
/// "name[field=bytes ...](children)", all in hexadecimal.
QString Outline(const BinaryObject& object)
{
    QStringList fields;
    for (const auto& [hash, bytes] : object.Fields)
        fields << QString::number(hash, 16) + '=' + bytes.toHex();
    QStringList children;
    for (const auto& child : object.Children)
        children << Outline(*child);
    // Empty parts leave out their brackets, so an object without fields and children is just its
    // hash.
    return QString::number(object.NameHash, 16) + (fields.isEmpty() ? "" : '[' + fields.join(' ') + ']') +
           (children.isEmpty() ? "" : '(' + children.join(' ') + ')');
}

QString Object(const QString& name, const QString& content, const QString& attributes = {})
{
    return "<object hash='" + name + "' " + attributes + '>' + content + "</object>";
}

QString Added(const QString& name, const QString& content)
{
    return Object(name, content, "addNode='1'");
}

QString Key(const QString& bytes)
{
    return "<primaryKey hash='1'>" + bytes + "</primaryKey>";
}

// The default hash differs from that of the key field, 1, so a plain Field leaves the object's key
// alone.
QString Field(const QString& text, const QString& type = "BinHex", const QString& hash = "2")
{
    return "<field hash='" + hash + "' type='" + type + "'>" + text + "</field>";
}

class Replacing : public testing::Test
{
protected:
    /// Applies each text as the nodes of one package, "P0", "P1" and so on, to "0(a(b[1=01]) b[1=01] b[1=02](c))".
    QString Apply(const QStringList& documents)
    {
        BinaryObjectFile file;
        // This object and the next have the same name and key, so a result shows which of them the
        // search reached first.
        file.Root.AddChild(0xA).AddChild(0xB).SetField(1, "\1");
        file.Root.AddChild(0xB).SetField(1, "\1");
        file.Root.AddChild(0xB).SetField(1, "\2").AddChild(0xC);

        // The edits point into the packages. A deque leaves its elements in place as it grows,
        // where a vector could move them.
        std::deque<Package> packages;
        std::vector<ReplacerEngine::Edit> edits;
        for (const QString& nodes : documents)
        {
            Package& package = packages.emplace_back();
            package.Name = 'P' + QString::number(edits.size());
            package.Options =
                std::make_shared<std::vector<PackageOption>>(1, PackageOption{.Values = {""}, .Texts = {{"-2"}}});
            package.Replaces.emplace_back().Nodes =
                std::make_shared<MIXElement>(MIXDocument::Parse("<Replace>" + nodes + "</Replace>").Root);
            edits.push_back({&package, &package.Replaces[0]});
        }
        engine.ClearResults();
        const auto result = engine.ReplacePackage_ProccessOnFile("a.ndb", file.Serialize(), edits, false);
        if (!result)
            return "failed";
        BinaryObjectFile edited;
        edited.Deserialize(*result);
        return Outline(edited.Root);
    }

    TestProgramFolder program;
    ReplacerEngine engine;
};

TEST_F(Replacing, NodesAddressSetAddAndClear)
{
    // Key 01 fits two objects, and the one inside A gets the field as the search goes down first.
    // Keys are compared as they are at that moment: after the first package has turned 01 into 07,
    // the second finds the object under 07, and 01 leads to the one below the root. The same key
    // may exist under different parents, so B with key 02 can be added to A. Objects without a
    // key, such as the two D, are no duplicates.
    const std::pair<QStringList, const char*> cases[] = {
        // Depth first, and only the first match.
        {{Object("B", Key("01") + Field("FF"))}, "0(a(b[1=01 2=ff]) b[1=01] b[1=02](c))"},
        {{Object("B", Key("02") + Object("C", Field("FF")))}, "0(a(b[1=01]) b[1=01] b[1=02](c[2=ff]))"},
        // Without a key, a node that finds nothing below its object is skipped.
        {{Object("A", Object("C", Field("FF")))}, "0(a(b[1=01]) b[1=01] b[1=02](c))"},
        {{Object("A", Field("01")), Object("A", Field("02"))}, "0(a[2=02](b[1=01]) b[1=01] b[1=02](c))"},
        // A key that an earlier package changed.
        {{Object("B", Key("01") + Field("07", "BinHex", "1")),
          Object("B", Key("07") + Field("EE")) + Object("B", Key("01") + Field("FF"))},
         "0(a(b[1=07 2=ee]) b[1=01 2=ff] b[1=02](c))"},
        {{Object("A", Added("B", Field("FF") + Key("02") + Object("D", Key("03"))))},
         "0(a(b[1=01] b[1=02 2=ff](d[1=03])) b[1=01] b[1=02](c))"},
        {{Added("D", ""), Added("D", "") + Object("D", Field("FF"))}, "0(a(b[1=01]) b[1=01] b[1=02](c) d d)"},
        // What was cleared away is neither a duplicate nor addressed.
        {{Object("A", Added("B", Key("05"))),
          Object("A", Added("B", Key("01")) + Added("B", Key("05")), "clearNodeBeforeInsert='1'"),
          Object("B", Key("01") + Field("FF"))},
         "0(a(b[1=01] b[1=05]) b[1=01 2=ff] b[1=02](c))"},
    };
    // Added objects aren't found by addressing: the field for D changes neither of the new ones,
    // and key 01 in the last case passes by the B just added to A and reaches the one below the
    // root.
    for (const auto& [documents, expected] : cases)
        EXPECT_EQ(Apply(documents), expected);
}

TEST_F(Replacing, TextsBecomeTheBytesOfTheirType)
{
    // Numbers are stored with the lowest byte first, so the marker's text "-2" becomes feffffff. A
    // string is UTF-8 with a closing zero. The hash is CRC-32, whose value for these digits is
    // CBF43926.
    const std::pair<QString, const char*> cases[] = {{Field("0A ff"), "0aff"},
                                                     {Field("**ModInstallerOption**", "Int32"), "feffffff"},
                                                     {Field("0.1", "Float32"), "cdcccc3d"},
                                                     {Field("é", "String"), "c3a900"},
                                                     {Field("123456789", "ComputeHash32"), "2639f4cb"}};
    for (const auto& [field, bytes] : cases)
        EXPECT_THAT(Apply({field}), HasText(QString("0[2=%1]").arg(bytes)));
}

TEST_F(Replacing, AnErrorNamesThePackageAndTheFile)
{
    // Unlike a node without a key, a key that isn't found is an error. Key 02 exists, but not
    // inside A, and 05 was only added by the package before. The others have a name or digits that
    // can't be read, numbers that don't fit their type (an Int32 ends at 2147483647), an unknown
    // type and an unknown node.
    for (const QString& nodes : {Object("B", Key("09")), Object("A", Object("B", Key("02"))), Object("B", Key("05")),
                                 Object("XYZ", ""), Field("F"), Field("1.5", "Int32"), Field("3000000000", "Int32"),
                                 Field("1e99", "Float32"), Field("1", "Dice"), QString("<other/>")})
    {
        SCOPED_TRACE(nodes.toStdString());
        // Valid packages stand before and behind the faulty one, so "P1" can't be reported just
        // for being first or last.
        EXPECT_EQ(Apply({Added("B", Key("05")), nodes, ""}), "failed");
        // Ends the test if there is no error, as the next lines read its content.
        ASSERT_TRUE(engine.ReplaceError);
        EXPECT_EQ(engine.ReplaceError->PackageName, "P1");
        EXPECT_EQ(engine.ReplaceError->GameFile, "a.ndb");
    }
}

TEST_F(Replacing, DuplicatedIdsNameEveryPackageInvolved)
{
    // P0 and P2 add the same key, and P3 adds one that the file already has below the root. P1 is
    // alone with 06 and must not be blamed.
    EXPECT_EQ(Apply({Added("B", Key("05")), Added("B", Key("06")), Added("B", Key("05")), Added("B", Key("02"))}),
              "failed");
    EXPECT_THAT(engine.DuplicateIdPackages, testing::UnorderedElementsAre("P0", "P2", "P3"));
    // Duplicates are reported only through their own list.
    EXPECT_FALSE(engine.ReplaceError);
}
} // namespace
