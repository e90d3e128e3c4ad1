#include "engine/render/MeshLoader.h"

#include "engine/core/FieldCodecs.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataReadContext.h"
#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::json;

struct MeshFile {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors; // three or four components each, in 0..1
    std::vector<int> triangles;
    static void Reflect(StructReflector<MeshFile>& r) {
        SKY_FIELD(vertices);
        SKY_FIELD(uv);
        SKY_FIELD(colors);
        SKY_FIELD(triangles);
    }
};

const bool registered = [] {
    Resources::RegisterAssetLoader(".mesh",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!asset_file::Wants(type, typeid(Mesh))) return nullptr;
                                       std::string text;
                                       if (!DataFile::ReadRegular(file, text, error))
                                           return nullptr;
                                       return MeshFromText(text, error);
                                   });
    return true;
}();

// Reads a mesh file written as plain JSON lists of numbers straight into a MeshFile, giving
// each number the value the JSON tree and the field codecs would: an integer literal goes
// through int64 (so "-0" is +0, as the tree stores it), any other number is the double nearest
// its text, then rounded to float. It refuses (returns false) on anything it does not fully
// understand: an escape, another key or a repeated one, a value out of a field's
// range, a colour component outside 0..1. The caller then takes the general path, whose
// messages name the place.
class QuickMeshReader {
public:
    explicit QuickMeshReader(const std::string& text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    bool Read(MeshFile& f) {
        bool seen[4] = {false, false, false, false};
        if (!Expect('{')) return false;
        if (Peek() == '}') {
            ++p_;
            return AtEnd();
        }
        for (;;) {
            const int key = Key();
            if (key < 0 || seen[key]) return false;
            seen[key] = true;
            if (!Expect(':')) return false;
            bool ok = key == 0   ? Tuples<Vec3, 3, 3>(f.vertices)
                      : key == 1 ? Tuples<Vec2, 2, 2>(f.uv)
                      : key == 2 ? Colors(f.colors)
                                 : Indices(f.triangles);
            if (!ok) return false;
            const char c = Peek();
            ++p_;
            if (c == '}') return AtEnd();
            if (c != ',') return false;
        }
    }

private:
    // Blanks and comments, which the tree skips too. An unclosed "/*" is left in place, so the
    // read fails there and the general path reports it.
    void Skip() {
        while (p_ < end_) {
            const char c = *p_;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++p_;
            } else if (c == '/' && end_ - p_ > 1 && p_[1] == '/') {
                p_ += 2;
                while (p_ < end_ && *p_ != '\n' && *p_ != '\r')
                    ++p_;
            } else if (c == '/' && end_ - p_ > 1 && p_[1] == '*') {
                const std::string_view rest(p_ + 2, static_cast<size_t>(end_ - p_ - 2));
                const size_t close = rest.find("*/");
                if (close == std::string_view::npos) return;
                p_ += 2 + close + 2;
            } else {
                return;
            }
        }
    }
    char Peek() {
        Skip();
        return p_ < end_ ? *p_ : '\0';
    }
    bool Expect(char c) {
        if (Peek() != c) return false;
        ++p_;
        return true;
    }
    bool AtEnd() {
        Skip();
        return p_ == end_;
    }
    // 0 vertices, 1 uv, 2 colors, 3 triangles; -1 for anything else.
    int Key() {
        if (!Expect('"')) return -1;
        const char* from = p_;
        while (p_ < end_ && *p_ != '"' && *p_ != '\\')
            ++p_;
        if (p_ == end_ || *p_ != '"') return -1;
        const std::string_view k(from, static_cast<size_t>(p_ - from));
        ++p_;
        return k == "vertices" ? 0 : k == "uv" ? 1 : k == "colors" ? 2 : k == "triangles" ? 3 : -1;
    }
    // One JSON number. `integral` tells whether it was written without a fraction or exponent.
    bool Number(double& out, bool& integral, int64_t& whole) {
        Skip();
        const char* from = p_;
        const char* q = p_;
        if (q < end_ && *q == '-') ++q;
        const char* digits = q;
        if (q < end_ && *q == '0')
            ++q;
        else if (q < end_ && *q >= '1' && *q <= '9')
            while (q < end_ && *q >= '0' && *q <= '9')
                ++q;
        else
            return false;
        const size_t intDigits = static_cast<size_t>(q - digits);
        integral = true;
        if (q < end_ && *q == '.') {
            integral = false;
            const char* f = ++q;
            while (q < end_ && *q >= '0' && *q <= '9')
                ++q;
            if (q == f) return false;
        }
        if (q < end_ && (*q == 'e' || *q == 'E')) {
            integral = false;
            ++q;
            if (q < end_ && (*q == '+' || *q == '-')) ++q;
            const char* e = q;
            while (q < end_ && *q >= '0' && *q <= '9')
                ++q;
            if (q == e) return false;
        }
        if (integral) {
            // Long integers take the tree's unsigned and overflow paths: left to it.
            if (intDigits > 15) return false;
            whole = 0;
            auto r = std::from_chars(from, q, whole);
            if (r.ec != std::errc() || r.ptr != q) return false;
            out = static_cast<double>(whole);
        } else {
            auto r = std::from_chars(from, q, out);
            if (r.ec != std::errc() || r.ptr != q) return false;
        }
        p_ = q;
        return true;
    }
    bool Float(float& out) {
        double d = 0;
        bool integral = false;
        int64_t whole = 0;
        if (!Number(d, integral, whole)) return false;
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    // "[" item ("," item)* "]" or "[]".
    template <class F>
    bool List(F&& item) {
        if (!Expect('[')) return false;
        if (Peek() == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            if (!item()) return false;
            const char c = Peek();
            ++p_;
            if (c == ']') return true;
            if (c != ',') return false;
        }
    }
    // A list of `minCount` to `maxCount` floats into got[], the count in n.
    bool Floats(float* got, int minCount, int maxCount, int& n) {
        n = 0;
        return List([&] {
                   if (n == maxCount) return false;
                   return Float(got[n++]);
               }) &&
               n >= minCount;
    }
    template <class V, int Min, int Max>
    bool Tuples(std::vector<V>& out) {
        return List([&] {
            float g[4] = {0, 0, 0, 0};
            int n = 0;
            if (!Floats(g, Min, Max, n)) return false;
            if constexpr (Max == 3)
                out.emplace_back(g[0], g[1], g[2]);
            else
                out.emplace_back(g[0], g[1]);
            return true;
        });
    }
    bool Colors(std::vector<Color>& out) {
        return List([&] {
            // A colour without alpha is opaque, as the colour codec reads it.
            float g[4] = {0, 0, 0, 1.0f};
            int n = 0;
            if (!Floats(g, 3, 4, n)) return false;
            for (float c : g)
                if (!(c >= 0.0f && c <= 1.0f)) return false;
            out.push_back({g[0], g[1], g[2], g[3]});
            return true;
        });
    }
    bool Indices(std::vector<int>& out) {
        return List([&] {
            double d = 0;
            bool integral = false;
            int64_t whole = 0;
            if (!Number(d, integral, whole) || !integral) return false;
            if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
                return false;
            out.push_back(static_cast<int>(whole));
            return true;
        });
    }

    const char* p_;
    const char* end_;
};

// The checks every mesh passes, whichever way it was read; `ctx` collects what is wrong.
void CheckMesh(const MeshFile& f, DataReadContext& ctx) {
    const size_t n = f.vertices.size();
    if ((!f.uv.empty() && f.uv.size() != n) || (!f.colors.empty() && f.colors.size() != n))
        ctx.Error("uv and colors need one entry per vertex (" + std::to_string(n) + " vertices)");
    PointerSegment at(ctx, "triangles");
    if (f.triangles.size() % 3 != 0)
        ctx.Error("a count of indices not divisible by 3: " + std::to_string(f.triangles.size()));
    for (size_t i = 0; i < f.triangles.size(); ++i)
        if (f.triangles[i] < 0 || static_cast<size_t>(f.triangles[i]) >= n) {
            ctx.ErrorAt(std::to_string(i), "index " + std::to_string(f.triangles[i]) +
                                               " names no vertex (there are " + std::to_string(n) +
                                               ")");
            break;
        }
}

std::shared_ptr<Mesh> MakeMesh(MeshFile& f) {
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(f.vertices));
    m->SetUV(std::move(f.uv));
    m->SetColors(std::move(f.colors));
    m->SetTriangles(std::move(f.triangles));
    return m;
}

} // namespace

std::shared_ptr<Mesh> MeshFromText(const std::string& text, std::string& error, bool* quick) {
    if (quick) *quick = false;
    {
        MeshFile f;
        DataReadContext ctx;
        if (QuickMeshReader(text).Read(f)) {
            CheckMesh(f, ctx);
            if (ctx.FirstProblem().empty()) {
                if (quick) *quick = true;
                return MakeMesh(f);
            }
        }
    }
    Json j;
    if (!DataFile::ParseJson(text, j, error)) return nullptr;
    return MeshFromJson(j, error);
}

std::shared_ptr<Mesh> MeshFromJson(const Json& j, std::string& error) {
    DataReadContext ctx;
    MeshFile f;
    if (ReadField(j, f, ctx)) CheckMesh(f, ctx);
    error = ctx.FirstProblem();
    if (!error.empty()) return nullptr;
    return MakeMesh(f);
}

} // namespace engine
