#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

/// One attempt to send the crashed run's log to the installation's report server, in the background.
/// Gives the report's number, or none after a failure, which is logged. Needs no controller and no language.
QCoro::Task<std::optional<QString>> SendCrashReport(QString logFilePath);
