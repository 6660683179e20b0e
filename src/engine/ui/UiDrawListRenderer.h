#pragma once
#include "platform/Window.h"

namespace engine {

class UiDrawList;
class UiRenderer;

/// Hands the interface's draw list to the renderer's interface pass: rounded panels, pictures
/// (uploaded as textures on first use and kept with the picture), 9-slices and clips, in order.
/// Call between the world's End and the frame's present.
void DrawUiList(UiRenderer& renderer, const UiDrawList& list, platform::Size target);

}  // namespace engine
