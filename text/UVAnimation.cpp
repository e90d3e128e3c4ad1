/*
 * Plays a sprite sheet by writing the current cell's offset into a material. Start derives the
 * grid that CellOffset relies on, and Update counts real time and steps the frame.
 */
#include "text/UVAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UVAnimation) {
    SKY_FIELD(material);
    SKY_FIELD(speed);
    SKY_FIELD(offset);
    SKY_FIELD(frame);
    r.Validator([](const UVAnimation& a, std::vector<std::string>& problems) {
        if (!(a.offset.x > 0 && a.offset.x <= 1 && a.offset.y > 0 && a.offset.y <= 1))
            problems.push_back("offset: a cell must be a share of the texture in (0, 1]");
    });
}

void UVAnimation::Start() {
    // A cell larger than the texture (or none) still leaves one cell, so the modulo below never
    // divides by zero.
    cols = offset.x > 0 ? static_cast<int>(1.0f / offset.x) : 0;
    rows = offset.y > 0 ? static_cast<int>(1.0f / offset.y) : 0;
    if (cols < 1) cols = 1;
    if (rows < 1) rows = 1;
    frames = cols * rows;
    SetFrame(frame);
}

// With 4 columns and 2 rows of offset (0.25, 0.5), v = -1 wraps to cell 7, giving (0.75, 0.5).
// Before Start the grid is empty and the result is (0, 0).
engine::Vec2 UVAnimation::CellOffset(int v) const {
    if (frames <= 0 || cols <= 0) return {0, 0};
    int a = v % frames;
    if (a < 0) a += frames;
    return {static_cast<float>(a % cols) * offset.x, static_cast<float>(a / cols) * offset.y};
}

void UVAnimation::SetFrame(int v) {
    if (material) material->mainTextureOffset = CellOffset(v);
}

void UVAnimation::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    // The timer counts in frames, not seconds: at speed 4, 0.1 s adds 0.4.
    timer += (now - lastTime) * speed;
    lastTime = now;
    if (timer >= 1) {
        timer = 0;
        ++frame;
        SetFrame(frame);
    }
}

void UVAnimation::OnApplicationPause(bool paused) {
    // Moving lastTime up to now keeps the time away out of the next Update's difference.
    if (!paused) lastTime = engine::Time::realtimeSinceStartup();
}
