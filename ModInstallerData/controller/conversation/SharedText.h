#pragma once

#include <QString>

#include <mutex>

/// A text that one thread writes while another reads it.
class SharedText
{
public:
    QString Get() const
    {
        const std::scoped_lock lock(mutex);
        return text;
    }

    void Set(const QString& value)
    {
        const std::scoped_lock lock(mutex);
        text = value;
    }

private:
    mutable std::mutex mutex;
    QString text;
};
