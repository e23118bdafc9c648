#pragma once

#include <QStringList>

/// The texts that pass the time in the loading dialog.
class LoadingTexts
{
public:
    /// The edition's texts in the main data file. A faulty section throws.
    static LoadingTexts Load(const QString& editionCode);

    explicit LoadingTexts(QStringList texts = {}) : texts(std::move(texts)) {}

    /// A text at random, none twice before all have had their turn; `current` when there is none.
    QString Select(const QString& current);

private:
    QStringList texts;
    QStringList unshown;
};
