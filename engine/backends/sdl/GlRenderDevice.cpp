#include "engine/backends/sdl/GlRenderDevice.h"

#include "engine/render/OverlayCoverage.h"

#include <algorithm>
#include <array>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Interleaved vertex: position, uv, colour.
constexpr int FLOATS_PER_VERTEX = 9;
constexpr int OVERLAY_SLOTS = 3;

const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uModelView;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
out vec3 vViewPos;
void main() {
    vec4 p = uModelView * vec4(aPos, 1.0);
    vViewPos = p.xyz;
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * p;
}
)";

// The fragment shaders come in variants, chosen per draw, so that no pixel pays for what its
// material does not use: the software rasteriser runs both sides of a branch and every
// texture fetch, so a variant is the only way to skip one. Each source is compiled after a
// line that defines TEXTURED (0: no main texture, where sampling the white texel would only
// multiply by 1) or SLOTS (the overlay's named slots in use, 0 to 3).
const char* TONE_FUNCTION = R"(
// Sepia toning: toward the pixel's own brightness in warm brown, by uTone.
uniform float uTone;
vec3 tone(vec3 c) {
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    return mix(c, grey * vec3(1.08, 0.94, 0.74), uTone);
}
)";

const char* UNLIT_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex0;
uniform vec4 uST0;
uniform vec4 uColor;
uniform float uOpaque;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 c = texture(uTex0, vUV * uST0.xy + uST0.zw) * uColor * vColor;
#else
    vec4 c = uColor * vColor;
#endif
    fragColor = vec4(tone(c.rgb), mix(c.a, 1.0, uOpaque));
}
)";

// The face normal comes from the screen-space derivatives of the view-space position, so the
// models need no normals and every face is shaded flat. It is turned toward the camera (view
// space looks along +z), which keeps it right under mirrored projections too.
const char* FLAT_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
in vec3 vViewPos;
uniform sampler2D uTex0;
uniform vec4 uST0;
uniform vec4 uColor;
uniform float uOpaque;
uniform vec3 uLightView;
uniform float uAmbient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(vViewPos), dFdy(vViewPos)));
    if (n.z > 0.0) n = -n;
    float light = uAmbient + (1.0 - uAmbient) * max(dot(n, uLightView), 0.0);
#if TEXTURED
    vec4 c = texture(uTex0, vUV * uST0.xy + uST0.zw) * uColor * vColor;
#else
    vec4 c = uColor * vColor;
#endif
    fragColor = vec4(tone(c.rgb * light), mix(c.a, 1.0, uOpaque));
}
)";

// Film overlay: each named slot is laid over the main texture by its own alpha, in slot order;
// the result is then tinted like any other material.
const char* OVERLAY_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uTex2;
uniform sampler2D uTex3;
uniform vec4 uST0;
uniform vec4 uST1;
uniform vec4 uST2;
uniform vec4 uST3;
uniform vec4 uColor;
uniform float uOpaque;
out vec4 fragColor;
vec4 over(vec4 base, vec4 top) {
    return vec4(mix(base.rgb, top.rgb, top.a), max(base.a, top.a));
}
void main() {
    vec4 c = texture(uTex0, vUV * uST0.xy + uST0.zw);
#if SLOTS > 0
    c = over(c, texture(uTex1, vUV * uST1.xy + uST1.zw));
#endif
#if SLOTS > 1
    c = over(c, texture(uTex2, vUV * uST2.xy + uST2.zw));
#endif
#if SLOTS > 2
    c = over(c, texture(uTex3, vUV * uST3.xy + uST3.zw));
#endif
    c = c * uColor * vColor;
    fragColor = vec4(tone(c.rgb), mix(c.a, 1.0, uOpaque));
}
)";

// The values a program's uniforms hold, so that a draw sends only those that differ from the
// previous draw with the same program (uniforms belong to the program and survive switches).
struct UniformCache {
    Mat4 modelView{0.0f}, projection{0.0f};
    Vec4 color{-1.0f}, lightView{-2.0f};
    float opaque = -1.0f, tone = -1.0f, ambient = -1.0f;
    std::array<Vec4, 4> st{Vec4(-1e30f), Vec4(-1e30f), Vec4(-1e30f), Vec4(-1e30f)};
};

struct Program {
    GLuint id = 0;
    GLint modelView = -1, projection = -1, color = -1, opaque = -1;
    GLint lightView = -1, ambient = -1, tone = -1;
    std::array<GLint, 4> tex{-1, -1, -1, -1};
    std::array<GLint, 4> st{-1, -1, -1, -1};
    UniformCache sent;
};

// Each sends its value when it differs from what the program holds; true when it did.
bool SetUniform(GLint at, Mat4& held, const Mat4& v) {
    if (at < 0 || held == v) return false;
    held = v;
    glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(v));
    return true;
}
bool SetUniform(GLint at, Vec4& held, const Vec4& v) {
    if (at < 0 || held == v) return false;
    held = v;
    glUniform4f(at, v.x, v.y, v.z, v.w);
    return true;
}
bool SetUniform3(GLint at, Vec4& held, const Vec3& v) {
    if (at < 0 || held == Vec4(v, 0.0f)) return false;
    held = Vec4(v, 0.0f);
    glUniform3f(at, v.x, v.y, v.z);
    return true;
}
bool SetUniform(GLint at, float& held, float v) {
    if (at < 0 || held == v) return false;
    held = v;
    glUniform1f(at, v);
    return true;
}

// `variant` is a line of defines put between the version line and the source.
GLuint Compile(GLenum type, const std::string& variant, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    const std::string head = "#version 330 core\n" + variant;
    const char* parts[3] = {head.c_str(), type == GL_FRAGMENT_SHADER ? TONE_FUNCTION : "", src};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader compile failed: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool Link(Program& p, const char* fragment, const std::string& variant, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, "", VERTEX_SHADER, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, variant, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        error = std::string("shader link failed: ") + log;
        return false;
    }
    p.modelView = glGetUniformLocation(p.id, "uModelView");
    p.projection = glGetUniformLocation(p.id, "uProjection");
    p.color = glGetUniformLocation(p.id, "uColor");
    p.opaque = glGetUniformLocation(p.id, "uOpaque");
    p.lightView = glGetUniformLocation(p.id, "uLightView");
    p.ambient = glGetUniformLocation(p.id, "uAmbient");
    p.tone = glGetUniformLocation(p.id, "uTone");
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        p.tex[i] = glGetUniformLocation(p.id, ("uTex" + n).c_str());
        p.st[i] = glGetUniformLocation(p.id, ("uST" + n).c_str());
    }
    glUseProgram(p.id);
    for (int i = 0; i < 4; ++i)
        if (p.tex[i] >= 0) glUniform1i(p.tex[i], i);
    return true;
}

// GPU copies die with their asset; `alive` says whether the context that owns the names is
// still there (assets may outlive the device).
struct GlMesh : GpuResource {
    std::shared_ptr<bool> alive;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    ~GlMesh() override {
        if (alive && *alive) {
            glDeleteBuffers(1, &vbo);
            glDeleteBuffers(1, &ebo);
            glDeleteVertexArrays(1, &vao);
        }
    }
};

struct GlTexture : GpuResource {
    std::shared_ptr<bool> alive;
    GLuint id = 0;
    ~GlTexture() override {
        if (alive && *alive) glDeleteTextures(1, &id);
    }
};

} // namespace

struct GlRenderDevice::Impl {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // By TEXTURED (0, 1) and by SLOTS (0 to OVERLAY_SLOTS).
    std::array<Program, 2> unlit, flat;
    std::array<Program, OVERLAY_SLOTS + 1> overlay;
    OverlayCoverage coverage; // the split of the latest overlay drawn

    void Submit(const DrawItem& item, const Mesh& mesh, Program& p, RenderCounts& counts,
                const Vec3& lightDirection, float lightAmbient);
    GLuint white = 0;
    bool offscreen = false;
    GLuint fbo = 0, colorRb = 0, depthRb = 0;
    int fboWidth = 0, fboHeight = 0;
    PixelRect picture;
    std::vector<float> scratch;
    bool pendingClear = false; // the picture's black start, not sent yet

    // What is bound now, so a run of similar draws skips redundant state changes. Reset at
    // every frame start: nothing else may touch GL state in between.
    struct State {
        GLuint program = 0;
        int blend = -1; // 0 opaque, 1 transparent
        int cull = -1;  // 0 off, 1 clockwise front, 2 counter-clockwise front
        GLuint vao = 0;
        std::array<GLuint, 4> textures{0, 0, 0, 0};
        int activeUnit = -1;
    } state;

    void EnsureFbo(int w, int h) {
        if (fbo && w == fboWidth && h == fboHeight) return;
        if (!fbo) {
            glGenFramebuffers(1, &fbo);
            glGenRenderbuffers(1, &colorRb);
            glGenRenderbuffers(1, &depthRb);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
        // Depth alone, in floats: the software rasteriser tests and writes it fastest (a
        // packed stencil would be kept on every write), and nothing draws with a stencil.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
        fboWidth = w;
        fboHeight = h;
    }

    GlMesh* Upload(const Mesh& mesh, RenderCounts& counts) {
        auto* gm = dynamic_cast<GlMesh*>(mesh.gpu.get());
        if (!gm) {
            auto fresh = std::make_unique<GlMesh>();
            fresh->alive = alive;
            state.vao = 0; // the set-up below rebinds the vertex array
            glGenVertexArrays(1, &fresh->vao);
            glGenBuffers(1, &fresh->vbo);
            glGenBuffers(1, &fresh->ebo);
            glBindVertexArray(fresh->vao);
            glBindBuffer(GL_ARRAY_BUFFER, fresh->vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh->ebo);
            const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(3 * sizeof(float)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(5 * sizeof(float)));
            gm = fresh.get();
            mesh.gpu = std::move(fresh);
        }
        if (gm->version == mesh.version()) return gm;

        const auto& v = mesh.vertices();
        const auto& uv = mesh.uv();
        const auto& col = mesh.colors();
        scratch.resize(v.size() * FLOATS_PER_VERTEX);
        for (size_t i = 0; i < v.size(); ++i) {
            float* f = &scratch[i * FLOATS_PER_VERTEX];
            f[0] = v[i].x;
            f[1] = v[i].y;
            f[2] = v[i].z;
            Vec2 t = i < uv.size() ? uv[i] : Vec2(0.0f);
            f[3] = t.x;
            f[4] = t.y;
            Color c = i < col.size() ? col[i] : Color{1, 1, 1, 1};
            f[5] = c.r;
            f[6] = c.g;
            f[7] = c.b;
            f[8] = c.a;
        }
        glBindVertexArray(gm->vao);
        state.vao = gm->vao;
        glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
        glBufferData(GL_ARRAY_BUFFER, scratch.size() * sizeof(float), scratch.data(),
                     GL_DYNAMIC_DRAW);
        const auto& tri = mesh.triangles();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, tri.size() * sizeof(int), tri.data(),
                     GL_DYNAMIC_DRAW);
        gm->count = static_cast<GLsizei>(tri.size());
        gm->version = mesh.version();
        ++counts.meshUploads;
        return gm;
    }

    GLuint Upload(const Texture* tex) {
        if (!tex || !tex->valid()) return white;
        auto* gt = dynamic_cast<GlTexture*>(tex->gpu.get());
        if (!gt) {
            auto fresh = std::make_unique<GlTexture>();
            fresh->alive = alive;
            glGenTextures(1, &fresh->id);
            gt = fresh.get();
            tex->gpu = std::move(fresh);
        }
        if (gt->version != tex->version()) {
            // The upload binds it to the active unit (unit 0 when none is known yet).
            if (state.activeUnit < 0) {
                glActiveTexture(GL_TEXTURE0);
                state.activeUnit = 0;
            }
            glBindTexture(GL_TEXTURE_2D, gt->id);
            state.textures[state.activeUnit] = gt->id;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, tex->pixels().data());
            GLint filter = tex->filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            GLint wrap = tex->wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            gt->version = tex->version();
        }
        return gt->id;
    }

    // Binds the textures of a draw to units 0, 1, ... and sends their offsets and scales. Every
    // texture is uploaded before any is bound: an upload binds to the active unit, and would
    // replace what an earlier unit of the same draw holds.
    struct Bound {
        const Texture* texture;
        Vec2 scale, offset;
    };
    void BindTextures(Program& p, const Bound* list, int n, RenderCounts& counts) {
        std::array<GLuint, 4> ids{};
        for (int i = 0; i < n; ++i)
            ids[i] = Upload(list[i].texture);
        for (int unit = 0; unit < n; ++unit) {
            if (state.textures[unit] != ids[unit]) {
                if (state.activeUnit != unit) glActiveTexture(GL_TEXTURE0 + unit);
                state.activeUnit = unit;
                glBindTexture(GL_TEXTURE_2D, ids[unit]);
                state.textures[unit] = ids[unit];
                ++counts.stateChanges;
            }
            const Bound& b = list[unit];
            counts.uniformWrites += SetUniform(p.st[unit], p.sent.st[unit],
                                               Vec4(b.scale.x, b.scale.y, b.offset.x, b.offset.y));
        }
    }
};

// One draw call: `mesh` (the item's own, or a part of it) with `p`, the item's material and
// matrices; state and uniforms are sent only where they differ from what is bound.
void GlRenderDevice::Impl::Submit(const DrawItem& item, const Mesh& mesh, Program& p,
                                  RenderCounts& counts, const Vec3& lightDirection,
                                  float lightAmbient) {
    const Material& m = *item.material;
    const int slots = m.shader == ShaderKind::Overlay
                          ? static_cast<int>(std::min<size_t>(m.slots().size(), OVERLAY_SLOTS))
                          : 0;
    const bool textured = m.mainTexture && m.mainTexture->valid();
    GlMesh* gm = Upload(mesh, counts);
    auto& st = state;
    if (st.program != p.id) {
        glUseProgram(p.id);
        st.program = p.id;
        ++counts.stateChanges;
    }
    UniformCache& sent = p.sent;
    int& writes = counts.uniformWrites;
    writes += SetUniform(p.modelView, sent.modelView, item.view * item.model);
    writes += SetUniform(p.projection, sent.projection, item.projection);
    writes += SetUniform(p.color, sent.color, Vec4(m.color.r, m.color.g, m.color.b, m.color.a));
    writes += SetUniform(p.opaque, sent.opaque, m.transparent() ? 0.0f : 1.0f);
    writes += SetUniform(p.tone, sent.tone, std::clamp(item.tone, 0.0f, 1.0f));
    if (p.lightView >= 0) {
        Vec3 l = Vec3(item.view * Vec4(lightDirection, 0.0f));
        float len = glm::length(l);
        l = len > 1e-6f ? l / len : Vec3(0.0f, 0.0f, -1.0f);
        writes += SetUniform3(p.lightView, sent.lightView, l);
        writes += SetUniform(p.ambient, sent.ambient, lightAmbient);
    }
    Bound textures[1 + OVERLAY_SLOTS];
    int n = 0;
    if ((textured || m.shader == ShaderKind::Overlay) && p.tex[0] >= 0)
        textures[n++] = {m.mainTexture.get(), m.mainTextureScale, m.mainTextureOffset};
    for (int i = 0; i < slots && n > 0 && p.tex[n] >= 0; ++i) {
        const TextureSlot& s = m.slots()[static_cast<size_t>(i)];
        textures[n++] = {s.texture.get(), s.scale, s.offset};
    }
    BindTextures(p, textures, n, counts);

    const int blend = m.transparent() ? 1 : 0;
    if (st.blend != blend) {
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        st.blend = blend;
        ++counts.stateChanges;
    }
    const int cull = m.cull == CullMode::Off ? 0 : item.frontFacesCounterClockwise ? 2 : 1;
    if (st.cull != cull) {
        if (cull == 0) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(cull == 2 ? GL_CCW : GL_CW);
        }
        st.cull = cull;
        ++counts.stateChanges;
    }
    if (st.vao != gm->vao) {
        glBindVertexArray(gm->vao);
        st.vao = gm->vao;
        ++counts.stateChanges;
    }
    glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
    ++counts.drawCalls;
}

GlRenderDevice::GlRenderDevice(bool offscreen) : impl_(std::make_unique<Impl>()) {
    impl_->offscreen = offscreen;
    ok_ = true;
    for (int textured = 0; textured < 2; ++textured) {
        const std::string variant = "#define TEXTURED " + std::to_string(textured) + "\n";
        ok_ = ok_ && Link(impl_->unlit[textured], UNLIT_FRAGMENT, variant, error_) &&
              Link(impl_->flat[textured], FLAT_FRAGMENT, variant, error_);
    }
    for (int slots = 0; slots <= OVERLAY_SLOTS; ++slots)
        ok_ = ok_ && Link(impl_->overlay[slots], OVERLAY_FRAGMENT,
                          "#define SLOTS " + std::to_string(slots) + "\n", error_);
    glGenTextures(1, &impl_->white);
    glBindTexture(GL_TEXTURE_2D, impl_->white);
    const uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderDevice::~GlRenderDevice() {
    *impl_->alive = false;
    for (auto* list : {&impl_->unlit, &impl_->flat})
        for (const Program& p : *list)
            if (p.id) glDeleteProgram(p.id);
    for (const Program& p : impl_->overlay)
        if (p.id) glDeleteProgram(p.id);
    glDeleteTextures(1, &impl_->white);
    if (impl_->fbo) {
        glDeleteFramebuffers(1, &impl_->fbo);
        glDeleteRenderbuffers(1, &impl_->colorRb);
        glDeleteRenderbuffers(1, &impl_->depthRb);
    }
}

void GlRenderDevice::BeginFrame(int fbWidth, int fbHeight, const PixelRect& picture) {
    counts_ = {};
    impl_->state = Impl::State{};
    if (impl_->offscreen) {
        // The hidden window's own pixels are undefined; the picture is the whole FBO.
        impl_->EnsureFbo(picture.width, picture.height);
        glBindFramebuffer(GL_FRAMEBUFFER, impl_->fbo);
        impl_->picture = PixelRect{0, 0, picture.width, picture.height};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        impl_->picture = picture;
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, impl_->offscreen ? picture.width : fbWidth,
               impl_->offscreen ? picture.height : fbHeight);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearDepth(1.0);
    glClearStencil(0);
    const PixelRect& p = impl_->picture;
    const bool bars = p.x != 0 || p.y != 0 || p.width != (impl_->offscreen ? p.width : fbWidth) ||
                      p.height != (impl_->offscreen ? p.height : fbHeight);
    if (bars) {
        // The bars are black; the picture is cleared again by its first camera.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ++counts_.clears;
    }
    // The picture starts black with depth 1, but that clear waits for the first camera's: the
    // two become one, which costs a single pass over the buffers.
    impl_->pendingClear = true;
    glViewport(p.x, p.y, p.width, p.height);
    glScissor(p.x, p.y, p.width, p.height);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so of two things at one depth the later drawn is seen.
    glDepthFunc(GL_LEQUAL);
}

void GlRenderDevice::Clear(bool color, const Color& c, bool depth) {
    Color fill = c;
    if (impl_->pendingClear) {
        // The frame's own clear, merged into this one: black unless this one gives a colour.
        impl_->pendingClear = false;
        if (!color) fill = Color{0, 0, 0, 1};
        color = true;
        depth = true;
    }
    GLbitfield bits = 0;
    if (color) {
        glClearColor(fill.r, fill.g, fill.b, fill.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        impl_->state.blend = -1; // the depth mask belongs to the blend state
        // Where depth and stencil share one buffer (a window's may), clearing only the depth
        // would keep the stencil bits of every pixel: a read-modify-write of the whole buffer
        // instead of a fill. Nothing draws with the stencil, so it is cleared along; without
        // a stencil the bit is ignored.
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (bits) {
        glClear(bits);
        ++counts_.clears;
    }
}

void GlRenderDevice::ClearDepthUnderCover() {
    impl_->pendingClear = false; // the frame's black start would be covered too
    Clear(false, Color{}, true);
}

void GlRenderDevice::Draw(const DrawItem& item) {
    if (!ok_ || !item.mesh || !item.material || item.mesh->triangles().empty()) return;
    if (impl_->pendingClear) Clear(false, Color{}, false);
    const Material& m = *item.material;
    // The overlay's slots in use, and whether a main texture is sampled at all.
    const int slots = m.shader == ShaderKind::Overlay
                          ? static_cast<int>(std::min<size_t>(m.slots().size(), OVERLAY_SLOTS))
                          : 0;
    const bool textured = m.mainTexture && m.mainTexture->valid();
    if (m.shader == ShaderKind::Overlay && slots > 0 && impl_->coverage.Split(*item.mesh, m)) {
        // Only where a layer can show: with the main texture alone where the slots are clear,
        // and with no texture at all where the main texture went into the vertex colours.
        const Mesh& inColours = impl_->coverage.mainInColours();
        const Mesh& mainOnly = impl_->coverage.mainOnly();
        const Mesh& everything = impl_->coverage.everything();
        if (!inColours.triangles().empty())
            impl_->Submit(item, inColours, impl_->unlit[0], counts_, lightDirection, lightAmbient);
        if (!mainOnly.triangles().empty())
            impl_->Submit(item, mainOnly, impl_->overlay[0], counts_, lightDirection, lightAmbient);
        if (!everything.triangles().empty())
            impl_->Submit(item, everything, impl_->overlay[slots], counts_, lightDirection,
                          lightAmbient);
        return;
    }
    impl_->Submit(item, *item.mesh,
                  m.shader == ShaderKind::Overlay   ? impl_->overlay[slots]
                  : m.shader == ShaderKind::FlatLit ? impl_->flat[textured]
                                                    : impl_->unlit[textured],
                  counts_, lightDirection, lightAmbient);
}

void GlRenderDevice::EndFrame() {
    if (impl_->pendingClear) Clear(false, Color{}, false); // nothing drew: a black picture
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    impl_->state = Impl::State{};
}

bool GlRenderDevice::ReadPicture(std::vector<uint8_t>& rgba, int& width, int& height) {
    const PixelRect& p = impl_->picture;
    if (p.width <= 0 || p.height <= 0) return false;
    width = p.width;
    height = p.height;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(p.x, p.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace engine
