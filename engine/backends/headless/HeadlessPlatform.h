#pragma once
// No window, no GL, no sound: the null render and audio devices, a clock that advances by
// exactly 1 / target frame rate per frame (1/60 s when no rate is set), and input that tests
// and tools inject. Runs repeat bit for bit.

#include "engine/backends/Platform.h"

#include <vector>

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const PlatformOptions& options);

    const ScreenInfo& screen() const override { return screen_; }
    double realTime() const override { return time_; }
    bool headless() const override { return true; }
    bool inBackground() const override { return background_; }
    bool fixedFrameTime() const override { return true; }

    void WaitForFrame(int targetFrameRate) override;
    FrameEvents PollEvents(InputState& input) override;
    bool WaitWhileInBackground(InputState& input) override;

    RenderDevice& BeginRender() override;
    const RenderDevice* renderDevice() const override { return &render_; }
    void Present() override {}
    bool SaveScreenshot(const std::string& file, std::string* error) override;

    AudioDevice& audio() override { return audio_; }
    bool OpenURL(const std::string& url) override;

    // Queued for the next poll. Background and Foreground events also drive the pause
    // notifications, as focus changes of a window would.
    void Inject(const InputEvent& e) { pending_.push_back(e); }
    void RequestQuit() { quit_ = true; }

    NullRenderDevice& nullRenderer() { return render_; }
    NullAudioDevice& nullAudio() { return audio_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    ScreenInfo screen_;
    double time_ = 0.0;
    bool started_ = false;
    bool background_ = false;
    bool quit_ = false;
    std::vector<InputEvent> pending_;
    NullRenderDevice render_;
    NullAudioDevice audio_;
    std::vector<std::string> urls_;
};

} // namespace engine
