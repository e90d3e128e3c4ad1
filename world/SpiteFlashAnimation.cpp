/*
 * Steps a sprite's texture window through a grid of frames. Start derives the grid from offset and
 * hides the sprite, Play shows it and zeroes timer, and FixedUpdate turns timer into a frame until
 * it passes time, then calls Stop. SetFrame relies on the counts from Start and does nothing
 * before them.
 */
#include "world/SpiteFlashAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(SpiteFlashAnimation) {
    SKY_FIELD(time);
    SKY_FIELD(offset);
    r.Method("Play", &SpiteFlashAnimation::Play);
    r.Method("Stop", &SpiteFlashAnimation::Stop);
    r.Validator([](const SpiteFlashAnimation& a, std::vector<std::string>& problems) {
        if (!a.sprite.get()) problems.push_back("sprite: the flash has no sprite to show");
        if (!(a.offset.x > 0 && a.offset.x <= 1 && a.offset.y > 0 && a.offset.y <= 1))
            problems.push_back("offset: a frame's size must lie in (0, 1] on both axes");
        if (!(a.time > 0)) problems.push_back("time: a flash must last longer than 0 s");
    });
}

void SpiteFlashAnimation::Start() {
    // A frame of no size would give an endless sheet: such a flash shows a single frame.
    cols = offset.x > 0 && offset.x <= 1 ? static_cast<int>(1 / offset.x) : 1;
    rows = offset.y > 0 && offset.y <= 1 ? static_cast<int>(1 / offset.y) : 1;
    // An offset of (0.25, 0.5) gives 4 columns, 2 rows and 8 frames.
    frames = cols * rows;
    Stop();
    SetFrame(0);
}

void SpiteFlashAnimation::SetFrame(int n) {
    Sprite* s = sprite.get();
    if (!s || frames <= 0) return;
    // The second modulo brings negative numbers into range: with 8 frames, -1 becomes 7.
    int f = ((n % frames) + frames) % frames;
    int column = f % cols;
    int rowFromTop = f / cols;
    // Rows are counted from the top but v runs upward, hence the flip. On a 4 by 2 sheet, frame 5
    // is column 1 of the lower row, with its window at (0.25, 0).
    s->UpdateUV({static_cast<float>(column) * offset.x,
                 offset.y * static_cast<float>(rows - rowFromTop - 1), offset.x, offset.y});
}

void SpiteFlashAnimation::Play() {
    playing = true;
    timer = 0;
    if (Sprite* s = sprite.get()) s->SetVisibility(true);
}

void SpiteFlashAnimation::Stop() {
    if (Sprite* s = sprite.get()) s->SetVisibility(false);
    playing = false;
}

void SpiteFlashAnimation::FixedUpdate() {
    if (!playing) return;
    if (timer > time) {
        Stop();
        return;
    }
    // Worked out before timer advances, so a play opens on frame 0. With 8 frames and a time of
    // 0.1, a timer of 0.06 gives 4.8, cut to frame 4.
    int frame = time > 0 ? static_cast<int>(timer / time * static_cast<float>(frames)) : 0;
    timer += engine::Time::deltaTime();
    SetFrame(frame);
}
