/*
 * Places, draws and hit-tests the interface. Everything runs through `Place`: for each outermost
 * canvas it works out scale and size, runs layout when the signature differs, then sends a `Walk`
 * down the tree. The walk writes screen rects, records raycast targets in `_hits` and, given a
 * draw list, lets the graphics draw into it. The late update and `Refresh` place without drawing;
 * `BuildDrawList` places again with it. `Raycast` reads `_hits` from the end, so the walk's
 * back-to-front order decides both what covers what and what is hit first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PictureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"
#include "platform/Platform.h"

namespace engine {
namespace {
constexpr int kMaxLayoutPasses = 3;

/// Axis-aligned motion: p -> p * K + T, in canvas units.
struct Motion {
    glm::vec2 K{1.0f};
    glm::vec2 T{0.0f};
    // Radians, summed down the tree. `Apply` ignores it, so rects stay axis-aligned and the turn
    // reaches a graphic through its draw context.
    float Spin = 0.0f;
    glm::vec2 Apply(glm::vec2 p) const { return p * K + T; }
};
}  // namespace

struct UiSystem::Walk {
    UiSystem& Ui;
    // Null when placing without drawing: rects and hits are still recorded, but no graphic draws.
    UiDrawList* Out;
    float Scale;
    float ScreenHeight;

    /// A subtree held back to be drawn in front of the rest of its canvas, with what it inherits.
    struct Held {
        GameObject* Root;
        Motion At;
        float Alpha;
        bool Blocks;
    };
    std::vector<Held> InFront;

    // Flips from lower-left units to top-left pixels, so the box's top edge becomes the rect's Y.
    // With scale 2 on a screen 1000 pixels high, a box at (10, 20) sized 100 x 50 gets x 20, y
    // 1000 - 70 * 2 = 860 and size 200 x 100.
    RectF ToScreen(const RectF& units, const Motion& m) const {
        glm::vec2 lo = m.Apply(units.Min()), size = units.Size() * m.K;
        return {lo.x * Scale, ScreenHeight - (lo.y + size.y) * Scale, size.x * Scale, size.y * Scale};
    }

    /// The canvas and then, in the order they were met, the subtrees that sort in front of it.
    void VisitCanvas(GameObject& root) {
        RectF everything{-1e9f, -1e9f, 2e9f, 2e9f};
        Visit(root, Motion{}, 1.0f, true, everything, &root);
        // By index: a held subtree may hold back one of its own.
        for (std::size_t i = 0; i < InFront.size(); ++i) {
            Held held = InFront[i];
            // In front of the rest, it is not cut by the masks of the controls it hangs from.
            Visit(*held.Root, held.At, held.Alpha, held.Blocks, everything, held.Root);
        }
        InFront.clear();
    }

    static bool SortsInFront(GameObject& o) {
        auto* canvas = o.GetComponent<Canvas>();
        return canvas && canvas->Enabled() && canvas->OverrideSorting;
    }

    // Motion, alpha, blocking and clip come by value, so a change made for one child reaches its
    // descendants but not its siblings. `start` is the root of the current walk; without that
    // check a held subtree would be held again instead of drawn.
    void Visit(GameObject& o, Motion motion, float alpha, bool blocks, RectF clip, const GameObject* start) {
        if (!o.ActiveInHierarchy()) return;
        if (&o != start && SortsInFront(o)) {
            // Held with its parent's motion and alpha: its own transform and group are applied
            // once, when `VisitCanvas` comes back to it.
            InFront.push_back(Held{&o, motion, alpha, blocks});
            return;
        }
        auto* rt = o.GetComponent<RectTransform>();
        if (auto* group = o.GetComponent<CanvasGroup>(); group && group->Enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once an outer group stops
            // blocking, an inner one can't turn it back on.
            alpha *= std::clamp(group->Alpha, 0.0f, 1.0f);
            blocks = blocks && group->BlocksRaycasts;
        }
        bool clipped = false;
        if (rt) {
            const RectF& r = rt->Rect();
            glm::vec2 pivot = r.Min() + r.Size() * rt->Pivot;
            glm::vec3 pos = o.GetTransform().LocalPosition();
            glm::vec3 sc = o.GetTransform().LocalScale();
            // Interface elements only ever turn about the view axis.
            const glm::quat& turn = o.GetTransform().LocalRotation();
            // For a turn about z the quaternion holds the sine and cosine of half the angle, hence
            // the doubling.
            if (turn.z != 0.0f) motion.Spin += 2.0f * std::atan2(turn.z, turn.w);
            glm::vec2 k = glm::vec2(sc.x, sc.y) * rt->VisualScale;
            glm::vec2 offset = glm::vec2(pos.x, pos.y) + rt->VisualOffset;
            // Scales about the pivot, adds the offset, then applies the parent's motion. `T` goes
            // first because it needs the parent's `K`, which the next line overwrites. With pivot
            // 50, k 2 and no offset under an unmoved parent, `T` is -50: 0 lands on -50, 100 on
            // 150, and 50 stays put.
            motion.T = (pivot * (1.0f - k) + offset) * motion.K + motion.T;
            motion.K *= k;
            rt->_screen = ToScreen(r, motion);
            if (auto* mask = o.GetComponent<Mask>(); mask && mask->Enabled()) {
                // Narrowed before the element's own graphics are handled, so a mask cuts those as
                // well as its children. Hit entries carry the clip even when nothing is drawn.
                clip = RectF::Intersect(clip, rt->_screen);
                if (Out) Out->PushClip(clip);
                clipped = true;
            }
            // A fully transparent element still takes raycasts while it blocks, and its children
            // are visited either way to keep their rects current.
            if (alpha > 0.0f || blocks) {
                for (const auto& c : o.Components()) {
                    auto* g = ComponentCast<Graphic>(c.get());
                    if (!g || !g->Enabled() || g->IsDestroyed()) continue;
                    if (Out && alpha > 0.0f) {
                        UiDrawContext context{*Out, Ui, rt->_screen, rt->PixelScale(), motion.K, alpha, motion.Spin};
                        g->Draw(context);
                    }
                    if (blocks && g->RaycastTarget) Ui._hits.push_back(HitEntry{Ref<Graphic>(g), rt->_screen, clip});
                }
            }
        }
        // By index over the live list: a graphic may add children while it draws.
        const std::vector<Transform*>& children = o.GetTransform().Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject& child = children[i]->Owner();
            if (!child.IsDestroyed()) Visit(child, motion, alpha, blocks, clip, start);
        }
        if (clipped && Out) Out->PopClip();
    }
};

float UiDeltaTime() { return Application::Exists() ? Application::Current().Clock().UnscaledDeltaTime : 1.0f / 60; }

UiSystem::UiSystem(Application& app, std::string assetsRoot) : _app(app), _assetsRoot(std::move(assetsRoot)) {
    if (_assetsRoot.empty()) _assetsRoot = app.Device().AssetsRoot.empty() ? "assets" : app.Device().AssetsRoot;
    _fonts = std::make_unique<FontLibrary>(_assetsRoot + "/Fonts/Quicksand-Bold.ttf");
    _pictures = std::make_unique<PictureCache>(_assetsRoot);
    _input = std::make_unique<UiInput>(*this);
    app.AddFrameStep(FramePhase::LateUpdate, Bind<&UiSystem::LateUpdate>(this));
    app.AddFrameStep(FramePhase::EndOfFrame, Bind<&UiSystem::EndFrame>(this));
}

UiSystem::~UiSystem() = default;

glm::vec2 UiSystem::ScreenSize() const {
    if (_screenOverride.x > 0 && _screenOverride.y > 0) return _screenOverride;
    if (_app.Device().Screen) {
        auto size = _app.Device().Screen->GetSize();
        return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
    }
    return {1080.0f, 1920.0f};
}

RectF UiSystem::SafeAreaRect() const {
    if (_hasSafeOverride) return _safeOverride;
    if (_app.Device().Screen && _screenOverride.x <= 0) {
        auto r = _app.Device().Screen->GetSafeArea();
        if (r.Width > 0 && r.Height > 0)
            return {static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Width), static_cast<float>(r.Height)};
    }
    glm::vec2 s = ScreenSize();
    return {0, 0, s.x, s.y};
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Drops an earlier entry first, so adding a canvas twice leaves one entry, with the newest
    // order.
    RemoveCanvas(canvas);
    canvas._enableOrder = ++_enableCounter;
    _canvases.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Unchecked() == &canvas; });
}

std::vector<Canvas*> UiSystem::SortedCanvases() {
    std::vector<Canvas*> list;
    for (auto& c : _canvases)
        if (Canvas* canvas = c.TryGet(); canvas && canvas->IsActiveAndEnabled()) list.push_back(canvas);
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) {
        return a->SortOrder != b->SortOrder ? a->SortOrder < b->SortOrder : a->_enableOrder < b->_enableOrder;
    });
    // A canvas inside another canvas is drawn as part of it.
    std::erase_if(list, [](Canvas* c) {
        for (GameObject* p = c->Owner().Parent(); p; p = p->Parent())
            if (auto* outer = p->GetComponent<Canvas>(); outer && outer->Enabled()) return true;
        return false;
    });
    return list;
}

void UiSystem::Place(bool draw) {
    glm::vec2 screen = ScreenSize();
    RectF safe = SafeAreaRect();
    _hits.clear();
    // Left alone when not drawing, so a late update or a raycast keeps the last built list intact.
    if (draw) _drawList.Clear();
    for (Canvas* canvas : SortedCanvases()) {
        GameObject& root = canvas->Owner();
        auto* scaler = root.GetComponent<CanvasScaler>();
        float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1.0f;
        canvas->_scale = scale;
        canvas->_size = screen / scale;
        RectF rootRect{0, 0, canvas->_size.x, canvas->_size.y};
        // The safe area comes top-left in pixels; layout wants lower-left in units.
        RectF safeUnits{safe.X / scale, (screen.y - safe.Y - safe.Height) / scale, safe.Width / scale, safe.Height / scale};
        UiLayout layout(*this, scale, safeUnits);
        for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
            std::uint64_t signature = UiLayout::Signature(root, canvas->_size, scale, safeUnits);
            // The stored signature was taken after the last run, so an unchanged canvas skips
            // layout. The walk below still runs on every placement.
            if (signature == canvas->_signature) break;
            layout.Run(root, rootRect);
            ++canvas->_layoutPasses;
            canvas->_signature = UiLayout::Signature(root, canvas->_size, scale, safeUnits);
            if (canvas->_signature == signature) break;
        }
        Walk walk{*this, draw ? &_drawList : nullptr, scale, screen.y, {}};
        if (auto* rt = root.GetComponent<RectTransform>()) {
            rt->_rect = rootRect;
            rt->_pixelScale = scale;
        }
        walk.VisitCanvas(root);
    }
    _placedFrame = _app.Clock().FrameCount;
}

void UiSystem::Refresh() { Place(false); }

const UiDrawList& UiSystem::BuildDrawList() {
    Place(true);
    return _drawList;
}

void UiSystem::LateUpdate() { Place(false); }

void UiSystem::EndFrame() { _fonts->EndFrame(); }

std::vector<UiHit> UiSystem::Raycast(glm::vec2 pixel) {
    // Within a frame already placed the existing list is used, so changes made since then need a
    // `Refresh` to be seen.
    if (_placedFrame != _app.Clock().FrameCount) Place(false);
    std::vector<UiHit> out;
    // Counts down from the last entry, which is frontmost. Targets are checked again because they
    // may have been destroyed or disabled since the list was built.
    for (std::size_t i = _hits.size(); i-- > 0;) {
        const HitEntry& e = _hits[i];
        Graphic* g = e.Target.TryGet();
        if (!g || !g->IsActiveAndEnabled()) continue;
        if (!e.Screen.Contains(pixel) || !e.Clip.Contains(pixel)) continue;
        out.push_back(UiHit{g, e.Screen});
    }
    return out;
}

}  // namespace engine
