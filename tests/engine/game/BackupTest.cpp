#include "ModInstallerDataCore/game/Backup.h"

#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <fcntl.h>
#include <thread>

namespace
{
/// Makes a file longer each time something opens it, before that opening goes on: a game file that another program
/// writes to while it is being backed up, at the worst moment and every time.
class GrowsWhenOpened
{
public:
    explicit GrowsWhenOpened(const QString& path)
        : writer(::open(QFile::encodeName(path), O_WRONLY | O_APPEND | O_CLOEXEC)),
          notifications(::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE))
    {
        if (notifications < 0 ||
            ::fanotify_mark(notifications, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, QFile::encodeName(path)) != 0)
            return;
        listener = std::thread([this] { Listen(); });
    }

    ~GrowsWhenOpened()
    {
        if (listener.joinable())
        {
            ::eventfd_write(stop, 1);
            listener.join();
        }
        for (const int descriptor : {writer, notifications, stop})
            ::close(descriptor);
    }

    /// Watching opens needs the right to administer the system.
    bool Watches() const { return listener.joinable(); }

private:
    void Listen() const
    {
        pollfd sources[] = {{notifications, POLLIN, 0}, {stop, POLLIN, 0}};
        while (::poll(sources, 2, -1) >= 0 && !(sources[1].revents & POLLIN))
        {
            alignas(fanotify_event_metadata) char buffer[4096];
            const ssize_t length = ::read(notifications, buffer, sizeof buffer);
            auto* event = reinterpret_cast<const fanotify_event_metadata*>(buffer);
            for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left))
            {
                EXPECT_EQ(::write(writer, "+more", 5), 5);
                const fanotify_response allow = {event->fd, FAN_ALLOW};
                EXPECT_EQ(::write(notifications, &allow, sizeof allow), ssize_t(sizeof allow));
                ::close(event->fd);
            }
        }
    }

    const int writer;
    const int notifications;
    const int stop = ::eventfd(0, EFD_CLOEXEC);
    std::thread listener;
};
} // namespace

TEST(Backup, AFileThatChangesWhileItIsBackedUpCanBeRestored)
{
    const TestFolder folder;
    const QString path = folder.Write("bin/Game.exe", "original");
    {
        const GrowsWhenOpened growing(path);
        if (!growing.Watches())
            GTEST_SKIP() << "Opening files cannot be watched here";
        Backup::OfFile(path);
    }
    // The backup holds the file as it was when the backup read it, whatever came after.
    const QByteArray backedUp = folder.Read("bin/Game.exe");
    ASSERT_TRUE(backedUp.startsWith("original+more")) << backedUp.toStdString();
    EXPECT_EQ(Backup::Check(Backup::PathOf(path)).Length, backedUp.size());

    folder.Write("bin/Game.exe", "modded");
    Backup::RestoreFile(path);
    EXPECT_EQ(folder.Read("bin/Game.exe"), backedUp);
    EXPECT_FALSE(QFile::exists(Backup::PathOf(path)));
}
