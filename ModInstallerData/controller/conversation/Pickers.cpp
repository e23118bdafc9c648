/*
 * Shows Qt's file dialog without blocking the event loop, and gives the chosen path, or an empty
 * string when the user cancels. The public functions differ only in the file mode that they hand
 * to Pick, which derives from it whether to open or save and whether to show folders only.
 */
#include "ModInstallerData/controller/conversation/Pickers.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QWindow>

namespace
{
QCoro::Task<QString> Pick(QWindow* parent, Pickers::Request request, QFileDialog::FileMode mode)
{
    // A widget cannot be the child of a window, so its life is tied to the window's by hand.
    auto* dialog = new QFileDialog(nullptr, request.Title);
    // The dialog is also the context of this connection, so once it has been deleted, the window's
    // end does not delete it again.
    QObject::connect(parent, &QObject::destroyed, dialog, [dialog] { delete dialog; });

    dialog->setFileMode(mode);
    dialog->setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    dialog->setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Wine prefixes and Steam's libraries lie in hidden folders.
    dialog->setFilter(dialog->filter() | QDir::Hidden);
    if (!request.Pattern.isEmpty())
        dialog->setNameFilter(QStringLiteral("%1 (%2)").arg(request.TypeName, request.Pattern));
    if (!request.StartFolder.isEmpty() && Platform::FolderExists(request.StartFolder))
        dialog->setDirectory(Platform::DiskPath(request.StartFolder).Text());
    dialog->selectFile(request.SuggestedName);

    dialog->setWindowModality(Qt::ApplicationModal);
    // Makes Qt create the native window. Before that, windowHandle gives null and there is nothing
    // to set the transient parent on.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(parent);
    dialog->show();

    const int result = co_await qCoro(dialog, &QDialog::finished);
    // The dialog's own signal has resumed this coroutine, so it must not be deleted on the spot.
    // It lives until control is back in the event loop, and its selection can still be read below.
    dialog->deleteLater();
    co_return result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}
} // namespace

QCoro::Task<QString> Pickers::OpenFile(QWindow* parent, const Request& request)
{
    return Pick(parent, request, QFileDialog::ExistingFile);
}

QCoro::Task<QString> Pickers::SaveFile(QWindow* parent, const Request& request)
{
    return Pick(parent, request, QFileDialog::AnyFile);
}

QCoro::Task<QString> Pickers::ChooseFolder(QWindow* parent, const Request& request)
{
    return Pick(parent, request, QFileDialog::Directory);
}
