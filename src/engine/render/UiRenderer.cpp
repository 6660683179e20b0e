#include "engine/render/UiRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct UiVertex {
    glm::vec2 Position;
    glm::vec2 Local;
    glm::vec2 Uv;
    glm::vec4 HalfSize;  // half width, half height, edge softness, mode (0 shape, 1 texture)
    glm::vec4 Radii;
    glm::vec4 Fill;
    glm::vec4 Outline;
};

// A batch with more quads is drawn in several calls. An interface draws some hundreds a frame, and
// the driver keeps a copy of the whole stream buffer (16-bit indices allow 16384 at most).
constexpr std::size_t kMaxQuads = 2048;

struct Clip {
    int X, Y, Width, Height;
};

}  // namespace

struct UiRenderer::State {
    Renderer* Owner = nullptr;
    bool Available = false;
    gl::Program ShapeProgram;
    gl::Program TextureProgram;
    GLuint Vao = 0, Vbo = 0, Ibo = 0;
    std::vector<UiVertex> Vertices;
    // A batch is all shapes or all quads of one texture.
    bool BatchTextured = false;
    GLuint BatchTexture = 0;
    std::vector<Clip> Clips;
    platform::Size Target{0, 0};
    bool InFrame = false;
    UiStats Stats;

    ~State() {
        if (!Vao) return;
        glDeleteVertexArrays(1, &Vao);
        glDeleteBuffers(1, &Vbo);
        glDeleteBuffers(1, &Ibo);
    }

    void Init() {
        const std::string header = shaders::Header();
        ShapeProgram = gl::Program("interface shapes", header + shaders::kUiVertex,
                                   header + "#define SHAPES\n" + shaders::kUiFragment);
        TextureProgram = gl::Program("interface textures", header + shaders::kUiVertex,
                                     header + "#define TEXTURES\n" + shaders::kUiFragment);
        glGenVertexArrays(1, &Vao);
        glGenBuffers(1, &Vbo);
        glGenBuffers(1, &Ibo);
        glBindVertexArray(Vao);
        glBindBuffer(GL_ARRAY_BUFFER, Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
        std::vector<std::uint16_t> indices;
        indices.reserve(kMaxQuads * 6);
        for (std::size_t i = 0; i < kMaxQuads; ++i) {
            const auto b = static_cast<std::uint16_t>(i * 4);
            indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                           static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
        auto attribute = [](GLuint index, int size, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, offsetof(UiVertex, Position));
        attribute(1, 2, offsetof(UiVertex, Local));
        attribute(2, 2, offsetof(UiVertex, Uv));
        attribute(3, 4, offsetof(UiVertex, HalfSize));
        attribute(4, 4, offsetof(UiVertex, Radii));
        attribute(5, 4, offsetof(UiVertex, Fill));
        attribute(6, 4, offsetof(UiVertex, Outline));
        glBindVertexArray(0);
        Vertices.reserve(1024);
    }

    void Flush() {
        if (Vertices.empty() || !Available) {
            Vertices.clear();
            return;
        }
        glBindVertexArray(Vao);
        glBindBuffer(GL_ARRAY_BUFFER, Vbo);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(Vertices.size() * sizeof(UiVertex)), Vertices.data());
        glUseProgram(BatchTextured ? TextureProgram.Id() : ShapeProgram.Id());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, BatchTextured ? BatchTexture : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        Stats.DrawCalls += 1;
        Vertices.clear();
    }

    void ApplyClip() {
        if (Clips.empty()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const Clip& clip = Clips.back();
        glEnable(GL_SCISSOR_TEST);
        // Scissor boxes count from the bottom row.
        glScissor(clip.X, Target.Height - clip.Y - clip.Height, clip.Width, clip.Height);
    }

    bool ClippedAway(const UiRect& rect) const {
        if (Clips.empty()) return false;
        const Clip& clip = Clips.back();
        return rect.X >= static_cast<float>(clip.X + clip.Width) || rect.Y >= static_cast<float>(clip.Y + clip.Height) ||
               rect.X + rect.Width <= static_cast<float>(clip.X) || rect.Y + rect.Height <= static_cast<float>(clip.Y);
    }

    /// Adds a quad covering rect grown by pad on every side; the shape's local coordinates are
    /// relative to the rect's centre.
    void Quad(const UiRect& rect, float pad, GLuint texture, const glm::vec4& halfSize, const glm::vec4& radii,
              const glm::vec4& fill, const glm::vec4& outline, const UvRect& uv, float outlineWidth, float spin = 0.0f) {
        if (!InFrame || rect.Width <= 0.0f || rect.Height <= 0.0f || ClippedAway(rect)) return;
        const bool textured = halfSize.w > 0.5f;
        if (textured != BatchTextured || (textured && texture != BatchTexture)) {
            Flush();
            BatchTextured = textured;
            if (textured) BatchTexture = texture;
        }
        if (Vertices.size() >= kMaxQuads * 4) Flush();
        const glm::vec2 center(rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f);
        const glm::vec2 half(rect.Width * 0.5f + pad, rect.Height * 0.5f + pad);
        const glm::vec2 corners[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
        // Screen y points down, so a counter-clockwise turn is (x cos + y sin, -x sin + y cos).
        const float c = spin == 0.0f ? 1.0f : std::cos(spin), s = spin == 0.0f ? 0.0f : std::sin(spin);
        for (const glm::vec2& corner : corners) {
            UiVertex vertex;
            vertex.Local = corner * half;
            vertex.Position = center + glm::vec2(vertex.Local.x * c + vertex.Local.y * s, -vertex.Local.x * s + vertex.Local.y * c);
            if (halfSize.w > 0.5f) {
                vertex.Uv = {corner.x < 0.0f ? uv.U0 : uv.U1, corner.y < 0.0f ? uv.V0 : uv.V1};
            } else {
                vertex.Uv = {outlineWidth, 0.0f};
            }
            vertex.HalfSize = halfSize;
            vertex.Radii = radii;
            vertex.Fill = fill;
            vertex.Outline = outline;
            Vertices.push_back(vertex);
        }
        ++Stats.Quads;
    }

    void Shape(const UiRect& rect, const CornerRadii& radii, float softness, const glm::vec4& fill,
               float outlineWidth, const glm::vec4& outline) {
        const float limit = std::min(rect.Width, rect.Height) * 0.5f;
        const glm::vec4 r(std::clamp(radii.TopLeft, 0.0f, limit), std::clamp(radii.TopRight, 0.0f, limit),
                          std::clamp(radii.BottomRight, 0.0f, limit), std::clamp(radii.BottomLeft, 0.0f, limit));
        const glm::vec4 halfSize(rect.Width * 0.5f, rect.Height * 0.5f, std::max(softness, 1.0f), 0.0f);
        Quad(rect, softness + 1.0f, 0, halfSize, r, fill, outline, {}, outlineWidth);
    }
};

UiRenderer::UiRenderer(Renderer& renderer) : _state(std::make_unique<State>()) {
    _state->Owner = &renderer;
    _state->Available = renderer.IsAvailable();
    if (_state->Available) _state->Init();
}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Begin(platform::Size target) {
    State& s = *_state;
    s.Target = target;
    s.InFrame = true;
    s.Stats = UiStats();
    s.Clips.clear();
    s.Vertices.clear();
    s.BatchTextured = false;
    s.BatchTexture = 0;
    if (!s.Available) return;
    s.Owner->BindPresentTarget();
    glViewport(0, 0, target.Width, target.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program* program : {&s.ShapeProgram, &s.TextureProgram}) {
        glUseProgram(program->Id());
        glUniform2f(program->Location("uTargetSize"), static_cast<float>(target.Width), static_cast<float>(target.Height));
        glUniform1i(program->Location("uTexture"), 0);
    }
}

void UiRenderer::DrawRoundedRect(const UiRect& rect, const RoundedRectStyle& style) {
    State& s = *_state;
    if (style.ShadowBlur > 0.0f && style.ShadowColor.a > 0.0f) {
        UiRect shadow = rect;
        shadow.X += style.ShadowOffset.x;
        shadow.Y += style.ShadowOffset.y + style.LipHeight;
        s.Shape(shadow, style.Radii, style.ShadowBlur, style.ShadowColor, 0.0f, {});
    }
    if (style.LipHeight > 0.0f) {
        UiRect lip = rect;
        lip.Y += style.LipHeight;
        s.Shape(lip, style.Radii, 1.0f, style.LipColor, 0.0f, {});
    }
    s.Shape(rect, style.Radii, 1.0f, style.Fill, style.OutlineWidth, style.OutlineColor);
}

void UiRenderer::DrawTexture(const Texture& texture, const UiRect& rect, const glm::vec4& tint, const UvRect& uv,
                             float spin) {
    const glm::vec4 premultiplied(glm::vec3(tint) * tint.a, tint.a);
    _state->Quad(rect, 0.0f, texture.Handle(), {rect.Width * 0.5f, rect.Height * 0.5f, 1.0f, 1.0f}, glm::vec4(0.0f),
                 premultiplied, glm::vec4(0.0f), uv, 0.0f, spin);
}

void UiRenderer::DrawNineSlice(const Texture& texture, const UiRect& rect, const SliceInsets& insets, const glm::vec4& tint,
                               float scale) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return;
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // Corners shrink together when the rect is smaller than both of them.
    float left = insets.Left * scale, right = insets.Right * scale;
    float top = insets.Top * scale, bottom = insets.Bottom * scale;
    const float fitX = left + right > rect.Width && left + right > 0.0f ? rect.Width / (left + right) : 1.0f;
    const float fitY = top + bottom > rect.Height && top + bottom > 0.0f ? rect.Height / (top + bottom) : 1.0f;
    left *= fitX;
    right *= fitX;
    top *= fitY;
    bottom *= fitY;
    const float xs[] = {rect.X, rect.X + left, rect.X + rect.Width - right, rect.X + rect.Width};
    const float ys[] = {rect.Y, rect.Y + top, rect.Y + rect.Height - bottom, rect.Y + rect.Height};
    const float us[] = {0.0f, insets.Left / w, 1.0f - insets.Right / w, 1.0f};
    const float vs[] = {0.0f, insets.Top / h, 1.0f - insets.Bottom / h, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const UiRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            DrawTexture(texture, part, tint, {us[column], vs[row], us[column + 1], vs[row + 1]});
        }
    }
}

void UiRenderer::PushClip(const UiRect& rect) {
    State& s = *_state;
    Clip clip{static_cast<int>(std::floor(rect.X)), static_cast<int>(std::floor(rect.Y)),
              static_cast<int>(std::ceil(rect.X + rect.Width)) - static_cast<int>(std::floor(rect.X)),
              static_cast<int>(std::ceil(rect.Y + rect.Height)) - static_cast<int>(std::floor(rect.Y))};
    if (!s.Clips.empty()) {
        const Clip& outer = s.Clips.back();
        const int x0 = std::max(clip.X, outer.X), y0 = std::max(clip.Y, outer.Y);
        const int x1 = std::min(clip.X + clip.Width, outer.X + outer.Width);
        const int y1 = std::min(clip.Y + clip.Height, outer.Y + outer.Height);
        clip = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
    s.Flush();
    s.Clips.push_back(clip);
    if (s.Available) s.ApplyClip();
}

void UiRenderer::PopClip() {
    State& s = *_state;
    if (s.Clips.empty()) return;
    s.Flush();
    s.Clips.pop_back();
    if (s.Available) s.ApplyClip();
}

void UiRenderer::End() {
    State& s = *_state;
    if (!s.InFrame) return;
    s.Flush();
    s.InFrame = false;
    s.Clips.clear();
    if (!s.Available) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

const UiStats& UiRenderer::Stats() const { return _state->Stats; }

}  // namespace engine
