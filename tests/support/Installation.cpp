/*
 * Builds the document in memory, in the map's key order, and replaces any earlier
 * bin/Installation.xml with its bytes.
 */
#include "tests/support/Installation.h"

#include "ModInstallerDataCore/formats/MIXDocument.h"

void WriteInstallation(const TestFolder& program, const QMap<QString, QString>& elements)
{
    MIXDocument document(MIXDeclaration{}, MIXElement("Installation"));
    for (const auto& [name, value] : elements.asKeyValueRange())
        document.Root.Add(name, value);
    program.Write("bin/Installation.xml", document.ToBytes());
}
