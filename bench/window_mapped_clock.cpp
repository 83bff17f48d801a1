// Waits for a top-level window of the given title to be mapped and prints the wall-clock time at
// which the X server told us so, in microseconds since the epoch, then the window's id. It starts
// listening before it prints "ready", so a program started after that line cannot map its window
// unseen. Polling with xdotool or xwininfo would add up to its own sleep interval to every figure.
//
// Usage: window-mapped-clock TITLE [TIMEOUT-SECONDS]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Qt sets both the UTF-8 _NET_WM_NAME and the legacy WM_NAME; either will do.
std::string titleOf(Display* display, Window window)
{
    XTextProperty property{};
    std::string title;
    if (XGetWMName(display, window, &property) != 0 && property.value != nullptr) {
        title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return title;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s TITLE [TIMEOUT-SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int timeoutMs = argc == 3 ? std::atoi(argv[2]) * 1000 : 30000;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    // With no window manager the program's top-level window is a child of the root, so mapping
    // it reaches us as a MapNotify on the root's substructure.
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    const long long deadline = nowMicroseconds() + 1000LL * timeoutMs;
    pollfd connection{XConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const long long mappedAt = nowMicroseconds();
            if (titleOf(display, event.xmap.window) == wanted) {
                std::printf("%lld 0x%lx\n", mappedAt, event.xmap.window);
                XCloseDisplay(display);
                return 0;
            }
        }
        const long long left = deadline - nowMicroseconds();
        if (left <= 0)
            break;
        poll(&connection, 1, static_cast<int>(left / 1000) + 1);
    }
    std::fprintf(stderr, "no window titled \"%s\" was mapped\n", wanted.c_str());
    XCloseDisplay(display);
    return 1;
}
