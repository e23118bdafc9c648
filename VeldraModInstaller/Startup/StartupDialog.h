#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <vector>

class LayoutWindow;

/// The start-up window's modal dialog.
class StartupDialog
{
public:
    struct Button
    {
        QString Caption;
        /// Started once the dialog has closed through this button. May be empty.
        std::function<QCoro::Task<>()> Action = {};
    };

    enum class Extra
    {
        None,
        Spinner,
        FtpForm
    };

    explicit StartupDialog(LayoutWindow& window);

    /// Up to three buttons, from right to left. Returns at once.
    void ShowDialog(const QString& title, const QString& text, std::vector<Button> buttons, Extra extra = Extra::None);
    /// Completes when the dialog has faded out. Its buttons take no click from the start.
    QCoro::Task<> Close();

private:
    QCoro::Task<> ButtonDialog_Click(size_t index);

    LayoutWindow& window;
    std::vector<Button> shownButtons;
};
