/*
 * Reads the parts that info documents of every kind share, and defines the helpers that the body
 * reader uses as well. ReadHead fills in the texts and flags first, then the category,
 * dependencies and options. Most texts are cut to size by Bounded, while picture names and ids are
 * taken as written. A missing list leaves the package's default, but a blank package name or an
 * unknown dependency action throws FormatError.
 */
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"
#include "ModInstallerDataCore/packages/loading/DocumentReading.h"
#include "ModInstallerDataCore/platform/Error.h"

using ShownText::Bounded;

namespace DocumentReading
{
namespace
{
// Only the word true counts, in any case and with blanks around it. Other texts, such as `1` or
// `yes`, mean false.
bool ReadFlag(const MIXElement& root, QAnyStringView name)
{
    return root.ElementValue(name).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

DependencyAction ReadAction(const MIXElement& dependency)
{
    const QString action = dependency.AttributeValue("Action").toLower();
    // A missing Action and an empty one both mean Nothing; any other unknown word is an error, so
    // a misspelling does not quietly drop a rule.
    if (action.isEmpty())
        return DependencyAction::Nothing;
    if (action == "or")
        return DependencyAction::Or;
    if (action == "and")
        return DependencyAction::And;
    if (action == "optional")
        return DependencyAction::Optional;
    throw FormatError("Unknown dependency action " + action);
}

// The list is created even when it has no entries, so an empty Dependencies element differs from a
// missing one. DependencyHasOption becomes true as soon as one entry has an option value.
void ReadDependencies(const MIXElement& list, Package& package)
{
    package.Dependencies.emplace();
    for (const MIXElement* element : list.Elements("Dependency"))
    {
        PackageDependency dependency{ReadCondition(*element)};
        // Without the attribute the name keeps its default, which even an empty attribute would
        // replace.
        if (const MIXAttribute* name = element->Attribute("Name"))
            dependency.Name = Bounded(name->Value);
        dependency.Action = ReadAction(*element);
        dependency.Packages = Names(element->Elements("Package"));
        package.DependencyHasOption |= dependency.OptionVal.has_value();
        package.Dependencies->push_back(std::move(dependency));
    }
}

std::vector<PackageOption> ReadOptions(const MIXElement& list)
{
    std::vector<PackageOption> options;
    for (const MIXElement* element : list.Elements("Option"))
    {
        // Place is the number of options read before this one: 0 for the first, 1 for the second.
        // Two options without an ID both get "0", and Place still tells them apart.
        PackageOption option{.ID = element->AttributeValue("ID", "0"),
                             .Name = Bounded(element->AttributeValue("Name")),
                             .Place = static_cast<int>(options.size())};
        for (const MIXElement* value : element->Elements("Value"))
        {
            option.Values << Bounded(value->AttributeValue("Name"));
            // Adds one list per value, even when it has no texts, so that `Values[i]` and
            // `Texts[i]` belong together.
            QStringList& texts = option.Texts.emplace_back();
            for (const MIXElement* text : value->Elements("Text"))
                texts << text->Value;
        }
        options.push_back(std::move(option));
    }
    return options;
}

// An OwnCategory that is not blank wins, and Category is then not read. When both are blank, the
// package keeps its default category.
void ReadCategory(const MIXElement& root, Package& package)
{
    if (const QString own = Bounded(root.ElementValue("OwnCategory").trimmed()); !own.isEmpty())
    {
        package.OwnCategory = own;
        package.Category = Package::OwnCategoryId;
    }
    else if (const QString id = root.ElementValue("Category").trimmed(); !id.isEmpty())
    {
        package.Category = id;
    }
}
} // namespace

void ReadHead(const InfoDocument& document, Package& package)
{
    const MIXElement& root = document.Root();
    package.DocumentName = document.EntryName;
    package.Name = document.PackageName().value_or(Package::NoName);
    // A document without a name has received NoName above, so this refuses only a name that is
    // present but blank. The trimming is for the test; the stored name keeps its blanks.
    if (package.Name.trimmed().isEmpty())
        throw FormatError("The package name is empty");

    package.Author = Bounded(root.ElementValue("Author").trimmed());
    package.Description = Bounded(root.ElementValue("Description"), ShownText::LongestDescription);
    package.Header1 = Bounded(root.ElementValue("Header1"));
    package.Header2 = Bounded(root.ElementValue("Header2"));
    package.Header3 = Bounded(root.ElementValue("Header3"));
    package.HeaderPicture1 = root.ElementValue("HeaderPicture1");
    package.HeaderPicture2 = root.ElementValue("HeaderPicture2");
    package.HeaderPicture3 = root.ElementValue("HeaderPicture3");
    package.DefaultInclude = ReadFlag(root, "DefaultInclude");
    package.Plus18 = ReadFlag(root, "Plus18");
    package.IsScriptPackage = document.Kind == InfoKind::Script;
    package.OnlyOne = Names(Items(root, "OnlyOnes", "OnlyOne"));
    ReadCategory(root, package);
    if (const MIXElement* list = root.Element("Dependencies"))
        ReadDependencies(*list, package);
    // Options stays unset without the element, while an empty element gives an empty list.
    if (const MIXElement* list = root.Element("Options"))
        package.Options = std::make_shared<std::vector<PackageOption>>(ReadOptions(*list));
}

// OptionVal decides whether there is a condition at all; without it, OptionID and OptionValIndx
// are ignored. With OptionVal alone, the index is 0 and OptionID keeps the default of
// OptionCondition.
OptionCondition ReadCondition(const MIXElement& part)
{
    OptionCondition condition;
    if (const MIXAttribute* value = part.Attribute("OptionVal"))
    {
        condition.OptionVal = value->Value;
        condition.OptionID = part.AttributeValue("OptionID", condition.OptionID);
        condition.OptionValIndx = StringExtensions::ParseInt(part.AttributeValue("OptionValIndx", "0"));
    }
    return condition;
}

std::vector<MIXElement*> Items(const MIXElement& parent, QAnyStringView list, QAnyStringView item)
{
    // The pointers returned lead into the parent's tree and must not outlive it.
    const MIXElement* element = parent.Element(list);
    return element ? element->Elements(item) : std::vector<MIXElement*>();
}

// A blank element gives an empty name instead of being skipped, so the result has as many entries
// as `elements`.
QStringList Names(const std::vector<MIXElement*>& elements)
{
    QStringList names;
    for (const MIXElement* element : elements)
        names << element->Value.trimmed();
    return names;
}
} // namespace DocumentReading
