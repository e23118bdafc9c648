#pragma once

#include <QString>

/// One group of the package list.
struct Category
{
    QString ID;
    QString Name;
    /// Its position among the categories.
    int Index = 0;
    bool Collapsed = false;
};
