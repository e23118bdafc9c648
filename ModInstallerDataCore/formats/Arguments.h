#pragma once

#include <QStringList>

#include <optional>
#include <vector>

/// The parsed command line: switches and paths by their lower-cased name, in the order given.
class Arguments
{
public:
    struct Entry
    {
        QString Key;
        QString Value;
    };

    explicit Arguments(const QStringList& arguments = {});

    /// "true" for a bare switch or a path; none when absent.
    std::optional<QString> operator[](const QString& name) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
