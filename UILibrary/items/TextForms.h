#pragma once

#include <QObject>
#include <QQmlEngine>

/// The forms in which some themes write their captions: `text: TextForms.spaceText(button.text)`.
class TextForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // NOLINTBEGIN(readability-identifier-naming): QML takes a capital letter for the name of a type.
    /// Capitals one space apart, words three: "ab c" gives "A B   C".
    Q_INVOKABLE QString spaceText(const QString& text) const;
    /// Every word begins with a capital and goes on in small letters.
    Q_INVOKABLE QString capitalText(const QString& text) const;
    // NOLINTEND(readability-identifier-naming)
};
