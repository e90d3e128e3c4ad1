/*
 * Both answers come from Xlib, through the native handles SDL gives out, and only for a window on
 * the X11 driver. Elsewhere the answers are fixed, managed and size unknown, which leaves SDL's
 * own handling in charge.
 */
#include "engine/backends/sdl/WindowSystem.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {
bool WindowInfo(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL checks this version before it fills in the rest, so it has to be stamped first.
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
}
} // namespace

bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!WindowInfo(window, info)) return true; // unknown: leave full screen to SDL
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        // A compliant window manager names its check window on the root window.
        Display* display = info.info.x11.display;
        // True means "only if it exists": when nobody has ever interned the name, the result is
        // None.
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // A missing property still returns Success, with type None and count 0, so the type and
        // count are tested too.
        const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                           XA_WINDOW, &type, &format, &count, &after, &data);
        if (data) XFree(data);
        return got == Success && type == XA_WINDOW && count == 1;
    }
#endif
    return true;
}

bool RealWindowSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    if (!WindowInfo(window, info)) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        ::Window root = 0;
        int x = 0, y = 0;
        unsigned int w = 0, h = 0, border = 0, depth = 0;
        // On failure width and height keep the caller's values.
        if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h,
                          &border, &depth) ||
            w == 0 || h == 0)
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
#endif
    return false;
}

} // namespace engine
