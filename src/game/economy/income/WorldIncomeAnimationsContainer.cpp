/*
 * Turns income requests from the view bus into pooled text labels that follow a world point on the
 * screen. OnRequest takes a label, records its position and duration and places it at once;
 * LateUpdate ages each record, places it again from the current camera and gives the label back
 * when its time is up. Awake has to build the pool before a request can show anything, and
 * OnDisable returns the labels still on show.
 */
#include "game/economy/income/WorldIncomeAnimationsContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/utils/FloatExtensions.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/views/TemplatePath.h"

namespace Tessarn {

void WorldIncomeAnimationsContainer::Describe(engine::ClassBuilder<WorldIncomeAnimationsContainer>& c) {
    c.Field<&WorldIncomeAnimationsContainer::Root>("Root");
}

WorldIncomeAnimationsContainer::WorldIncomeAnimationsContainer() { WantsUpdates(engine::kLateUpdate); }

// Defined here, where InfoLineWidget is a complete type; the header just forward-declares it, and
// destroying the pool may need the full type.
WorldIncomeAnimationsContainer::~WorldIncomeAnimationsContainer() = default;

// 12.47 becomes 12.45 and then "+12", and 0.3 gives "+" alone. The first step can tip the second:
// 0.49 becomes 0.5, which rounds up to "+1".
std::string WorldIncomeAnimationsContainer::LabelText(float amount) {
    const float rounded = FloatExtensions::RoundTo(amount, 0.05f);
    const double whole = std::round(static_cast<double>(rounded));
    // The finite check has to precede the cast, since converting a NaN or an infinity to an
    // integer is undefined.
    if (!std::isfinite(whole) || whole == 0) return "+";
    return "+" + std::to_string(static_cast<long long>(whole));
}

void WorldIncomeAnimationsContainer::Awake() {
    _pool = std::make_unique<ViewPool<InfoLineWidget>>(Root, TemplatePath::WorldUI_WorldIncomeAnimation);
}

void WorldIncomeAnimationsContainer::OnEnable() {
    _token = ViewEventBus::Subscribe<EventRequestIncomeWorldAnimation>(
        engine::Bind<&WorldIncomeAnimationsContainer::OnRequest>(this));
}

void WorldIncomeAnimationsContainer::OnDisable() {
    if (!engine::Application::Exists()) return;
    ViewEventBus::Unsubscribe(_token);
    _token = {};
    // The labels go back before the list is cleared, because the records are what this class finds
    // them by.
    for (auto& shown : _shown)
        if (InfoLineWidget* label = shown.Label.TryGet()) _pool->ReleaseView(*label);
    _shown.clear();
}

void WorldIncomeAnimationsContainer::OnRequest(const EventRequestIncomeWorldAnimation& request) {
    InfoLineWidget* label = _pool ? _pool->GetView(true) : nullptr;
    if (!label) return;
    // A pooled label may have been used before, so scale and text are set anew here, and Place
    // sets position and alpha.
    label->GetTransform().SetLocalScale(glm::vec3(1.0f));
    label->SetText(LabelText(request.Amount));
    _shown.push_back(Shown{.Label = engine::Ref<InfoLineWidget>(label),
                           .Position = request.Position,
                           .Duration = std::max(0.0f, request.Duration)});
    // Placed now so that the label does not wait for the next LateUpdate at the spot of its last
    // use.
    Place(_shown.back());
}

void WorldIncomeAnimationsContainer::Place(Shown& shown) const {
    InfoLineWidget* label = shown.Label.TryGet();
    engine::RectTransform* rect = label ? label->RectTransform() : nullptr;
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
    const engine::GameObject* root = Root.TryGet();
    const engine::RectTransform* area = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    // When a part is missing the label stays where it was; its time still runs in LateUpdate.
    if (!rect || !camera || !area) return;

    // The world point in screen pixels (top-left origin), then in the area's canvas units
    // (lower-left origin), where the label's anchor sits. The canvas covers the screen the world
    // is drawn on, so its root's box is that screen.
    const engine::RectTransform* screenRect = area;
    while (const engine::RectTransform* parent = screenRect->ParentRect()) screenRect = parent;
    const glm::vec3 pixel = camera->View().WorldToScreen(shown.Position, screenRect->ScreenRect().Size());
    const engine::RectF& box = area->ScreenRect();
    const float scale = area->PixelScale() > 0 ? area->PixelScale() : 1.0f;
    // A zero duration counts as finished, which avoids a division by zero.
    const float t = shown.Duration > 0 ? std::clamp(shown.Elapsed / shown.Duration, 0.0f, 1.0f) : 1.0f;
    // Rises fast and then slows down. For a label of 1.2 seconds at 0.9, t is 0.75, the rise 90 *
    // (1 - 0.0625) = 84.375 units and the alpha 0.5.
    const float rise = kRise * (1.0f - (1.0f - t) * (1.0f - t));
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0.0f);
    // With a box at 0,0 of height 1080 and a scale of 2, pixel (400, 300) becomes (200, 390). The
    // rise is already in canvas units, so it is added after the division.
    rect->AnchoredPosition = {(pixel.x - box.X) / scale, (box.Y + box.Height - pixel.y) / scale + rise};
    // Full for the first half, then fading out.
    if (auto* group = label->Owner().GetComponent<engine::CanvasGroup>())
        group->Alpha = t < 0.5f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.5f) * 2.0f);
}

void WorldIncomeAnimationsContainer::LateUpdate(float deltaTime) {
    for (std::size_t i = 0; i < _shown.size();) {
        Shown& shown = _shown[i];
        shown.Elapsed += deltaTime;
        InfoLineWidget* label = shown.Label.TryGet();
        // A label destroyed elsewhere just loses its record, as there is nothing to give back.
        if (!label || shown.Elapsed >= shown.Duration) {
            if (label) _pool->ReleaseView(*label);
            // The next record moves into slot `i`, so the index stays put, and `shown` must not be
            // used after this erase.
            _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Place(shown);
        ++i;
    }
}

}  // namespace Tessarn
