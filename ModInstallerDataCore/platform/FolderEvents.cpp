#include "ModInstallerDataCore/platform/FolderEvents.h"

#include "ModInstallerDataCore/platform/Posix.h"

#include <QSocketNotifier>

#include <array>

#include <sys/inotify.h>
#include <unistd.h>

namespace Platform
{
FolderEvents::FolderEvents(const FilePath& folder, std::function<void()> changed)
    : descriptor(std::make_unique<Posix::Descriptor>(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))),
      changed(std::move(changed))
{
    if (!*descriptor)
        Posix::Fail("watch", folder);
    // A file in the folder reports its writes, and the folder what comes, goes and is renamed.
    constexpr quint32 Events = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                               IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
    if (::inotify_add_watch(descriptor->Get(), Posix::Encoded(folder), Events) < 0)
        Posix::Fail("watch", folder);

    notifier = std::make_unique<QSocketNotifier>(descriptor->Get(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
        // What the events say does not matter, only that there were some.
        std::array<char, 16 << 10> events;
        while (::read(descriptor->Get(), events.data(), events.size()) > 0)
            continue;
        this->changed();
    });
}

FolderEvents::~FolderEvents() = default;
} // namespace Platform
