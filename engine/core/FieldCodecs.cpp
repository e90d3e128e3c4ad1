/*
 * Checks JSON values and turns them into C++ values on behalf of the codecs, and keeps the error
 * side of PointerReadContext. A codec passes a JsonView, a target and a ReadContext; the reader
 * tests kind and range first and writes the target last. A reader that returns false has therefore
 * reported one error through the context and left its target as it was. The readers build on each
 * other: floats go through ReadDouble, enum numbers through ReadWhole, and colours and rotations
 * through ReadFloats.
 */
#include "engine/core/FieldCodecs.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Escapes in a single pass, so the '~' of an inserted "~1" isn't escaped again. The segments
// "objects" and "a/b~c" give "/objects/a~1b~0c"; an empty path gives "".
std::string PointerReadContext::Pointer() const {
    std::string p;
    for (const std::string& s : path_) {
        p += '/';
        for (char c : s) { // JSON pointer escapes
            if (c == '~')
                p += "~0";
            else if (c == '/')
                p += "~1";
            else
                p += c;
        }
    }
    return p;
}

std::shared_ptr<Asset> PointerReadContext::LoadAsset(const std::string&, std::type_index) {
    Error("an asset can't be given here");
    return nullptr;
}

namespace detail {

// A null o gives null too, since dynamic_cast passes null through.
Component* AsComponent(Object* o) {
    return dynamic_cast<Component*>(o);
}

// Expects lo to be zero or less, as the codecs' type minimums are: the unsigned branch compares
// with hi alone.
bool ReadWhole(JsonView j, long long lo, long long hi, long long& out, ReadContext& ctx) {
    if (!j.IsNumber()) {
        ctx.Error("expected an integer");
        return false;
    }
    bool in = false;
    long long v = 0;
    if (j.IsUnsigned()) {
        // The hi >= 0 test guards the cast, because a negative hi would become a huge unsigned
        // bound and let nearly everything through. Comparing as unsigned also keeps a u above long
        // long's maximum from being narrowed before it is refused.
        const unsigned long long u = j.Unsigned();
        in = hi >= 0 && u <= static_cast<unsigned long long>(hi);
        v = in ? static_cast<long long>(u) : 0;
    } else if (j.IsInteger()) {
        v = j.Int();
        in = v >= lo && v <= hi;
    } else {
        // Numbers written with a fraction or exponent are accepted when they are whole: 3.0 reads
        // as 3, while 2.5 is refused.
        const double d = j.Double();
        if (d != std::floor(d)) {
            ctx.Error("expected an integer, got " + j.Dump());
            return false;
        }
        // lo and hi + 1 are exact as doubles for every integer type's bounds, so the test holds
        // right up to the edges (a plain cast of 1e308 would be undefined).
        in = d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0;
        v = in ? static_cast<long long>(d) : 0;
    }
    if (!in) {
        ctx.Error("expected a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi) + ", got " + j.Dump());
        return false;
    }
    out = v;
    return true;
}

bool ReadWholeUnsigned(JsonView j, unsigned long long hi, unsigned long long& out,
                       ReadContext& ctx) {
    if (!j.IsNumber()) {
        ctx.Error("expected an integer");
        return false;
    }
    bool in = false;
    unsigned long long v = 0;
    if (j.IsUnsigned()) {
        v = j.Unsigned();
        in = v <= hi;
    } else if (j.IsInteger()) {
        // The sign is tested before the cast; -1 cast first would become the largest unsigned
        // value and could pass for a 64-bit hi.
        const long long s = j.Int();
        in = s >= 0 && static_cast<unsigned long long>(s) <= hi;
        v = in ? static_cast<unsigned long long>(s) : 0;
    } else {
        // For a 64-bit hi, the conversion to double rounds up to 2^64 and adding 1 changes
        // nothing, so the strict < admits just the doubles that the cast below can hold.
        const double d = j.Double();
        if (d != std::floor(d)) {
            ctx.Error("expected an integer, got " + j.Dump());
            return false;
        }
        in = d >= 0 && d < static_cast<double>(hi) + 1.0;
        v = in ? static_cast<unsigned long long>(d) : 0;
    }
    if (!in) {
        ctx.Error("expected a whole number from 0 to " + std::to_string(hi) + ", got " + j.Dump());
        return false;
    }
    out = v;
    return true;
}

bool ReadDouble(JsonView j, double& out, ReadContext& ctx) {
    if (j.IsNumber()) {
        out = j.Double(); // the parser refuses numbers beyond a double's range
        return true;
    }
    // JSON has no literal for infinity, so these two strings stand in for it.
    if (j.IsString() && (j.String() == "inf" || j.String() == "-inf")) {
        out = j.String() == "inf" ? std::numeric_limits<double>::infinity()
                                  : -std::numeric_limits<double>::infinity();
        return true;
    }
    ctx.Error("expected a number");
    return false;
}

bool ReadFloat(JsonView j, float& out, ReadContext& ctx) {
    double d = 0;
    if (!ReadDouble(j, d, ctx)) return false;
    // Tested while still a double: 1e39 is finite here but doesn't fit a float. Infinity skips the
    // test, since a float can hold it.
    if (std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max()) {
        ctx.Error("a number beyond a float's range: " + j.Dump());
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadBool(JsonView j, bool& out, ReadContext& ctx) {
    if (j.IsBool()) {
        out = j.Bool();
        return true;
    }
    // 0 and 1 stand for false and true, as hand-written data sometimes has them.
    if (j.IsUnsigned() && j.Unsigned() <= 1) {
        out = j.Unsigned() == 1;
        return true;
    }
    if (j.IsInteger() && !j.IsUnsigned() && j.Int() == 0) {
        out = false;
        return true;
    }
    ctx.Error("expected true or false");
    return false;
}

bool ReadString(JsonView j, std::string& out, ReadContext& ctx) {
    if (!j.IsString()) {
        ctx.Error("expected a string");
        return false;
    }
    out = j.String();
    return true;
}

namespace {
// Lists the choices for an error message, such as "Off (0), On (1)".
std::string EnumValues(const std::vector<std::pair<const char*, int>>& names) {
    std::string out;
    for (auto& [name, value] : names)
        out += (out.empty() ? "" : ", ") + std::string(name) + " (" + std::to_string(value) + ")";
    return out;
}
} // namespace

bool ReadEnum(JsonView j, const std::vector<std::pair<const char*, int>>& names, long long lo,
              long long hi, long long& out, ReadContext& ctx) {
    if (j.IsNumber()) {
        long long n = 0;
        if (!ReadWhole(j, lo, hi, n, ctx)) return false;
        // Named values needn't be contiguous, so being in range isn't enough: with names for 1 and
        // 4, a 3 is refused. This also refuses combinations of flags that have no name of their
        // own.
        if (!names.empty() &&
            std::none_of(names.begin(), names.end(), [&](auto& p) { return p.second == n; })) {
            ctx.Error("no value " + std::to_string(n) + "; the values are " + EnumValues(names));
            return false;
        }
        out = n;
        return true;
    }
    if (j.IsString()) {
        for (auto& [name, value] : names)
            if (j.String() == name) {
                out = value;
                return true;
            }
        ctx.Error("unknown value " + j.Dump());
        return false;
    }
    ctx.Error("expected an enum value (integer or name)");
    return false;
}

// n is at most 4, the size of got and names. Errors are reported at the pointer of the whole
// value, as no segment is entered for an element.
bool ReadFloats(JsonView j, float* out, int n, int minCount, ReadContext& ctx, const char* what) {
    static const char* names[] = {"x", "y", "z", "w"};
    // Every number must fit a float; "inf" is for single numbers, not vectors.
    auto number = [&](JsonView v, float& f) {
        if (!v.IsNumber()) return false;
        return ReadFloat(v, f, ctx);
    };
    // Starting from the caller's values lets a shorter list or a partial object keep the rest:
    // {"y": 2} read over (1, 5, 3) gives (1, 2, 3). minCount applies to lists only.
    float got[4] = {out[0], n > 1 ? out[1] : 0, n > 2 ? out[2] : 0, n > 3 ? out[3] : 0};
    if (j.IsArray()) {
        if (static_cast<int>(j.Size()) < minCount || static_cast<int>(j.Size()) > n) {
            ctx.Error(std::string("expected a ") + what + " of " + std::to_string(n) + " numbers");
            return false;
        }
        for (size_t i = 0; i < j.Size(); ++i) {
            if (!j[i].IsNumber()) {
                ctx.Error(std::string("expected numbers in the ") + what);
                return false;
            }
            if (!number(j[i], got[i])) return false;
        }
    } else if (j.IsObject()) {
        for (const JsonView::Member& m : j.Members()) {
            int index = -1;
            for (int i = 0; i < n; ++i)
                if (m.key == names[i]) index = i;
            if (index < 0 || !m.value.IsNumber()) {
                ctx.Error(std::string("unexpected member \"") + m.key + "\" in a " + what);
                return false;
            }
            if (!number(m.value, got[index])) return false;
        }
    } else {
        ctx.Error(std::string("expected a ") + what + " (a list of numbers)");
        return false;
    }
    // Copied only once every number has passed, so a bad third element can't leave the first two
    // changed.
    for (int i = 0; i < n; ++i)
        out[i] = got[i];
    return true;
}

} // namespace detail

bool Codec<Color>::Read(JsonView j, Color& v, ReadContext& ctx) {
    if (j.IsString()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string& s = j.String();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return false;
        }
        float c[4] = {1, 1, 1, 1};
        // Each step takes one pair of digits after the '#'. For "#ff8000", i = 0, 2 and 4 give
        // 255, 128 and 0, thus about (1, 0.502, 0); alpha keeps its 1 unless a fourth pair
        // follows.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hex(s[i + 1]), lo = i + 2 < s.size() ? hex(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
                ctx.Error("bad hex digit in colour " + s);
                return false;
            }
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        v = {c[0], c[1], c[2], c[3]};
        return true;
    }
    // Alpha starts at 1 and not at v.a, so a list of three numbers always gives an opaque colour,
    // whatever the field held before.
    float c[4] = {v.r, v.g, v.b, 1.0f};
    if (!detail::ReadFloats(j, c, 4, 3, ctx, "colour")) return false;
    for (float f : c)
        if (!(f >= 0.0f && f <= 1.0f)) {
            ctx.Error("a colour's components are 0 to 1, got " + j.Dump());
            return false;
        }
    v = {c[0], c[1], c[2], c[3]};
    return true;
}

// The angles start at zero because v holds a quaternion, not angles to keep. {"y": 90} thus means
// (0, 90, 0) and replaces the whole rotation.
bool Codec<Quat>::Read(JsonView j, Quat& v, ReadContext& ctx) {
    float e[3] = {0, 0, 0};
    if (!detail::ReadFloats(j, e, 3, 3, ctx, "rotation (Euler degrees)")) return false;
    v = math::Euler(Vec3(e[0], e[1], e[2]));
    return true;
}

} // namespace engine
