/*
 * Ties the count to the deleter of a null shared pointer, which runs when its last copy goes.
 */
#include "ModInstallerData/controller/async/OperationCount.h"

#include <QCoro/QCoroSignal>

std::shared_ptr<void> OperationCount::Hold()
{
    ++count;
    return std::shared_ptr<void>(nullptr, [this](void*) {
        if (--count == 0)
            Q_EMIT Ended();
    });
}

QCoro::Task<> OperationCount::AwaitZero()
{
    // A new hold may come before this resumes, so the count is looked at again.
    while (count > 0)
        co_await qCoro(this, &OperationCount::Ended);
}
