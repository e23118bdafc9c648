#pragma once

#include <QString>

#include <vector>

struct WikiPage
{
    /// The pages of the main data file, in the order in which they are listed. A faulty section throws.
    static std::vector<WikiPage> LoadAll();

    int Id = 0;
    QString Title;
    /// With the title as its header.
    QString BbCode;
};
