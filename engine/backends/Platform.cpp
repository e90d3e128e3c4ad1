#include "engine/backends/Platform.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect FitPicture(int runWidth, int runHeight, int fbWidth, int fbHeight) {
    if (runWidth <= 0 || runHeight <= 0 || fbWidth <= 0 || fbHeight <= 0)
        return PixelRect{0, 0, std::max(fbWidth, 0), std::max(fbHeight, 0)};
    double scale = std::min(static_cast<double>(fbWidth) / runWidth,
                            static_cast<double>(fbHeight) / runHeight);
    int w = std::min(fbWidth, static_cast<int>(std::lround(runWidth * scale)));
    int h = std::min(fbHeight, static_cast<int>(std::lround(runHeight * scale)));
    return PixelRect{(fbWidth - w) / 2, (fbHeight - h) / 2, w, h};
}

Vec2 WindowToRunPixels(Vec2 p, int windowWidth, int windowHeight, int drawableWidth,
                       int drawableHeight, const PixelRect& picture, int runWidth, int runHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || picture.width <= 0 || picture.height <= 0)
        return p;
    double dx = p.x * static_cast<double>(drawableWidth) / windowWidth;
    double dyTop = p.y * static_cast<double>(drawableHeight) / windowHeight;
    double dy = drawableHeight - dyTop;
    double rx = (dx - picture.x) * runWidth / picture.width;
    double ry = (dy - picture.y) * runHeight / picture.height;
    return Vec2(static_cast<float>(rx), static_cast<float>(ry));
}

} // namespace engine
