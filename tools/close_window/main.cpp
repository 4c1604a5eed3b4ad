// Asks a window to close as a window manager does for its close button: with a WM_DELETE_WINDOW message. The window
// checks run where no window manager is.
//
//     close_window WINDOW
//
// WINDOW is the window's id, in decimal or as 0x... hex. Exits 0 once the request has been sent.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: close_window WINDOW\n", stderr);
        return 2;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "close_window: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("close_window: cannot open the display\n", stderr);
        return 1;
    }

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display.get(), window, False, NoEventMask, &request)) {
        std::fputs("close_window: the request could not be sent\n", stderr);
        return 1;
    }
    XSync(display.get(), False);
    return 0;
}
