// What another X client can do to a window, for the process tests:
//   x-window destroy ID   destroys it (XDestroyWindow), as a misbehaving client or a tool may;
//   x-window delete ID    asks it to close (WM_DELETE_WINDOW), as a window manager does.
// Exit status 0 when the request was sent.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "destroy") != 0 && std::strcmp(argv[1], "delete") != 0)) {
        std::fprintf(stderr, "usage: %s destroy|delete WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    if (std::strcmp(argv[1], "destroy") == 0) {
        XDestroyWindow(display, window);
    } else {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
