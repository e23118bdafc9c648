#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace ModInstallerDataCore::Helpers
{
inline const QString ProgramName = QStringLiteral("Korvath Mod Installer");
inline const QString ProgramVersion = QStringLiteral("20240330-1400");
inline const QString ProgramCodename = QStringLiteral("Lighthouse");

/// The program folder (the parent of the executable's folder), with a trailing separator.
QString BaseDir();
/// For tools and tests, which work on a program folder that they do not lie in.
void UseProgramFolder(const QString& folder);
/// "bin\ModInstaller.bin" in the program folder.
QString MainDataFilePath();

/// Ends the process with a message when the installation is incomplete.
void VerifyStruct(bool skipMainDataFile);

/// The engine has no window, so the application supplies these.
struct DesktopHooks
{
    std::function<void(const QString& caption, const QString& text)> ShowError;
    std::function<void(const QString& address)> OpenAddress;
};
void SetDesktopHooks(DesktopHooks hooks);

/// Writes the text to standard error and shows it in a message box; returns when that is closed.
void ErrorMessage(const QString& text);
void OpenURL(const QString& address);

/// The float with these bits as plain decimal text of at most seven significant digits: "3DCCCCCD" gives "0.1".
QString DecimalFromHexString(const QString& hex);
/// The bytes of these pairs of digits, decoded as UTF-8.
QString FromHexString(const QString& hex);
/// The four bytes of a 32-bit number in the other order: "64000000" gives "00000064".
QString ReverseHexString(const QString& hex);

/// Forty random letters and digits that are not among `taken`.
QString RandomString(const QStringList& taken);
/// Replaces the first remaining occurrence of `find`, `times` times over.
QByteArray ReplaceBytes(QByteArray data, const QByteArray& find, const QByteArray& replacement, int times);
/// "1.5 MB", in the user's number format.
QString SizeSuffix(qint64 byteCount, int decimalPlaces);
} // namespace ModInstallerDataCore::Helpers
