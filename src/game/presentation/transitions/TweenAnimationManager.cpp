/*
 * Plays bursts of animated copies and keeps the copies in a list for the next run. Enabling the
 * manager starts Run, which turns off what earlier runs left on and then, shot by shot, fetches
 * copies, activates them and plays them. Fetch returns the copy at a list position or makes a new
 * one at the end. Turning a copy off triggers its OnDisable, which puts its parts back for the
 * next use.
 */
#include "game/presentation/transitions/TweenAnimationManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenAnimation.h"

namespace Tessarn {

namespace {
// Zeroes the local position of the object and of everything below it, at any depth.
void ResetPositions(engine::GameObject& object) {
    object.GetTransform().SetLocalPosition({0, 0, 0});
    for (engine::GameObject* child : object.Children()) ResetPositions(*child);
}
}  // namespace

void TweenAnimationObject::Describe(engine::ClassBuilder<TweenAnimationObject>& c) {
    c.Field<&TweenAnimationObject::Animation>("Animation");
}

void TweenAnimationObject::Play() {
    if (!Animation) Animation = Owner().GetComponent<engine::TweenAnimation>();
    if (auto* animation = Animation.TryGet()) animation->Play();
}

void TweenAnimationObject::OnDisable() { ResetPositions(Owner()); }

void TweenAnimationManager::Describe(engine::ClassBuilder<TweenAnimationManager>& c) {
    c.Field<&TweenAnimationManager::_tweenUiElement>("_tweenUiElement")
        .Field<&TweenAnimationManager::_tweenUiElementTemplate>("_tweenUiElementTemplate")
        .Field<&TweenAnimationManager::_countShot>("_countShot")
        .Field<&TweenAnimationManager::_delayPerShot>("_delayPerShot")
        .Field<&TweenAnimationManager::_countPerShot>("_countPerShot");
}

void TweenAnimationManager::OnEnable() { engine::StartRoutine(*this, Run()); }

engine::Routine TweenAnimationManager::Run() {
    // Slot 0 holds the authored element, so it is hidden here too from the second run on; on the
    // first run the list is still empty.
    for (const auto& item : _spawnedItems)
        if (auto* i = item.TryGet()) i->Owner().SetActive(false);
    std::size_t number = 0;
    for (int shot = 0; shot < _countShot; ++shot) {
        for (int i = 0; i < _countPerShot; ++i) {
            // Counting starts at 1 to skip slot 0 and goes on across shots, so 2 shots of 3 use
            // positions 1 to 6 and no shot takes back a copy still playing from the one before.
            TweenAnimationObject* item = Fetch(++number);
            if (!item) continue;
            item->Owner().SetActive(true);
            item->Owner().GetTransform().SetLocalPosition({0, 0, 0});
            item->Play();
            item->Owner().GetTransform().SetSiblingIndex(0);
        }
        // The wait follows each shot, not each copy: all copies of one shot start together.
        co_await engine::Seconds(_delayPerShot);
    }
}

TweenAnimationObject* TweenAnimationManager::Fetch(std::size_t number) {
    if (number < _spawnedItems.size()) return _spawnedItems[number].TryGet();
    auto* original = _tweenUiElement.TryGet();
    // Copies become siblings of the authored element, or children of the manager when there is
    // none.
    engine::GameObject* parent = original ? original->Owner().Parent() : &Owner();
    engine::GameObject* copy = engine::InstallTemplates(engine::Application::Current())
                                   .Instantiate(_tweenUiElementTemplate, GetScene(), parent);
    auto* item = copy ? copy->GetComponent<TweenAnimationObject>() : nullptr;
    if (!item) {
        engine::Log::Error("[Transition] {}: \"{}\" makes no animated element", Owner().Path(),
                           _tweenUiElementTemplate);
        // A copy without the component would never enter the list, so it is removed rather than
        // left in the scene.
        if (copy) copy->Destroy();
        return nullptr;
    }
    // Position 0 stands for the authored element, which is never handed out.
    if (_spawnedItems.empty()) _spawnedItems.emplace_back(original);
    _spawnedItems.emplace_back(item);
    return item;
}

}  // namespace Tessarn
