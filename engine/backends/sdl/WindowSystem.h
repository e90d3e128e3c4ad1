#pragma once
// What SDL does not tell about the window system under a window: whether anything manages it,
// and the size it really has.

#include <SDL.h>

namespace engine {

// Whether a window manager runs: it honours full-screen requests. A bare X server (a virtual
// one, a kiosk) has none; there a full-screen request changes only SDL's own idea of the size,
// and the window has to be moved and resized by hand. Wayland always has a compositor.
bool HasWindowManager(SDL_Window* window);

// The window's size as the window system has it, in window units. False where it cannot be
// asked; SDL's idea of the size is all there is then.
bool RealWindowSize(SDL_Window* window, int& width, int& height);

} // namespace engine
