#include "UILibrary/RendererChoice.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <utility>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// After Qt's headers: Xlib's macros (None, Bool, Status) would break them.
#include <GL/glx.h>

namespace
{
/// The process that finds the answer out, and the end of the pipe where it writes it.
struct Probe
{
    pid_t Process = -1;
    int Answer = -1;
    /// The X display that it asks.
    QByteArray Display;
} probe;

bool RendererNamed()
{
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

bool GlxIntegration()
{
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    return integration.isEmpty() || integration == "xcb_glx";
}

/// Mesa's and other rasterisers that run on the processor name themselves so.
bool NamesASoftwareRasteriser(const char* renderer)
{
    static const std::array names = {"llvmpipe", "softpipe", "software rasterizer", "swiftshader"};
    const QByteArray name = QByteArray(renderer).toLower();
    return std::ranges::any_of(names, [&](const char* part) { return name.contains(part); });
}

bool HasExtension(::Display* display, const char* name)
{
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    return XQueryExtension(display, name, &opcode, &eventBase, &errorBase);
}

/// Whether the X server hands its clients a graphics device to draw on. Mesa then loads that device's driver, unless
/// told to draw in software; where there is none, as under Xvfb, it draws on the processor.
bool OffersDevice(::Display* display)
{
    return !qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE") &&
           (HasExtension(display, "DRI3") || HasExtension(display, "DRI2"));
}

/// Whether OpenGL contexts on the display are drawn by the processor; false where the driver makes none.
bool DrawnOnTheProcessor(const char* displayName)
{
    // A request that fails makes the call that sent it fail, rather than ending the process.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    ::Display* display = XOpenDisplay(displayName);
    // Asking the server is quick; a context loads the driver, which takes tens of milliseconds, and more on a busy
    // machine. Only a driver that is not Mesa's makes contexts without a device from the server: NVIDIA's says so.
    if (!display || OffersDevice(display))
        return false;
    if (!HasExtension(display, "NV-GLX"))
        return true;
    int errorBase = 0;
    int eventBase = 0;
    int count = 0;
    const int configAttributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    GLXFBConfig* configs = glXQueryExtension(display, &errorBase, &eventBase)
                               ? glXChooseFBConfig(display, DefaultScreen(display), configAttributes, &count)
                               : nullptr;
    if (!configs || count == 0)
        return false;
    const int bufferAttributes[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    const GLXPbuffer buffer = glXCreatePbuffer(display, configs[0], bufferAttributes);
    const GLXContext context = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    if (!buffer || !context || !glXMakeContextCurrent(display, buffer, buffer, context))
        return false;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The process ends at once, and the server frees what it made.
    return renderer && NamesASoftwareRasteriser(renderer);
}

/// The display that Qt's connection is to: a command line may name another than the environment.
QByteArray QtDisplay()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->display() ? QByteArray(DisplayString(x11->display())) : QByteArray();
}
} // namespace

void Ui::StartChoosingRenderer()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    if (probe.Process > 0 || RendererNamed() || !GlxIntegration() || display.isEmpty() ||
        !(platform.isEmpty() || platform.startsWith("xcb")))
        return;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    const pid_t process = fork();
    if (process == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const char answer = DrawnOnTheProcessor(display.constData()) ? '1' : '0';
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &answer, 1);
        _exit(0);
    }
    close(pipeEnds[1]);
    if (process < 0)
    {
        close(pipeEnds[0]);
        return;
    }
    probe = {.Process = process, .Answer = pipeEnds[0], .Display = display};
}

void Ui::ChooseRenderer()
{
    // Long enough for a driver that loads slowly; a probe that takes longer has met a fault, and Qt's choice stays.
    constexpr int LongestWaitMs = 200;
    if (probe.Process <= 0)
        return;
    const Probe ended = std::exchange(probe, {});
    char answer = '0';
    if (!RendererNamed() && QGuiApplication::platformName() == u"xcb" && GlxIntegration() &&
        QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL && QtDisplay() == ended.Display)
    {
        pollfd readable = {.fd = ended.Answer, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, LongestWaitMs) != 1 || read(ended.Answer, &answer, 1) != 1)
            answer = '0';
    }
    close(ended.Answer);
    kill(ended.Process, SIGKILL);
    waitpid(ended.Process, nullptr, 0);
    if (answer == '1')
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
