#pragma once

#include "tests/window/mainroad/MainRoadTest.h"

#include <QMimeData>

/// The steps that the tests of the package library share.
class LibraryTest : public MainRoadTest
{
protected:
    /// Drags the files over the window. True when it would take them.
    bool Drag(const QStringList& paths);
    /// Drags the files over the window and lets go.
    void Drop(const QStringList& paths);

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

private:
    QMimeData dragged;
};
