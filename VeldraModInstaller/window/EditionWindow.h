#pragma once

#include "ModInstallerData/controller/texts/TextIds.h"
#include "ModInstallerDataCore/formats/GameType.h"

#include <QList>
#include <QString>
#include <QUrl>

/// How the behaviour of one edition's window differs from the others'. Its look is in its own folder.
struct EditionWindow
{
    static const EditionWindow& Of(GameType game);

    GameType Game;
    QString IconName;
    Text Header;
    bool UpperCaseHeader = false;
    bool LowerCaseDialogTitles = false;
    /// KV2 and KV3 have none; there Enter only confirms a dialog that asks for a text.
    bool HasShortcuts = true;
    /// The dialog's OK button shows Enter's key cap, so that Enter presses it as Space does.
    bool EnterConfirms = false;
    int ProgressRingRadius = 60;
    /// The style class of the title and the drop hint in Simplified Chinese, for a title font that needs one.
    QString ChineseHeaderClass = {};

    /// The keys that press the OK button of a dialog, the one that its user is told of first. While a text box takes
    /// the keys Space types, so a dialog that asks for a text takes Enter in every edition.
    QList<Qt::Key> ConfirmKeys(bool asksText, bool typing) const;
    QUrl Layout() const;
    QString IconPath() const;
};
