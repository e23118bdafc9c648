#include "ModInstallerDataCore/platform/FolderEvents.h"

#include "ModInstallerDataCore/platform/Posix.h"

#include <QFile>
#include <QSocketNotifier>

#include <array>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

namespace Platform
{
namespace
{
/// The path without the separator that ends a folder's path.
NativePath WithoutTrailingSlash(const NativePath& path)
{
    const QString& text = path.Text();
    return text.size() > 1 && text.endsWith('/') ? NativePath(text.chopped(1)) : path;
}

/// A file in the folder reports its writes, and the folder what comes, goes and is renamed, and its own end.
constexpr quint32 FolderMask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                               IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
/// The folder above reports the entries that come and go, the folder's among them.
constexpr quint32 AboveMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
/// What tells that the watched folder is no longer what the path names.
constexpr quint32 FolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
} // namespace

FolderEvents::FolderEvents(const NativePath& path, std::function<void()> changed)
    : folder(WithoutTrailingSlash(path)), entryName(QFile::encodeName(folder.FileName())),
      descriptor(std::make_unique<Posix::Descriptor>(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))),
      changed(std::move(changed))
{
    if (!*descriptor)
        Posix::Fail("watch", path);
    folderWatch = WatchFolder();
    if (folderWatch < 0)
        Posix::Fail("watch", path);
    // Without the folder above, only the folder's own end is heard of.
    const NativePath above = folder.Folder();
    if (!above.IsEmpty())
        aboveWatch = ::inotify_add_watch(descriptor->Get(), Posix::Encoded(above), AboveMask);

    notifier = std::make_unique<QSocketNotifier>(descriptor->Get(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
        if (ReadEvents())
            this->changed();
    });
}

FolderEvents::~FolderEvents() = default;

int FolderEvents::WatchFolder() const
{
    // A link is followed, so that the watch is on the folder that it leads to.
    return ::inotify_add_watch(descriptor->Get(), Posix::Encoded(folder), FolderMask | IN_ONLYDIR);
}

bool FolderEvents::ReadEvents()
{
    bool change = false;
    bool moved = false;
    alignas(inotify_event) std::array<char, 16 << 10> events;
    for (ssize_t length; (length = ::read(descriptor->Get(), events.data(), events.size())) > 0;)
    {
        for (ssize_t at = 0; at < length;)
        {
            inotify_event event;
            std::memcpy(&event, events.data() + at, sizeof event);
            const char* name = events.data() + at + sizeof event;
            at += ssize_t(sizeof event + event.len);

            // Events were lost, which may have been any of these.
            if (event.mask & IN_Q_OVERFLOW)
                change = moved = true;
            else if (event.wd == aboveWatch)
                moved = moved || (event.len > 0 && entryName == name);
            else if (event.wd == folderWatch)
            {
                change = true;
                moved = moved || (event.mask & FolderGone) != 0;
            }
        }
    }
    if (!moved)
        return change;

    const int watch = WatchFolder();
    if (watch != folderWatch && folderWatch >= 0)
        ::inotify_rm_watch(descriptor->Get(), folderWatch);
    folderWatch = watch;
    return true;
}
} // namespace Platform
