/*
 * Computes the box of every active object under a canvas, from parent to child. LayOut places an
 * object from its anchors, lets a fitter or limit change its size, then has Arrange write the
 * positions of its group children before it descends to them. Sizes works the other way, asking
 * the children first to learn what an element needs. Signature hashes the inputs to all this, so
 * two equal values mean that, barring a hash collision, none of the hashed inputs differ.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SizeLimit.h"

namespace engine {
namespace {

// Mixes bytes in one at a time, so their order matters. Add hashes a value's raw bytes and suits
// only types without padding or contents held elsewhere; strings go through Text, which also adds
// the length to keep neighbouring strings apart.
struct Hasher {
    std::uint64_t H = 1469598103934665603ull;
    void Bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) H = (H ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) { Bytes(&v, sizeof v); }
    void Text(const std::string& s) { Bytes(s.data(), s.size()), Add(s.size()); }
};

// Says whether a group lays this child out. IgnoreLayout takes a child out only while its
// LayoutElement is enabled.
bool Counts(GameObject& child) {
    if (!child.ActiveSelf()) return false;
    auto* rt = child.GetComponent<RectTransform>();
    if (!rt) return false;
    auto* element = child.GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->IgnoreLayout);
}

// Sizes and Arrange both take their children from here, so they measure and place the same ones in
// the same order.
std::vector<RectTransform*> LaidChildren(RectTransform& parent) {
    std::vector<RectTransform*> out;
    for (GameObject* child : parent.Owner().Children())
        if (Counts(*child)) out.push_back(child->GetComponent<RectTransform>());
    return out;
}

template <class T>
T* Live(GameObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->Enabled() ? c : nullptr;
}

/// Puts a child's box at (left, top) from the parent box's top-left corner, y down.
void PlaceInParent(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.AnchorMin = child.AnchorMax = {0.0f, 1.0f};
    child.SizeDelta = size;
    // The anchors meet at the parent's top-left corner, where y points up, hence the minus signs.
    // A 100 by 40 child with a centred pivot put at (10, 20) gets x = 10 + 50 = 60 and y = -20 -
    // 20 = -40.
    child.AnchoredPosition = {topLeft.x + size.x * child.Pivot.x, -topLeft.y - size.y * (1.0f - child.Pivot.y)};
}

// The result is at least 1, as callers divide by it. For a flexible grid one spacing is added to
// the width because the last cell has no gap after it: width 320, cells of 100 and spacing 10 give
// 330 / 110 = 3 columns.
int GridColumns(const GridLayoutGroup& grid, int count, float innerWidth) {
    int constraint = std::max(1, grid.ConstraintCount);
    if (grid.Constraint == GridConstraint::FixedColumnCount) return constraint;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    if (grid.Constraint == GridConstraint::FixedRowCount) return std::max(1, (count + constraint - 1) / constraint);
    // As many cells as fit the width; a zero cell size (a designer value) must not divide by zero.
    return std::max(1, static_cast<int>((innerWidth + grid.Spacing.x) / std::max(1.0f, grid.CellSize.x + grid.Spacing.x)));
}

}  // namespace

namespace {
// Hashes one object and its descendants. A field that affects layout must be added here, or
// changing it leaves the signature as it was. Some hashed fields, such as anchors and SizeDelta,
// are also written by Run, so a signature taken before a run can differ from one taken after it.
void AddToSignature(Hasher& h, GameObject& o) {
    h.Add(&o);
    h.Add(o.ActiveSelf());
    // Layout skips an inactive object with all its children, so changes below it need not show.
    if (!o.ActiveSelf()) return;
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        h.Add(c->Enabled());
        Component* raw = c.get();
        if (auto* rt = ComponentCast<RectTransform>(raw)) {
            h.Add(rt->AnchorMin), h.Add(rt->AnchorMax), h.Add(rt->Pivot), h.Add(rt->AnchoredPosition), h.Add(rt->SizeDelta);
        } else if (auto* label = ComponentCast<Label>(raw)) {
            h.Text(label->Text), h.Add(label->FontSize), h.Add(label->Wrap);
        } else if (auto* e = ComponentCast<LayoutElement>(raw)) {
            h.Add(e->IgnoreLayout), h.Add(e->MinWidth), h.Add(e->MinHeight), h.Add(e->PreferredWidth);
            h.Add(e->PreferredHeight), h.Add(e->FlexibleWidth), h.Add(e->FlexibleHeight);
        } else if (auto* f = ComponentCast<ContentSizeFitter>(raw)) {
            h.Add(f->HorizontalFit), h.Add(f->VerticalFit);
        } else if (auto* limit = ComponentCast<SizeLimit>(raw)) {
            h.Add(limit->MaxSize);
        } else if (auto* lin = ComponentCast<LinearLayoutGroup>(raw)) {
            h.Add(lin->Pad), h.Add(lin->ChildAlignment), h.Add(lin->Spacing), h.Add(lin->ControlChildWidth);
            h.Add(lin->ControlChildHeight), h.Add(lin->ForceExpandWidth), h.Add(lin->ForceExpandHeight);
        } else if (auto* grid = ComponentCast<GridLayoutGroup>(raw)) {
            h.Add(grid->Pad), h.Add(grid->ChildAlignment), h.Add(grid->CellSize), h.Add(grid->Spacing);
            h.Add(grid->Constraint), h.Add(grid->ConstraintCount);
        }
    }
    for (Transform* child : o.GetTransform().Children())
        if (!child->Owner().IsDestroyed()) AddToSignature(h, child->Owner());
}
}  // namespace

std::uint64_t UiLayout::Signature(GameObject& root, glm::vec2 canvasSize, float pixelScale, const RectF& safeArea) {
    Hasher h;
    // These three change the layout without any object changing, so they are hashed as well.
    h.Add(canvasSize);
    h.Add(pixelScale);
    h.Add(safeArea);
    AddToSignature(h, root);
    return h.H;
}

// The root itself is not placed; its children are laid out in the given rectangle.
void UiLayout::Run(GameObject& root, const RectF& rootRect) {
    for (GameObject* child : root.Children()) LayOut(*child, rootRect);
}

void UiLayout::LayOut(GameObject& object, const RectF& parentRect) {
    if (!object.ActiveSelf()) return;
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) {
        // An object without a box passes its parent's box on.
        for (GameObject* child : object.Children()) LayOut(*child, parentRect);
        return;
    }
    if (Live<SafeArea>(object) && parentRect.Width > 0 && parentRect.Height > 0) {
        // Expresses the safe area as fractions of the parent, which is why an empty parent is left
        // out. For a parent from 0 to 1000 and a safe area from 50 to 950, the anchors become 0.05
        // and 0.95.
        rt->AnchorMin = (_safe.Min() - parentRect.Min()) / parentRect.Size();
        rt->AnchorMax = (_safe.Min() + _safe.Size() - parentRect.Min()) / parentRect.Size();
        rt->AnchoredPosition = {0, 0};
        rt->SizeDelta = {0, 0};
    }
    rt->_rect = rt->Place(parentRect);
    if (auto* fitter = Live<ContentSizeFitter>(object)) {
        bool fitW = fitter->HorizontalFit != FitMode::Unconstrained;
        bool fitH = fitter->VerticalFit != FitMode::Unconstrained;
        if (fitW || fitH) {
            // Needs the rectangle placed above, since wrapped text and flexible grids measure
            // themselves against the current width.
            LayoutSizes s = Sizes(*rt);
            // The width settles first, so wrapped text knows its height.
            if (fitW) {
                rt->SizeDelta.x = fitter->HorizontalFit == FitMode::MinSize ? s.Min.x : s.Preferred.x;
                // SizeDelta is added to the span between the anchors, so that span is taken off.
                // To be 300 wide while stretched over a 200 wide parent, it must be 100.
                rt->SizeDelta.x -= (rt->AnchorMax.x - rt->AnchorMin.x) * parentRect.Width;
                rt->_rect = rt->Place(parentRect);
                s = Sizes(*rt);
            }
            if (fitH) {
                rt->SizeDelta.y = fitter->VerticalFit == FitMode::MinSize ? s.Min.y : s.Preferred.y;
                rt->SizeDelta.y -= (rt->AnchorMax.y - rt->AnchorMin.y) * parentRect.Height;
            }
            rt->_rect = rt->Place(parentRect);
        }
    }
    // Limits only the computed rectangle and leaves SizeDelta alone. It comes before Arrange, so
    // children share out the limited box.
    if (auto* limit = Live<SizeLimit>(object)) rt->_rect = limit->Fit(rt->_rect, rt->Pivot);
    rt->_pixelScale = _scale;
    // Must run before the loop below, because each child's LayOut reads the anchors and size
    // written here.
    Arrange(*rt);
    for (GameObject* child : object.Children()) LayOut(*child, rt->_rect);
}

// Returns the minimum, preferred and flexible size of an element. The first live source wins: a
// linear group, a grid, then the first graphic that reports a size. A LayoutElement overrides the
// result value by value. Groups call this again for each child, so the whole subtree is measured.
LayoutSizes UiLayout::Sizes(RectTransform& element) {
    GameObject& o = element.Owner();
    LayoutSizes s;
    s.Preferred = element.Rect().Size();
    bool fromContent = false;
    if (auto* lin = Live<LinearLayoutGroup>(o)) {
        // Vectors are indexed by axis, 0 for x and 1 for y, so the same code serves rows and
        // columns.
        int axis = lin->Vertical() ? 1 : 0, cross = 1 - axis;
        bool control[2] = {lin->ControlChildWidth, lin->ControlChildHeight};
        auto children = LaidChildren(element);
        glm::vec2 pad{lin->Pad.Left + lin->Pad.Right, lin->Pad.Top + lin->Pad.Bottom};
        s.Min = s.Preferred = pad;
        s.Flexible = glm::vec2(0);
        // Gaps lie only between children: padding of 10 on both sides, three children of 40 and
        // spacing 5 give 20 + 10 + 120 = 150.
        float gaps = children.empty() ? 0 : lin->Spacing * static_cast<float>(children.size() - 1);
        s.Min[axis] += gaps, s.Preferred[axis] += gaps;
        float crossMin = 0, crossPref = 0;
        for (RectTransform* c : children) {
            LayoutSizes cs = Sizes(*c);
            // Along an axis the group does not control, the child's own SizeDelta counts as both
            // its minimum and its preferred size.
            glm::vec2 own = c->SizeDelta;
            float aMin = control[axis] ? cs.Min[axis] : own[axis];
            float aPref = control[axis] ? cs.Preferred[axis] : own[axis];
            s.Min[axis] += aMin, s.Preferred[axis] += aPref;
            s.Flexible[axis] += cs.Flexible[axis];
            crossMin = std::max(crossMin, control[cross] ? cs.Min[cross] : own[cross]);
            crossPref = std::max(crossPref, control[cross] ? cs.Preferred[cross] : own[cross]);
            // Flexible shares add up along the axis, but across it the largest one counts, as the
            // children lie side by side there.
            s.Flexible[cross] = std::max(s.Flexible[cross], cs.Flexible[cross]);
        }
        s.Min[cross] += crossMin, s.Preferred[cross] += crossPref;
        fromContent = true;
    } else if (auto* grid = Live<GridLayoutGroup>(o)) {
        int n = static_cast<int>(LaidChildren(element).size());
        int columns = GridColumns(*grid, n, element.Rect().Width - grid->Pad.Left - grid->Pad.Right);
        int rows = n == 0 ? 0 : (n + columns - 1) / columns;
        // Columns left unused take no width: 2 children in a 5 column grid ask for 2 cells. An
        // empty grid counts as one column, which keeps the number of gaps from going negative.
        int usedColumns = std::min(columns, std::max(n, 1));
        s.Preferred.x = grid->Pad.Left + grid->Pad.Right + usedColumns * grid->CellSize.x + (usedColumns - 1) * grid->Spacing.x;
        s.Preferred.y = grid->Pad.Top + grid->Pad.Bottom + rows * grid->CellSize.y + std::max(0, rows - 1) * grid->Spacing.y;
        s.Min = s.Preferred;
        fromContent = true;
    } else {
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->Enabled() || g->IsDestroyed()) continue;
            glm::vec2 p = g->PreferredSize(_ui, _scale, element.Rect().Width);
            // A negative width means this graphic has no size to offer, so the next one is asked.
            if (p.x < 0) continue;
            s.Preferred = p;
            // Content may be squeezed in width, but not below the height it needs.
            s.Min = {0, p.y};
            fromContent = true;
            break;
        }
    }
    if (!fromContent) {
        // A plain box has no opinion; a group that controls sizes gives it only what is asked below.
        s.Preferred = {0, 0};
    }
    if (auto* e = Live<LayoutElement>(o)) {
        // A negative value means not set, while zero is a real override.
        if (e->MinWidth >= 0) s.Min.x = e->MinWidth;
        if (e->MinHeight >= 0) s.Min.y = e->MinHeight;
        if (e->PreferredWidth >= 0) s.Preferred.x = e->PreferredWidth;
        if (e->PreferredHeight >= 0) s.Preferred.y = e->PreferredHeight;
        if (e->FlexibleWidth >= 0) s.Flexible.x = e->FlexibleWidth;
        if (e->FlexibleHeight >= 0) s.Flexible.y = e->FlexibleHeight;
    }
    // Keeps preferred from falling below minimum, which Arrange relies on when it shrinks between
    // the two: a minimum of 80 with a preferred 50 gives 80.
    s.Preferred = glm::max(s.Preferred, s.Min);
    return s;
}

// Writes the anchors, size and position of the children a group lays out; an element without a
// live group leaves its children as they are. Their rectangles follow when LayOut reaches them.
void UiLayout::Arrange(RectTransform& element) {
    GameObject& o = element.Owner();
    const RectF box = element.Rect();
    if (auto* lin = Live<LinearLayoutGroup>(o)) {
        int axis = lin->Vertical() ? 1 : 0, cross = 1 - axis;
        bool control[2] = {lin->ControlChildWidth, lin->ControlChildHeight};
        bool expand[2] = {lin->ForceExpandWidth, lin->ForceExpandHeight};
        glm::vec2 inner{box.Width - lin->Pad.Left - lin->Pad.Right, box.Height - lin->Pad.Top - lin->Pad.Bottom};
        auto children = LaidChildren(element);
        if (children.empty()) return;
        std::vector<LayoutSizes> sizes;
        float sumMin = 0, sumPref = 0, sumFlex = 0;
        for (RectTransform* c : children) {
            LayoutSizes cs = Sizes(*c);
            // Equal minimum and preferred sizes keep a child of fixed size out of the shrinking
            // below.
            if (!control[axis]) cs.Min[axis] = cs.Preferred[axis] = c->SizeDelta[axis];
            if (expand[axis]) cs.Flexible[axis] = std::max(cs.Flexible[axis], 1.0f);
            // Comes after the forced expansion on purpose: a child whose size is not controlled
            // gets no share of the spare room, even with force expand on.
            if (!control[axis]) cs.Flexible[axis] = 0;
            sumMin += cs.Min[axis], sumPref += cs.Preferred[axis], sumFlex += cs.Flexible[axis];
            sizes.push_back(cs);
        }
        float space = inner[axis] - lin->Spacing * static_cast<float>(children.size() - 1);
        std::vector<float> along(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes& cs = sizes[i];
            // Spare room is split by flexible share. With 300 to fill, preferred sizes of 100 and
            // 50 and shares of 1 and 2, the extra 150 splits into 50 and 100, so both end at 150.
            if (space >= sumPref) {
                float extra = space - sumPref;
                along[i] = cs.Preferred[axis] + (sumFlex > 0 ? extra * cs.Flexible[axis] / sumFlex : 0.0f);
            } else {
                // Short of room: shrink from preferred towards minimum, never below it.
                float range = sumPref - sumMin;
                // With 100 to fill, minimums of 20 and 40 and preferred sizes of 60 and 80, t is
                // (100 - 60) / (140 - 60) = 0.5 and the children get 40 and 60. When nothing can
                // shrink, range is zero and the division is skipped.
                float t = range > 0 ? std::clamp((space - sumMin) / range, 0.0f, 1.0f) : 0.0f;
                along[i] = cs.Min[axis] + (cs.Preferred[axis] - cs.Min[axis]) * t;
            }
        }
        float used = lin->Spacing * static_cast<float>(children.size() - 1);
        for (float a : along) used += a;
        glm::vec2 frac = AlignmentFraction(lin->ChildAlignment);
        // Children that overflow start at the near edge whatever the alignment, so the excess runs
        // out at the far end.
        float cursor = std::max(0.0f, inner[axis] - used) * frac[axis];
        for (std::size_t i = 0; i < children.size(); ++i) {
            RectTransform& c = *children[i];
            glm::vec2 size{0.0f};
            size[axis] = along[i];
            // A controlled child fills the cross size when forced or flexible; otherwise it gets
            // its preferred size, cut to what is there.
            if (control[cross])
                size[cross] = expand[cross] || sizes[i].Flexible[cross] > 0 ? inner[cross] : std::min(sizes[i].Preferred[cross], inner[cross]);
            else
                size[cross] = c.SizeDelta[cross];
            glm::vec2 topLeft{0.0f};
            topLeft[axis] = cursor;
            // Not clamped, unlike the main axis: a centred child of 140 in 100 starts at -20 and
            // sticks out on both sides.
            topLeft[cross] = (inner[cross] - size[cross]) * frac[cross];
            PlaceInParent(c, topLeft + glm::vec2(lin->Pad.Left, lin->Pad.Top), size);
            cursor += along[i] + lin->Spacing;
        }
        return;
    }
    if (auto* grid = Live<GridLayoutGroup>(o)) {
        auto children = LaidChildren(element);
        // Needed for more than speed: with no children, columns would become 0 and the row count
        // would divide by it.
        if (children.empty()) return;
        int n = static_cast<int>(children.size());
        float innerW = box.Width - grid->Pad.Left - grid->Pad.Right;
        float innerH = box.Height - grid->Pad.Top - grid->Pad.Bottom;
        // Capped at the child count so that a part-filled single row is aligned by the cells it
        // really has.
        int columns = std::min(GridColumns(*grid, n, innerW), n);
        int rows = (n + columns - 1) / columns;
        float usedW = columns * grid->CellSize.x + (columns - 1) * grid->Spacing.x;
        float usedH = rows * grid->CellSize.y + (rows - 1) * grid->Spacing.y;
        glm::vec2 frac = AlignmentFraction(grid->ChildAlignment);
        glm::vec2 origin{grid->Pad.Left + std::max(0.0f, innerW - usedW) * frac.x,
                         grid->Pad.Top + std::max(0.0f, innerH - usedH) * frac.y};
        for (int i = 0; i < n; ++i) {
            // Fills row by row: with 3 columns, index 4 lands in column 1, row 1. Cells of 100
            // with spacing 10 put it 110 right of and below the origin.
            glm::vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
            PlaceInParent(*children[i], origin + cell * (grid->CellSize + grid->Spacing), grid->CellSize);
        }
    }
}

}  // namespace engine
