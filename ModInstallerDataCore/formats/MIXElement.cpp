/*
 * Builds, queries and prunes a tree of named elements. Removal sets a flag and leaves the object
 * in its parent's list, so the lookups go through Element or Elements, which pass over flagged
 * children. The optional lookups return null or a fallback, and the Required ones build on them
 * and throw instead.
 */
#include "ModInstallerDataCore/formats/MIXElement.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

MIXElement::MIXElement(QString name, QString value, std::vector<MIXAttribute> attributes)
    : Name(std::move(name)), Value(std::move(value)), attributes(std::move(attributes))
{
}

MIXElement::MIXElement(MIXElement&& other) noexcept
{
    *this = std::move(other);
}

// Children hold the address of their parent, so after the list has moved, each live child is
// pointed at this object; without that, Parent would still name the source. Removed children keep
// their null Parent. This element's own Parent and removed flag are left as they are, since they
// describe its place in a tree and not its content.
MIXElement& MIXElement::operator=(MIXElement&& other) noexcept
{
    Name = std::move(other.Name);
    Value = std::move(other.Value);
    attributes = std::move(other.attributes);
    children = std::move(other.children);
    for (const auto& child : children)
    {
        if (!child->removed)
            child->Parent = this;
    }
    return *this;
}

MIXElement& MIXElement::Add(MIXElement child)
{
    // An element holds either text or children, so the first child drops the text.
    Value.clear();
    // The list holds pointers, so growing it moves no element and references returned by earlier
    // calls stay valid.
    MIXElement& added = *children.emplace_back(std::make_unique<MIXElement>(std::move(child)));
    added.Parent = this;
    return added;
}

MIXElement& MIXElement::Add(QString name, QString value, std::vector<MIXAttribute> attributes)
{
    return Add(MIXElement(std::move(name), std::move(value), std::move(attributes)));
}

// An existing attribute keeps its place in the order and gets the new value; a new name goes to
// the end.
void MIXElement::SetAttribute(const QString& name, QString value)
{
    const auto existing = std::ranges::find(attributes, name, &MIXAttribute::Name);
    if (existing == attributes.end())
        attributes.push_back({name, std::move(value)});
    else
        existing->Value = std::move(value);
}

MIXElement* MIXElement::Element(QAnyStringView name) const
{
    const auto found =
        std::ranges::find_if(children, [&](const auto& child) { return !child->removed && child->Name == name; });
    return found == children.end() ? nullptr : found->get();
}

std::vector<MIXElement*> MIXElement::Elements() const
{
    std::vector<MIXElement*> found;
    for (const auto& child : children)
    {
        if (!child->removed)
            found.push_back(child.get());
    }
    return found;
}

std::vector<MIXElement*> MIXElement::Elements(QAnyStringView name) const
{
    std::vector<MIXElement*> found = Elements();
    std::erase_if(found, [&](const MIXElement* child) { return child->Name != name; });
    return found;
}

std::vector<MIXElement*> MIXElement::Descendants() const
{
    std::vector<MIXElement*> found;
    CollectDescendants(found);
    return found;
}

// A child is listed before its own descendants: for a with child b, followed by sibling c, the
// result is a, b, c.
void MIXElement::CollectDescendants(std::vector<MIXElement*>& found) const
{
    for (MIXElement* child : Elements())
    {
        found.push_back(child);
        child->CollectDescendants(found);
    }
}

const MIXAttribute* MIXElement::Attribute(QAnyStringView name) const
{
    const auto found = std::ranges::find_if(attributes, [&](const auto& attribute) { return attribute.Name == name; });
    // This points into the attribute vector, so adding an attribute or removing the element can
    // leave it dangling.
    return found == attributes.end() ? nullptr : &*found;
}

QString MIXElement::ElementValue(QAnyStringView name, const QString& whenMissing) const
{
    const MIXElement* element = Element(name);
    return element ? element->Value : whenMissing;
}

QString MIXElement::AttributeValue(QAnyStringView name, const QString& whenMissing) const
{
    const MIXAttribute* attribute = Attribute(name);
    return attribute ? attribute->Value : whenMissing;
}

MIXElement& MIXElement::RequiredElement(QAnyStringView name) const
{
    MIXElement* element = Element(name);
    if (!element)
        throw FormatError(QString("<%1> lacks the element <%2>").arg(Name, name.toString()));
    return *element;
}

QString MIXElement::RequiredAttribute(QAnyStringView name) const
{
    const MIXAttribute* attribute = Attribute(name);
    if (!attribute)
        throw FormatError(QString("<%1> lacks the attribute %2").arg(Name, name.toString()));
    return attribute->Value;
}

// The whole subtree is flagged, deepest elements first, so a pointer kept to a descendant also
// sees an element without name, parent or attributes.
void MIXElement::Remove()
{
    ClearAllMIXElemets();
    removed = true;
    Name.clear();
    Parent = nullptr;
    attributes.clear();
}

void MIXElement::ClearAllMIXElemets()
{
    ModInstallerDataCore::Extensions::Remove(Elements());
}

void ModInstallerDataCore::Extensions::Remove(const std::vector<MIXElement*>& elements)
{
    // Works on a list of pointers taken beforehand, none of which may be null.
    std::ranges::for_each(elements, &MIXElement::Remove);
}
