#include "engine/backends/headless/HeadlessPlatform.h"

namespace engine {

namespace {
constexpr int DEFAULT_FRAME_RATE = 60;
}

HeadlessPlatform::HeadlessPlatform(const PlatformOptions& options) {
    screen_.width = options.width > 0 ? options.width : 1136;
    screen_.height = options.height > 0 ? options.height : 640;
    screen_.dpi = 96.0f;
    screen_.safeArea = PixelRect{0, 0, screen_.width, screen_.height};
    screen_.kind = PlatformKind::Other;
    render_.recording = options.recordDraws;
}

void HeadlessPlatform::WaitForFrame(int targetFrameRate) {
    // The first frame starts at 0; each later one exactly one frame time after it.
    if (started_) time_ += 1.0 / (targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE);
    started_ = true;
}

FrameEvents HeadlessPlatform::PollEvents(InputState& input) {
    FrameEvents ev;
    for (const InputEvent& e : pending_) {
        if (e.type == InputEvent::Type::Background) {
            if (background_) continue;
            background_ = true;
            ev.wentToBackground = true;
        } else if (e.type == InputEvent::Type::Foreground) {
            if (!background_) continue;
            background_ = false;
            ev.resumed = true;
        }
        input.Push(e);
    }
    pending_.clear();
    ev.quit = quit_;
    return ev;
}

bool HeadlessPlatform::WaitWhileInBackground(InputState&) {
    // Nothing can bring a headless run back by itself: the next injected Foreground does, at
    // the next poll. Waiting here would hang the run.
    return !quit_;
}

RenderDevice& HeadlessPlatform::BeginRender() {
    render_.BeginFrame(screen_.width, screen_.height,
                       PixelRect{0, 0, screen_.width, screen_.height});
    return render_;
}

bool HeadlessPlatform::SaveScreenshot(const std::string&, std::string* error) {
    if (error) *error = "a headless run draws no picture; use --offscreen for screenshots";
    return false;
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
    urls_.push_back(url);
    return true;
}

std::unique_ptr<Platform> CreateHeadlessPlatform(const PlatformOptions& options) {
    return std::make_unique<HeadlessPlatform>(options);
}

} // namespace engine
