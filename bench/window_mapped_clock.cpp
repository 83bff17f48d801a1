// Waits for a top-level window of the given title to be mapped and prints the wall-clock time at
// which the X server told us so, in microseconds since the epoch, then the window's id; then,
// on a line of its own, the time at which the window's first picture reached the server (its
// first damage), or "-" where the server cannot tell. It starts listening before it prints
// "ready", so a program started after that line cannot map or paint its window unseen. Polling
// with xdotool or xwininfo would add up to its own sleep interval to every figure.
//
// Usage: window-mapped-clock TITLE [TIMEOUT-SECONDS]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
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
    // With no window manager the program's top-level window is a child of the root, so its
    // creation and its mapping reach us as CreateNotify and MapNotify on the root's substructure.
    // Damage is watched from creation on, since a program may paint the moment it is mapped.
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);
    int damageEvents = 0;
    int damageErrors = 0;
    const bool damage = XDamageQueryExtension(display, &damageEvents, &damageErrors) != 0;
    // A window may be gone before we watch it; that is no error of ours.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<Window, Damage> watched;
    Window target = 0;
    const long long deadline = nowMicroseconds() + 1000LL * timeoutMs;
    pollfd connection{XConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            const long long at = nowMicroseconds();
            if (event.type == CreateNotify && damage) {
                watched[event.xcreatewindow.window] =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && target == 0 && titleOf(display, event.xmap.window) == wanted) {
                target = event.xmap.window;
                std::printf("%lld 0x%lx\n", at, target);
                std::fflush(stdout);
                if (!damage || watched.count(target) == 0) {
                    std::printf("-\n");
                    XCloseDisplay(display);
                    return 0;
                }
            } else if (damage && event.type == damageEvents + XDamageNotify) {
                const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (target != 0 && notice.drawable == target) {
                    std::printf("%lld\n", at);
                    XCloseDisplay(display);
                    return 0;
                }
                // Damage before the map is not a picture anyone saw; listen for the next.
                XDamageSubtract(display, notice.damage, None, None);
            }
        }
        const long long left = deadline - nowMicroseconds();
        if (left <= 0)
            break;
        poll(&connection, 1, static_cast<int>(left / 1000) + 1);
    }
    std::fprintf(stderr, target == 0 ? "no window titled \"%s\" was mapped\n" : "the window \"%s\" was never painted\n",
                 wanted.c_str());
    XCloseDisplay(display);
    return 1;
}
