#include "engine/render/Texture.h"

#include "engine/data/DataFile.h"
#include "engine/data/Resources.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stb_image.h>
#include <stb_image_write.h>
#include <thread>

namespace engine {

// The compressed bytes of a deferred load and, once decoded, its pixels. Shared by the texture
// and the worker that decodes it; `state` and the results are guarded by `lock`.
struct PendingDecode {
    enum class State { Queued, Decoding, Done };
    std::string file, shownAs;
    std::string bytes;
    std::mutex lock;
    std::condition_variable done;
    State state = State::Queued;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::string error;
};

namespace {
uint8_t ToByte(float f) {
    return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

// stb hands images top row first; we keep bottom row first.
std::vector<uint8_t> FlipRows(const uint8_t* src, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[(h - 1 - y) * row], src + y * row, row);
    return out;
}
// Decodes into the pending record, with no lock held (the state says who decodes).
void DecodeInto(PendingDecode& p) {
    int w = 0, h = 0, n = 0;
    uint8_t* data = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(p.bytes.data()),
                                          static_cast<int>(p.bytes.size()), &w, &h, &n, 4);
    if (!data) {
        p.error = std::string("cannot decode image (") + stbi_failure_reason() + ")";
    } else {
        p.width = w;
        p.height = h;
        p.pixels = FlipRows(data, w, h);
        stbi_image_free(data);
    }
    std::string().swap(p.bytes);
}

// Worker threads that decode deferred loads in the order they were made. They hold a record
// only while decoding it: a texture dropped before its turn is skipped.
class DecodeAhead {
public:
    static DecodeAhead& Get() {
        static DecodeAhead pool;
        return pool;
    }
    std::atomic<bool> on{false};

    void Add(const std::shared_ptr<PendingDecode>& p) {
        std::lock_guard<std::mutex> guard(lock_);
        if (workers_.empty()) {
            // Beside the main thread, which keeps loading the scene; a few are plenty for the
            // art of one screen.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            for (unsigned i = 0; i < std::min(4u, cores - 1); ++i)
                workers_.emplace_back([this] { Work(); });
        }
        queue_.push_back(p);
        wake_.notify_one();
    }

    ~DecodeAhead() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (std::thread& t : workers_)
            t.join();
    }

private:
    void Work() {
        for (;;) {
            std::shared_ptr<PendingDecode> p;
            {
                std::unique_lock<std::mutex> guard(lock_);
                wake_.wait(guard, [&] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                p = queue_.front().lock();
                queue_.pop_front();
            }
            if (!p) continue;
            {
                std::lock_guard<std::mutex> guard(p->lock);
                if (p->state != PendingDecode::State::Queued) continue; // taken at first use
                p->state = PendingDecode::State::Decoding;
            }
            DecodeInto(*p);
            {
                std::lock_guard<std::mutex> guard(p->lock);
                p->state = PendingDecode::State::Done;
            }
            p->done.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<PendingDecode>> queue_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};
} // namespace

Texture::~Texture() = default;

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    pending_.reset(); // a deferred decode, if any, is overtaken
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        width_ = height_ = 0;
        pixels_.clear();
    } else {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (!valid()) return Color{0, 0, 0, 0}; // (valid() completes a deferred decode)
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, std::string* error) {
    // Read as a data file (a regular file, never a FIFO or device that could block), then decoded.
    std::string bytes, why;
    if (!DataFile::ReadRegular(file, bytes, why)) {
        if (error) *error = file + ": " + why;
        return nullptr;
    }
    auto tex = LoadMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
    if (!tex && error) *error = file + ": " + why;
    return tex;
}

std::shared_ptr<Texture> Texture::LoadMemory(const uint8_t* bytes, size_t size,
                                             std::string* error) {
    int w = 0, h = 0, n = 0;
    uint8_t* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = std::string("cannot decode image (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(w, h, FlipRows(data, w, h));
    stbi_image_free(data);
    return tex;
}

std::shared_ptr<Texture> Texture::LoadDeferred(const std::string& file, const std::string& shownAs,
                                               std::string* error) {
    auto p = std::make_shared<PendingDecode>();
    std::string why;
    if (!DataFile::ReadRegular(file, p->bytes, why)) {
        if (error) *error = file + ": " + why;
        return nullptr;
    }
    // The header says whether it is an image this decoder reads, and its size, without
    // decoding: what is no image at all is refused at load as before.
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const uint8_t*>(p->bytes.data()),
                               static_cast<int>(p->bytes.size()), &w, &h, &n)) {
        if (error) *error = file + ": cannot decode image (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    p->file = file;
    p->shownAs = shownAs;
    auto tex = std::make_shared<Texture>();
    tex->pending_ = p;
    if (DecodeAhead::Get().on) DecodeAhead::Get().Add(p);
    return tex;
}

void Texture::SetDecodeAhead(bool on) {
    DecodeAhead::Get().on = on;
}

void Texture::ResolvePending() const {
    const std::shared_ptr<PendingDecode> p = std::move(pending_);
    pending_.reset();
    {
        std::unique_lock<std::mutex> guard(p->lock);
        if (p->state == PendingDecode::State::Queued) {
            // Not begun by a worker (or none runs): decoded here, now.
            p->state = PendingDecode::State::Decoding;
            guard.unlock();
            DecodeInto(*p);
            guard.lock();
            p->state = PendingDecode::State::Done;
        } else {
            p->done.wait(guard, [&] { return p->state == PendingDecode::State::Done; });
        }
    }
    if (!p->error.empty()) {
        width_ = height_ = 0;
        pixels_.clear();
        Resources::ReportError({p->shownAs, "", p->file + ": " + p->error});
        return;
    }
    width_ = p->width;
    height_ = p->height;
    pixels_ = std::move(p->pixels);
}

std::shared_ptr<Texture> Texture::Solid(const Color& c) {
    return std::make_shared<Texture>(
        1, 1, std::vector<uint8_t>{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return false;
    std::vector<uint8_t> top = FlipRows(rgba.data(), width, height);
    return stbi_write_png(file.c_str(), width, height, 4, top.data(), width * 4) != 0;
}

} // namespace engine
