/*
 * Records drawing requests as a flat list of commands, which a renderer later replays in the same
 * order. Each call fills only the fields its kind uses and leaves the rest at their defaults.
 * Shapes without area and pictures that are null are dropped here, so a reader of the list may
 * dereference Picture for both picture kinds.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::RoundedRect(const RectF& rect, const PanelStyle& style) {
    if (rect.Width <= 0 || rect.Height <= 0) return;
    UiDrawCommand c;
    c.What = UiDrawCommand::Kind::RoundedRect;
    c.Rect = rect;
    c.Style = style;
    _commands.push_back(std::move(c));
}

void UiDrawList::Image(const Shared<UiImage>& picture, const RectF& rect, const glm::vec4& tint, const glm::vec4& uv,
                       float spin) {
    if (!picture || rect.Width <= 0 || rect.Height <= 0) return;
    UiDrawCommand c;
    c.What = UiDrawCommand::Kind::Image;
    c.Rect = rect;
    c.Picture = picture;
    c.Tint = tint;
    c.Uv = uv;
    c.Spin = spin;
    _commands.push_back(std::move(c));
}

void UiDrawList::NineSlice(const Shared<UiImage>& picture, const RectF& rect, const glm::vec4& slice,
                           const glm::vec4& tint, float scale) {
    if (!picture || rect.Width <= 0 || rect.Height <= 0) return;
    UiDrawCommand c;
    c.What = UiDrawCommand::Kind::NineSlice;
    c.Rect = rect;
    c.Picture = picture;
    c.Tint = tint;
    c.Slice = slice;
    c.SliceScale = scale;
    _commands.push_back(std::move(c));
}

// Unlike the shapes, an empty rectangle is still recorded: dropping the push would leave its
// PopClip to end an outer clip.
void UiDrawList::PushClip(const RectF& rect) {
    UiDrawCommand c;
    c.What = UiDrawCommand::Kind::PushClip;
    c.Rect = rect;
    _commands.push_back(std::move(c));
}

void UiDrawList::PopClip() {
    UiDrawCommand c;
    c.What = UiDrawCommand::Kind::PopClip;
    _commands.push_back(std::move(c));
}

}  // namespace engine
