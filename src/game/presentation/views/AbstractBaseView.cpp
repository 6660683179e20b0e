/*
 * Carries out the placement, switching and subscription handling shared by pooled views, mostly by
 * forwarding to the owning scene object and its transform. Subscribing passes each token through
 * Keep, and one Unsubscribe helper later empties the token lists, at switch-off or at destruction.
 * Destruction also makes ViewGenerator forget the view.
 */
#include "game/presentation/views/AbstractBaseView.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/views/ViewGenerator.h"

namespace Tessarn {

namespace {
int& ViewCounter() {
    static int counter = 0;
    return counter;
}
}  // namespace

// Post-increment: the first view gets 0, the next 1, and a destroyed view's number is not reused.
AbstractBaseView::AbstractBaseView() : _index(ViewCounter()++) {}

AbstractBaseView::~AbstractBaseView() = default;

engine::Transform& AbstractBaseView::Transform() const { return Owner().GetTransform(); }

void AbstractBaseView::SetViewActive(bool active) {
    Owner().SetActive(active);
    if (active)
        SwitchOn();
    else
        SwitchOff();
}

std::string AbstractBaseView::Name() const { return Owner().Name(); }

void AbstractBaseView::SetName(const std::string& name) { Owner().SetName(name); }

glm::vec3 AbstractBaseView::WorldPosition() const { return Transform().Position(); }

void AbstractBaseView::SetPosition(const glm::vec3& target) { Transform().SetPosition(target); }

void AbstractBaseView::SetLocalPosition(const glm::vec3& target) { Transform().SetLocalPosition(target); }

void AbstractBaseView::SetEulerAngles(const glm::vec3& direction) { Transform().SetLocalEulerAngles(direction); }

void AbstractBaseView::SetRotation(const glm::quat& rotation) { Transform().SetRotation(rotation); }

// The 2D y becomes world z: {3, 5} lands at (3, 0.1, 5).
void AbstractBaseView::SetPosition(const glm::vec2& target) { Transform().SetPosition({target.x, 0.1f, target.y}); }

void AbstractBaseView::SetParent(engine::Transform* parent) { Transform().SetParent(parent, true); }

void AbstractBaseView::SwitchOff() { Unsubscribe(_unsubsOnDisable); }

SubscriptionToken AbstractBaseView::Keep(SubscriptionToken token, bool unsubOnDisable) {
    // Each token goes here, so a view destroyed while still switched on ends its switch-off
    // subscriptions too.
    _unsubsOnDestroy.push_back(token);
    if (unsubOnDisable) _unsubsOnDisable.push_back(token);
    return token;
}

void AbstractBaseView::Unsubscribe(std::vector<SubscriptionToken>& tokens) {
    // With no application left the buses are not touched; the tokens are just dropped.
    if (!tokens.empty() && engine::Application::Exists()) {
        // Both buses get the whole list, as nothing here records which bus issued a token.
        ServiceEventBus().Unsubscribe(tokens);
        ViewEventBus::Unsubscribe(tokens);
    }
    tokens.clear();
}

void AbstractBaseView::OnDestroy() {
    Unsubscribe(_unsubsOnDestroy);
    // Clearing is enough: Keep also put these tokens in the destroy list, which was unsubscribed
    // just above.
    _unsubsOnDisable.clear();
    ViewGenerator::Forget(*this);
}

engine::RectTransform* AbstractBaseViewUI::RectTransform() const { return Owner().GetComponent<engine::RectTransform>(); }

void AbstractBaseViewUI::SetParent(engine::Transform* parent) {
    AbstractBaseView::SetParent(parent);
    // Read after re-parenting, which changes the local position to hold the world one; (10, 20,
    // -5) then becomes (10, 20, 0).
    glm::vec3 local = Transform().LocalPosition();
    local.z = 0;
    Transform().SetLocalPosition(local);
    Transform().SetLocalScale(glm::vec3(1));
}

}  // namespace Tessarn
