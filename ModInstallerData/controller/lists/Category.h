#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class Package;

/// One group of the package list.
struct Category
{
    QString ID;
    QString Name;
    /// Its position among the categories.
    int Index = 0;
    bool Collapsed = false;
};

/// The packages' own categories, then those of the main data file, then the one for packages that name none.
/// `collapsed` is by category ID. A faulty configured category is logged, and ends those of the main data file.
std::vector<Category> LoadCategories(const std::vector<std::shared_ptr<Package>>& packages,
                                     const QHash<QString, bool>& collapsed);
