/*
 * Collects the interface's quads on the CPU and draws them together when the frame ends. Begin
 * clears the lists and sets the GL state; each draw call comes down to State::Quad, which appends
 * four vertices and extends or opens a batch; End uploads the vertices and issues one indexed draw
 * per batch. The clip on top of the stack is copied into the batch as quads are added, so clips
 * must be pushed and popped around the draws they affect, between Begin and End. Without a GL
 * context the lists and quad count are still kept, but nothing is uploaded or drawn.
 */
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

// The four corners of a quad repeat the same shape values, so panels with different sizes, radii
// and colours can share one draw without uniform changes. Init describes this layout to GL field
// by field; a changed field needs its attribute changed there too.
struct UiVertex {
    glm::vec2 Position;
    // Pixel offset from the rect's centre, padding included and before any spin.
    glm::vec2 Local;
    // Texture coordinates for a textured quad; for a shape, x carries the outline width and y is
    // 0.
    glm::vec2 Uv;
    glm::vec4 HalfSize;  // half width, half height, edge softness, mode (0 shape, 1 texture)
    glm::vec4 Radii;
    glm::vec4 Fill;
    glm::vec4 Outline;
};

// Whole pixels counted from the top left; DrawFrame flips them to GL's bottom-up rows.
struct Clip {
    int X, Y, Width, Height;
};

/// One batch: quads [FirstQuad, FirstQuad + Quads) of the frame's vertex stream, all shapes or all
/// of one texture, under one clip (Clipped false: none).
struct Batch {
    bool Textured = false;
    GLuint Texture = 0;
    std::size_t FirstQuad = 0;
    std::size_t Quads = 0;
    bool Clipped = false;
    Clip Scissor{0, 0, 0, 0};
};

}  // namespace

struct UiRenderer::State {
    Renderer* Owner = nullptr;
    bool Available = false;
    gl::Program ShapeProgram;
    gl::Program TextureProgram;
    GLuint Vao = 0, Vbo = 0, Ibo = 0;
    // Counted in quads, not indices: each quad takes six indices.
    std::size_t IndexCapacity = 0;
    // The whole frame's quads, uploaded once in End: a buffer rewritten between draws would make
    // the driver wait for, or copy behind, every draw still queued on it.
    std::vector<UiVertex> Vertices;
    std::vector<Batch> Batches;
    std::vector<Clip> Clips;
    platform::Size Target{0, 0};
    bool InFrame = false;
    UiStats Stats;

    // A zero Vao means Init never ran, so there are no buffers to delete and no GL call is made.
    ~State() {
        if (!Vao) return;
        glDeleteVertexArrays(1, &Vao);
        glDeleteBuffers(1, &Vbo);
        glDeleteBuffers(1, &Ibo);
    }

    void Init() {
        // The defines are placed after the header because GLSL wants its version directive before
        // any other code.
        const std::string header = shaders::Header();
        ShapeProgram = gl::Program("interface shapes", header + shaders::kUiVertex,
                                   header + "#define SHAPES\n" + shaders::kUiFragment);
        TextureProgram = gl::Program("interface textures", header + shaders::kUiVertex,
                                     header + "#define TEXTURES\n" + shaders::kUiFragment);
        glGenVertexArrays(1, &Vao);
        glGenBuffers(1, &Vbo);
        glGenBuffers(1, &Ibo);
        glBindVertexArray(Vao);
        // glVertexAttribPointer records the buffer bound at that moment, so Vbo must be bound
        // before the attributes are described. The index buffer is attached later, in
        // ReserveIndices.
        glBindBuffer(GL_ARRAY_BUFFER, Vbo);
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

    /// Grows the index buffer to cover quads; its contents never change, so it is written only then.
    void ReserveIndices(std::size_t quads) {
        if (quads <= IndexCapacity) return;
        // At least doubling keeps regrowth rare: a first frame of 10 quads reserves 512, and a
        // later one of 600 reserves 1024.
        IndexCapacity = std::max<std::size_t>(quads, IndexCapacity * 2);
        IndexCapacity = std::max<std::size_t>(IndexCapacity, 512);
        std::vector<std::uint32_t> indices;
        indices.reserve(IndexCapacity * 6);
        for (std::size_t i = 0; i < IndexCapacity; ++i) {
            const auto b = static_cast<std::uint32_t>(i * 4);
            // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6 and
            // 4, 6, 7.
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        // The element buffer binding belongs to the bound vertex array, so DrawFrame binds Vao
        // before calling this; otherwise the indices would be attached to whatever array was
        // bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }

    /// Uploads the frame's quads in one call and draws every batch at its offset.
    void DrawFrame() {
        if (Vertices.empty() || !Available) return;
        glBindVertexArray(Vao);
        ReserveIndices(Vertices.size() / 4);
        glBindBuffer(GL_ARRAY_BUFFER, Vbo);
        const auto bytes = static_cast<GLsizeiptr>(Vertices.size() * sizeof(UiVertex));
        // A fresh store each frame: the last frame's draws may still read the old one.
        glBufferData(GL_ARRAY_BUFFER, bytes, Vertices.data(), GL_STREAM_DRAW);
        ++Stats.Uploads;
        // These mirror the GL state so that unchanged bindings are skipped. The null program and
        // the all-ones texture name match no batch, which forces both to be set for the first one;
        // clipped starts false to agree with the scissor test being disabled below.
        const gl::Program* program = nullptr;
        GLuint texture = ~0u;
        bool clipped = false;
        glDisable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
        for (const Batch& batch : Batches) {
            const gl::Program* wanted = batch.Textured ? &TextureProgram : &ShapeProgram;
            if (wanted != program) {
                glUseProgram(wanted->Id());
                program = wanted;
            }
            const GLuint wantedTexture = batch.Textured ? batch.Texture : 0;
            if (wantedTexture != texture) {
                glBindTexture(GL_TEXTURE_2D, wantedTexture);
                texture = wantedTexture;
            }
            if (batch.Clipped != clipped) {
                clipped = batch.Clipped;
                if (clipped) {
                    glEnable(GL_SCISSOR_TEST);
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
            }
            // Scissor boxes count from the bottom row.
            if (clipped) {
                // The box is set for each clipped batch, as two in a row may have different clips.
                // With a target 720 high, a clip at Y 100 and 50 high starts at row 720 - 100 - 50
                // = 570.
                glScissor(batch.Scissor.X, Target.Height - batch.Scissor.Y - batch.Scissor.Height, batch.Scissor.Width,
                          batch.Scissor.Height);
            }
            // A byte offset into the index buffer: a batch starting at quad 10 skips 10 * 6 * 4 =
            // 240 bytes. Index group i refers to vertices 4i to 4i + 3, so this also picks the
            // right vertices.
            const auto offset = static_cast<std::uintptr_t>(batch.FirstQuad * 6 * sizeof(std::uint32_t));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Quads * 6), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
            ++Stats.DrawCalls;
        }
    }

    /// The batch the next quad joins: the last one, unless its kind, texture or clip differs.
    Batch& BatchFor(bool textured, GLuint texture) {
        const bool clipped = !Clips.empty();
        const Clip clip = clipped ? Clips.back() : Clip{0, 0, 0, 0};
        if (!Batches.empty()) {
            Batch& last = Batches.back();
            // Clips are compared by value, so popping one and pushing an equal one does not split
            // the batch.
            const bool sameClip = last.Clipped == clipped &&
                                  (!clipped || (last.Scissor.X == clip.X && last.Scissor.Y == clip.Y &&
                                                last.Scissor.Width == clip.Width && last.Scissor.Height == clip.Height));
            // Only the last batch is tried. Joining an earlier one would save draws but paint this
            // quad beneath those added since.
            if (last.Textured == textured && (!textured || last.Texture == texture) && sameClip) return last;
        }
        // Opens empty at the current end of the stream; Quad raises the count and then appends the
        // vertices.
        Batches.push_back({textured, texture, Vertices.size() / 4, 0, clipped, clip});
        return Batches.back();
    }

    // Edges that merely touch count as outside: with a clip covering X 0 to 100, a rect starting
    // at 100 is dropped. Testing the top clip is enough because PushClip has already intersected
    // it with those below.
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
        // Empty rects are dropped here, which lets DrawNineSlice pass cells of zero width or
        // height without checking them.
        if (!InFrame || rect.Width <= 0.0f || rect.Height <= 0.0f || ClippedAway(rect)) return;
        const bool textured = halfSize.w > 0.5f;
        // Must come before the vertices are appended, since a new batch takes its first quad from
        // the current vertex count.
        ++BatchFor(textured, texture).Quads;
        const glm::vec2 center(rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f);
        const glm::vec2 half(rect.Width * 0.5f + pad, rect.Height * 0.5f + pad);
        // The corners run round the rect from the top left, the order the index pattern in
        // ReserveIndices expects.
        const glm::vec2 corners[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
        // Screen y points down, so a counter-clockwise turn is (x cos + y sin, -x sin + y cos).
        const float c = spin == 0.0f ? 1.0f : std::cos(spin), s = spin == 0.0f ? 0.0f : std::sin(spin);
        for (const glm::vec2& corner : corners) {
            UiVertex vertex;
            vertex.Local = corner * half;
            // Only Position is turned; Local stays unspun. A quarter turn takes Local (10, 0) to
            // (0, -10), which is up on screen.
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

    // Queues an untextured quad; panels, lips and shadows all come through here and differ in
    // softness, colour and outline.
    void Shape(const UiRect& rect, const CornerRadii& radii, float softness, const glm::vec4& fill,
               float outlineWidth, const glm::vec4& outline) {
        // A radius above half the shorter side would make neighbouring corners overlap: on a 100
        // by 40 rect, a radius of 30 becomes 20.
        const float limit = std::min(rect.Width, rect.Height) * 0.5f;
        const glm::vec4 r(std::clamp(radii.TopLeft, 0.0f, limit), std::clamp(radii.TopRight, 0.0f, limit),
                          std::clamp(radii.BottomRight, 0.0f, limit), std::clamp(radii.BottomLeft, 0.0f, limit));
        const glm::vec4 halfSize(rect.Width * 0.5f, rect.Height * 0.5f, std::max(softness, 1.0f), 0.0f);
        // The quad reaches past the rect so that the soft edge has pixels to fade over. A rect 100
        // wide with softness 8 is padded by 9 on each side, giving a quad 118 wide, while HalfSize
        // still describes the rect itself.
        Quad(rect, softness + 1.0f, 0, halfSize, r, fill, outline, {}, outlineWidth);
    }
};

// The renderer is kept as a plain pointer and used again by Begin, so it must outlive this object.
// Availability is read once, here.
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
    // Reset here and not in End, so the counts can be read after a frame until the next one
    // begins.
    s.Stats = UiStats();
    s.Clips.clear();
    s.Vertices.clear();
    s.Batches.clear();
    if (!s.Available) return;
    s.Owner->BindPresentTarget();
    glViewport(0, 0, target.Width, target.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source colour is added without scaling it by alpha, as suits texture pixels and tints
    // that are already premultiplied.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniform values belong to a program and glUniform writes to the one in use, so each program
    // is made current in turn. Sampler value 0 matches the texture unit DrawFrame activates.
    for (const gl::Program* program : {&s.ShapeProgram, &s.TextureProgram}) {
        glUseProgram(program->Id());
        glUniform2f(program->Location("uTargetSize"), static_cast<float>(target.Width), static_cast<float>(target.Height));
        glUniform1i(program->Location("uTexture"), 0);
    }
}

// Layers are queued from back to front: shadow, lip, then panel. All are shapes under the same
// clip, so they can share one batch.
void UiRenderer::DrawRoundedRect(const UiRect& rect, const RoundedRectStyle& style) {
    State& s = *_state;
    if (style.ShadowBlur > 0.0f && style.ShadowColor.a > 0.0f) {
        UiRect shadow = rect;
        shadow.X += style.ShadowOffset.x;
        // The lip lowers the bottom of the whole button, so the shadow moves down with it: a lip
        // of 4 and an offset of 4 put it 8 pixels below the rect.
        shadow.Y += style.ShadowOffset.y + style.LipHeight;
        s.Shape(shadow, style.Radii, style.ShadowBlur, style.ShadowColor, 0.0f, {});
    }
    if (style.LipHeight > 0.0f) {
        // The lip is a full copy of the rect moved down; the panel drawn over it leaves the lower
        // strip showing.
        UiRect lip = rect;
        lip.Y += style.LipHeight;
        s.Shape(lip, style.Radii, 1.0f, style.LipColor, 0.0f, {});
    }
    s.Shape(rect, style.Radii, 1.0f, style.Fill, style.OutlineWidth, style.OutlineColor);
}

// The batch stores just the GL name, so the texture must stay alive until End. Updating its pixels
// before then also changes quads already queued.
void UiRenderer::DrawTexture(const Texture& texture, const UiRect& rect, const glm::vec4& tint, const UvRect& uv,
                             float spin) {
    // Multiplying the tint's colour by its alpha lets it scale premultiplied pixels directly: (1,
    // 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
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
    // Insets of 20 and 20 in a rect 30 wide give a factor of 0.75, so the corners become 15 each
    // and the middle column has no width. The sum is also tested against zero to avoid dividing by
    // it.
    const float fitX = left + right > rect.Width && left + right > 0.0f ? rect.Width / (left + right) : 1.0f;
    const float fitY = top + bottom > rect.Height && top + bottom > 0.0f ? rect.Height / (top + bottom) : 1.0f;
    left *= fitX;
    right *= fitX;
    top *= fitY;
    bottom *= fitY;
    const float xs[] = {rect.X, rect.X + left, rect.X + rect.Width - right, rect.X + rect.Width};
    const float ys[] = {rect.Y, rect.Y + top, rect.Y + rect.Height - bottom, rect.Y + rect.Height};
    // Texture coordinates use the insets before scaling and fitting, so the corners show the same
    // pixels at any size: a left inset of 12 in a texture 48 wide ends at 0.25.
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
    // Rounds outwards so that partly covered pixels are kept: X 10.4 with width 20 spans 10 to 31,
    // a width of 21.
    Clip clip{static_cast<int>(std::floor(rect.X)), static_cast<int>(std::floor(rect.Y)),
              static_cast<int>(std::ceil(rect.X + rect.Width)) - static_cast<int>(std::floor(rect.X)),
              static_cast<int>(std::ceil(rect.Y + rect.Height)) - static_cast<int>(std::floor(rect.Y))};
    if (!s.Clips.empty()) {
        const Clip& outer = s.Clips.back();
        const int x0 = std::max(clip.X, outer.X), y0 = std::max(clip.Y, outer.Y);
        const int x1 = std::min(clip.X + clip.Width, outer.X + outer.Width);
        const int y1 = std::min(clip.Y + clip.Height, outer.Y + outer.Height);
        // Rects that do not meet give a size of zero, not a negative one, which glScissor rejects.
        // An outer clip of 0 to 100 and an inner one of 150 to 200 give max(100 - 150, 0) = 0.
        clip = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
    s.Clips.push_back(clip);
}

void UiRenderer::PopClip() {
    State& s = *_state;
    // A pop without a matching push is ignored.
    if (s.Clips.empty()) return;
    s.Clips.pop_back();
}

void UiRenderer::End() {
    State& s = *_state;
    // A second End without a Begin does nothing; once InFrame is false, Quad also ignores draws
    // until the next Begin.
    if (!s.InFrame) return;
    s.DrawFrame();
    s.InFrame = false;
    s.Clips.clear();
    s.Vertices.clear();
    s.Batches.clear();
    if (!s.Available) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Leaves no array bound, so later element buffer bindings elsewhere cannot alter this one.
    glBindVertexArray(0);
}

const UiStats& UiRenderer::Stats() const { return _state->Stats; }

}  // namespace engine
