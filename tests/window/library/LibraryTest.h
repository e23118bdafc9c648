#pragma once

#include "tests/window/mainroad/MainRoadTest.h"

/// The steps that the tests of the package library share.
class LibraryTest : public MainRoadTest
{
protected:
    void AltClick(const QString& caption) const;
    /// Waits for a dialog of unpacking, clicks this button and returns the text.
    QString AnswerUnpacking(const QString& button = "button_ok") const;

    /// Waits until the list reads like this, as by `Listed`, and the window is idle.
    void AwaitList(const QString& listed);
    /// Installs the selection.
    void Install();

    QString PutIntoFolder(const QString& fileName, const QByteArray& bytes) const;
    QStringList PackageFiles() const;

    TestFolder Downloads;
};
