/*
 * Checks the text edit that takes the marks of a modpack out of a package document: ParentDir
 * elements go and the issuer suffix leaves the root's tags, while comments, CDATA and attribute
 * values stay.
 */
#include "ModInstallerData/controller/library/Unpacking.h"

#include "tests/support/Printers.h"

TEST(Unpacking, RemovesTheModpackMarksAndNothingElse)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"<P>\n  <ParentDir>a.bin</ParentDir> \n  <Name>ü</Name>\n</P>\n", "<P>\r\n  <Name>ü</Name>\r\n</P>"},
        {"<P>\n<ParentDir>a.bin</ParentDir><Name>n</Name>\n</P>", "<P>\r\n<Name>n</Name>\r\n</P>"},
        {"\xEF\xBB\xBF<P><Name/><ParentDir >\r\na.bin\r\n</ParentDir ></P>", "<P><Name/></P>"},
        {"<P><ParentDir/><ParentDirs>x</ParentDirs></P>", "<P><ParentDirs>x</ParentDirs></P>"},
        {"<P><!-- <ParentDir> --><![CDATA[<ParentDir/>]]><ParentDir>a</ParentDir></P>",
         "<P><!-- <ParentDir> --><![CDATA[<ParentDir/>]]></P>"},
        {"<PackageInfoReplace_A1><File Source='gun_A1.xml'/></PackageInfoReplace_A1>",
         "<PackageInfoReplace><File Source='gun_A1.xml'/></PackageInfoReplace>"},
    };
    // The result begins with a byte order mark and ends in CRLF whether or not the document did,
    // so both are added here and not in the table.
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(Unpacking::WithoutModpackMarks(document, {"A", "A1"}), "\xEF\xBB\xBF" + expected + "\r\n");

    // The byte FF can't occur in UTF-8, so this text comes back byte for byte, with no mark added
    // and its LF kept.
    const QByteArray gameFile = "<Info>\n\xFF</Info>";
    EXPECT_EQ(Unpacking::WithoutModpackMarks(gameFile, {}), gameFile);
}
