/*
 * Decides by an `flock` on a file in the runtime folder which process holds a name, and gives the
 * holder a datagram socket beside it. A process that gets null from `TryAcquire` can call
 * `AskHolderToShow`, which sends one byte there. The holder's event loop picks it up once
 * `OnShowRequested` has been called; until then it waits in the socket.
 */
#include "ModInstallerDataCore/platform/InstanceLock.h"

#include "ModInstallerDataCore/platform/Posix.h"
#include "ModInstallerDataCore/platform/System.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform
{
namespace
{
/// The socket on which a lock's holder listens.
class SocketAddress
{
public:
    // The address names this object's open descriptor, as in "/proc/self/fd/7/name.socket", so the
    // object must outlive the call that uses it.
    explicit SocketAddress(const QString& name)
        : folder(::open(Posix::Encoded(RuntimeFolder()), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
        // An address holds 107 bytes; through the open folder it fits however deep that lies.
        const QByteArray path = QString("/proc/self/fd/%1/%2.socket").arg(folder.Get()).arg(name).toUtf8();
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path, sizeof address.sun_path);
    }

    const char* Path() const { return address.sun_path; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }

private:
    Posix::Descriptor folder;
    sockaddr_un address = {};
};

// Non-blocking, so that asking a holder whose queue is full does not hang the sender.
int NewSocket()
{
    return ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}
} // namespace

// The notifier is declared last and so destroyed first, before the socket it watches closes.
struct InstanceLock::State
{
    explicit State(const QString& path) : Lock(::open(Posix::Encoded(path), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

    Posix::Descriptor Lock;
    Posix::Descriptor Socket{NewSocket()};
    std::unique_ptr<QSocketNotifier> Notifier;
};

InstanceLock::InstanceLock(std::unique_ptr<State> state) : state(std::move(state)) {}

InstanceLock::~InstanceLock() = default;

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const QString& name)
{
    const QString path = RuntimeFolder() + name + ".lock";
    auto state = std::make_unique<State>(path);
    if (!state->Lock)
        Posix::Fail("open", path);
    // The lock belongs to this opening of the file, so a second attempt within the same process
    // gets null too. The file stays behind afterwards; its presence means nothing.
    if (::flock(state->Lock.Get(), LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EWOULDBLOCK)
            return nullptr;
        Posix::Fail("lock", path);
    }

    // Without the socket the lock still does its job, so a failure here is let pass.
    const SocketAddress address(name);
    ::unlink(address.Path());
    // `bind` fails on a name that exists, hence the `unlink` of what a dead holder left. Both come
    // after the lock is won, or a live holder would lose its socket.
    std::ignore = ::bind(state->Socket.Get(), address.Get(), sizeof(sockaddr_un));
    return std::unique_ptr<InstanceLock>(new InstanceLock(std::move(state)));
}

// The result is not looked at: with no holder listening, the request is simply lost.
void InstanceLock::AskHolderToShow(const QString& name)
{
    const Posix::Descriptor socket(NewSocket());
    ::sendto(socket.Get(), "!", 1, MSG_NOSIGNAL, SocketAddress(name).Get(), sizeof(sockaddr_un));
}

void InstanceLock::OnShowRequested(std::function<void()> handler)
{
    const int socket = state->Socket.Get();
    state->Notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    QObject::connect(state->Notifier.get(), &QSocketNotifier::activated, [socket, handler = std::move(handler)] {
        // Takes one request per activation; any others still queued activate the notifier again.
        if (char request = 0; ::recv(socket, &request, 1, 0) > 0)
            handler();
    });
}
} // namespace Platform
