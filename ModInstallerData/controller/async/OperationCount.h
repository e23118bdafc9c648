#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

/// Counts operations that may overlap and end in any order, and tells when the last one has ended.
class OperationCount : public QObject
{
    Q_OBJECT

public:
    /// Counts one more operation while the result lives.
    [[nodiscard]] std::shared_ptr<void> Hold();
    bool IsZero() const { return count == 0; }
    /// Completes once no operation is counted: at once when none is.
    QCoro::Task<> AwaitZero();

Q_SIGNALS:
    void Ended();

private:
    int count = 0;
};
