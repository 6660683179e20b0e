/*
 * Projects a world point through the game camera to screen pixels, then rescales it to the units
 * of one interface area.
 */
#include "game/presentation/widgets/WorldScreenPoint.h"

#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/camera/GameCamera.h"

namespace Tessarn {

std::optional<WorldScreenPoint> WorldScreenPoint::In(const engine::RectTransform& area, const glm::vec3& world) {
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
    if (!camera) return std::nullopt;
    // The point in screen pixels (top-left origin), then in the area's canvas units (lower-left origin).
    const engine::RectTransform* screen = &area;
    while (const engine::RectTransform* parent = screen->ParentRect()) screen = parent;
    // Projection needs the size of the whole screen, hence the outermost rect and not the area.
    const glm::vec3 pixel = camera->View().WorldToScreen(world, screen->ScreenRect().Size());
    const engine::RectF& box = area.ScreenRect();
    // A scale of zero or less would spoil the division, so 1 stands in.
    const float scale = area.PixelScale() > 0 ? area.PixelScale() : 1.0f;
    // Flips the vertical axis: with box Y 100, height 600, scale 2 and pixel y 200, the result is
    // (100 + 600 - 200) / 2 = 250.
    return WorldScreenPoint{{(pixel.x - box.X) / scale, (box.Y + box.Height - pixel.y) / scale},
                            pixel.z > 0.0f && pixel.z < 1.0f};
}

}  // namespace Tessarn
