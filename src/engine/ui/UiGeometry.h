#pragma once
#include <glm/vec2.hpp>

#include <algorithm>

#include "engine/core/Reflect.h"

namespace engine {

/// An axis-aligned rectangle. In canvas units X, Y is the lower-left corner (y up); in screen
/// pixels it is the top-left corner (y down). Which one a value holds is said where it is stored.
struct RectF {
    float X = 0, Y = 0, Width = 0, Height = 0;

    float Right() const { return X + Width; }
    float Top() const { return Y + Height; }
    glm::vec2 Min() const { return {X, Y}; }
    glm::vec2 Size() const { return {Width, Height}; }
    bool Contains(glm::vec2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool operator==(const RectF&) const = default;

    static RectF Intersect(const RectF& a, const RectF& b) {
        float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
        float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Top(), b.Top());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

/// Where content sits inside a box: text in a label, children in a layout group.
ENGINE_ENUM(Alignment, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

/// 0, 0.5 or 1 along x (left to right) and along y (top to bottom) for an alignment.
inline glm::vec2 AlignmentFraction(Alignment a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

/// Space kept free inside a box's edges, in canvas units.
struct Padding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    static void Describe(ClassBuilder<Padding>& c) {
        c.Field<&Padding::Left>("left").Field<&Padding::Right>("right").Field<&Padding::Top>("top").Field<&Padding::Bottom>(
            "bottom");
    }
};

}  // namespace engine
