#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

class QWindow;

/// The desktop's file dialogs, modal to `parent`. Each gives the chosen path, or an empty one when the user declines.
namespace Pickers
{
struct Request
{
    QString Title;
    /// A stored path. Ignored when there is no such folder.
    QString StartFolder;
    /// The one kind of file on offer: its caption, and a pattern such as "*.k3p".
    QString TypeName;
    QString Pattern;
    /// For saving: the name to suggest. A name is given back as it was typed, with no ending added.
    QString SuggestedName;
};

QCoro::Task<QString> OpenFile(QWindow* parent, const Request& request);
QCoro::Task<QString> SaveFile(QWindow* parent, const Request& request);
QCoro::Task<QString> ChooseFolder(QWindow* parent, const Request& request);
} // namespace Pickers
