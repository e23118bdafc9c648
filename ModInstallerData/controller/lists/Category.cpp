/*
 * Builds the category list in a fixed order: the packages' own categories, then configured ones,
 * then the default. A name that both a package and the configuration use becomes one entry, which
 * keeps its place but takes the configured ID. Collapsed states are looked up by ID in the hash
 * that the caller passes in.
 */
#include "ModInstallerData/controller/lists/Category.h"

#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerData/controller/texts/MainDataFile.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/packages/model/Package.h"

#include <algorithm>

namespace
{
constexpr int FirstOwnId = 100000;
const QString AlwaysCollapsedId = QStringLiteral("99");

class CategoryList
{
public:
    explicit CategoryList(const QHash<QString, bool>& collapsed) : collapsed(collapsed) {}

    void AddOwn(const QString& name)
    {
        if (Find(name))
            return;
        // The list's size makes the ID unique, as own categories are added before the others: the
        // first gets "100000", the third "100002". A repeated name has already returned above.
        Add(QString::number(FirstOwnId + Categories.size()), name);
        Logging::Write("Added own category: " + name);
    }

    void AddConfigured(const QString& id, const QString& name)
    {
        Category* own = Find(name);
        if (!own)
        {
            Add(id, name);
            return;
        }
        // It is saved under the configured ID, so that is where its state is found.
        own->ID = id;
        // Without a saved state for the configured ID, the entry keeps the one found under its
        // former ID.
        own->Collapsed = collapsed.value(id, own->Collapsed);
        Logging::Write("Category " + name + " was joined with OwnCategory.");
    }

    void Add(const QString& id, const QString& name)
    {
        const int index = static_cast<int>(Categories.size());
        // The index is the position in the list, which holds because entries are only ever
        // appended.
        Categories.push_back({id, name, index, id == AlwaysCollapsedId || collapsed.value(id)});
    }

    std::vector<Category> Categories;

private:
    Category* Find(const QString& name)
    {
        const auto found = std::ranges::find(Categories, name, &Category::Name);
        return found == Categories.end() ? nullptr : &*found;
    }

    // Held by reference, so the hash must outlive the list; here both last until `LoadCategories`
    // returns.
    const QHash<QString, bool>& collapsed;
};

void AddConfiguredCategories(CategoryList& list)
{
    // An exception ends the loop at that category. Those added before it stay, and the caller
    // still adds the default one.
    try
    {
        if (const std::optional<MIXElement> section = MainDataFile::GetConfig("Categories"))
        {
            for (const MIXElement* category : section->Elements("category"))
                list.AddConfigured(category->RequiredAttribute("id"), MainDataFile::TextOf(*category, "stringID"));
        }
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error when loading categories!");
    }
}
} // namespace

std::vector<Category> LoadCategories(const PackageList& packages, const QHash<QString, bool>& collapsed)
{
    Logging::Write("Loading categories...");
    CategoryList list(collapsed);
    for (const auto& package : packages)
    {
        if (package->OwnCategory)
            list.AddOwn(*package->OwnCategory);
    }
    AddConfiguredCategories(list);
    list.Add(Package::NoCategory, Languages::GetString(Text::DefaultCategory));
    Logging::Write("Loading categories completed.");
    // A member is not moved out by a plain `return`, so the explicit move avoids copying the
    // vector.
    return std::move(list.Categories);
}
