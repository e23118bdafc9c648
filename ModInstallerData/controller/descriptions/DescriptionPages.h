#pragma once

#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "ModInstallerData/controller/descriptions/DescriptionLook.h"
#include "ModInstallerData/controller/descriptions/DescriptionPictures.h"

#include <QColor>

struct Edition;

struct ThemeColors
{
    QColor Main;
    QColor Header;
    QColor Text;
};

/// Makes the pages of one edition's HTML view. Safe from any thread.
class DescriptionPages
{
public:
    DescriptionPages(const Edition& edition, const ThemeColors& theme, const QString& tempFolder);

    /// The different pictures that one page takes from its package; further ones are shown as missing.
    static constexpr int MostPictures = 256;

    /// The body for a BBCode text, after `htmlPrefix`: placeholders filled, and pictures taken out of `source`.
    /// Throws when that package cannot be read.
    QString Body(QString bbCode, const PackageLoadData* source = nullptr, const QString& htmlPrefix = {});

    /// The whole page, with the edition's style sheet.
    QString Page(const QString& body) const;

    const DescriptionLook& Look;
    /// As "#RRGGBB".
    const QString MainColor;
    const QString HeaderColor;
    const QString TextColor;

private:
    QString WithColors(QString text) const;
    QString WithPictures(const QString& body, const PackageLoadData* source);

    const Edition& edition;
    const BbCodeProcessor processor;
    DescriptionPictures pictures;
};
