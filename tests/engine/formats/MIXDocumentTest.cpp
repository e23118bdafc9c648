#include "ModInstallerDataCore/formats/MIXDocument.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

TEST(MIXDocument, IsSavedInTheExactFormAndReadBack)
{
    MIXDocument document(MIXDeclaration{}, MIXElement("Settings"));
    document.Root.Add("Path", "Korväth <&> \"5\"\nnext");
    document.Root.Add("Empty");
    MIXElement& file = document.Root.Add("Pairs").Add("File", "dropped", {{"Name", "a\"<b>\n"}, {"Include", "true"}});
    file.Add("Blank", " ");
    document.Root.Add("Gone").Remove();

    const TestFolder folder;
    document.Save(folder.Path("Settings.xml"));
    const QByteArray expected = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
                                "<Settings>\r\n"
                                "  <Path>Korväth &lt;&amp;&gt; \"5\"\r\nnext</Path>\r\n"
                                "  <Empty></Empty>\r\n"
                                "  <Pairs>\r\n"
                                "    <File Name=\"a&quot;&lt;b&gt;&#xA;\" Include=\"true\">\r\n"
                                "      <Blank> </Blank>\r\n"
                                "    </File>\r\n"
                                "  </Pairs>\r\n"
                                "</Settings>";
    EXPECT_EQ(folder.Read("Settings.xml"), expected);
    EXPECT_EQ(MIXDocument::Load(folder.Path("settings.xml")).ToBytes(), expected);
    EXPECT_EQ(MIXDocument().ToBytes(), "<root></root>");
}

TEST(MIXDocument, KeepsLeafTextOnlyAndSkipsRemovedElements)
{
    const auto document = MIXDocument::Parse(
        "<?xml version='1.0' encoding='utf-16'?><a>lost<b>ä<!-- c --><![CDATA[<y>]]></b>lost<c><d/></c><b/></a>\n");
    const MIXElement& root = document.RequiredRoot("a");
    const auto names = [&] {
        QString all;
        for (const MIXElement* element : root.Descendants())
            all += element->Name;
        return all;
    };
    EXPECT_EQ(root.Value, "");
    EXPECT_EQ(root.ElementValue("b"), "ä<y>");
    EXPECT_EQ(root.Element("c")->Parent, &root);
    EXPECT_EQ(names(), "bcdb");

    ModInstallerDataCore::Extensions::Remove(root.Elements("b"));
    EXPECT_EQ(names(), "cd");
    EXPECT_THROW(root.RequiredElement("b"), FormatError);
}

TEST(MIXDocument, RefusesMalformedDocuments)
{
    const QString deep = QString("<a>").repeated(200'000) + QString("</a>").repeated(200'000);
    for (const QString& text : QStringList{"", "text", "<a>", "<a></b>", "<a b=c/>", "<a/><a/>", "<a/>text", deep})
        EXPECT_THROW(MIXDocument::Parse(text), FormatError) << text.left(20).toStdString();
}

TEST(MIXDocument, ResolvesNoExternalEntity)
{
    const TestFolder folder;
    const QString text = "<!DOCTYPE a [<!ENTITY e SYSTEM 'file://%1'>]><a>&e;</a>";
    EXPECT_EQ(MIXDocument::Parse(text.arg(folder.Write("secret", "password"))).Root.Value, "&e;");
}
