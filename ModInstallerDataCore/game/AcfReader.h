#pragma once

#include <QString>

#include <map>

/// A block of Steam's KeyValues text. Keys are as written in the file.
struct ACF_Struct
{
    std::map<QString, ACF_Struct> SubACF;
    std::map<QString, QString> SubItems;

    /// These throw a `FormatError` that names the missing key.
    const ACF_Struct& Block(const QString& key) const;
    const QString& Item(const QString& key) const;
};

/// Reads Steam's ".vdf" and ".acf" files. A value keeps its escapes: a path comes with its "\" doubled.
class AcfReader
{
public:
    /// Throws `IoError` when the file is missing.
    explicit AcfReader(QString path);

    /// These throw `FormatError`.
    ACF_Struct ACFFileToStruct() const;
    static ACF_Struct ACFFileToStruct(const QString& text);

private:
    QString path;
};
