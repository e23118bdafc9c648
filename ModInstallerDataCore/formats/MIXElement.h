#pragma once

#include <QString>

#include <memory>
#include <vector>

struct MIXAttribute
{
    QString Name;
    QString Value;
};

/// An element of a `MIXDocument`: attributes, then either a text or child elements.
/// A parent owns its children, and a pointer to one stays valid as long as the parent lives, even after `Remove`.
class MIXElement
{
public:
    explicit MIXElement(QString name, QString value = {}, std::vector<MIXAttribute> attributes = {});
    MIXElement(MIXElement&& other) noexcept;
    MIXElement& operator=(MIXElement&& other) noexcept;

    QString Name;
    /// Empty once the element has child elements.
    QString Value;
    MIXElement* Parent = nullptr;

    /// Appends a child and returns it.
    MIXElement& Add(MIXElement child);
    MIXElement& Add(QString name, QString value = {}, std::vector<MIXAttribute> attributes = {});
    void SetAttribute(const QString& name, QString value);

    /// The first child of that name, or null.
    MIXElement* Element(QAnyStringView name) const;
    std::vector<MIXElement*> Elements() const;
    std::vector<MIXElement*> Elements(QAnyStringView name) const;
    /// Every element below this one, depth first in document order.
    std::vector<MIXElement*> Descendants() const;
    /// Null when there is none.
    const MIXAttribute* Attribute(QAnyStringView name) const;
    const std::vector<MIXAttribute>& Attributes() const { return attributes; }

    QString ElementValue(QAnyStringView name, const QString& whenMissing = {}) const;
    QString AttributeValue(QAnyStringView name, const QString& whenMissing = {}) const;

    /// These throw a `FormatError` that names what is missing.
    MIXElement& RequiredElement(QAnyStringView name) const;
    QString RequiredAttribute(QAnyStringView name) const;

    /// Takes this element out of its parent: every query skips it from now on.
    void Remove();
    void ClearAllMIXElemets();

private:
    void CollectDescendants(std::vector<MIXElement*>& found) const;

    std::vector<MIXAttribute> attributes;
    std::vector<std::unique_ptr<MIXElement>> children;
    bool removed = false;
};

namespace ModInstallerDataCore::Extensions
{
void Remove(const std::vector<MIXElement*>& elements);
}
