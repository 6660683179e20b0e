/*
 * Hands out views by model or by template path and takes released ones back for reuse. A request
 * runs through ViewOf or straight to ViewOfTemplate, which tries the pool, then instantiates the
 * template, and registers the result under its Index. Release goes the other way: motion ends, the
 * view is detached, queued under its pool key and dropped from ActiveViews. All of this works on
 * one ViewGeneratorState held by the current application, so an application must exist, though
 * Forget tolerates its absence.
 */
#include "game/presentation/views/ViewGenerator.h"

#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pools/UnitPool.h"

namespace Tessarn {

namespace {

/// The generator's state for one application.
struct ViewGeneratorState {
    /// Templates that could not be loaded, by full path: asked again, they log without a new load.
    std::set<std::string, std::less<>> MissingTemplates;
    // Keyed by the view's Index. The references can outlive their views, so readers check liveness
    // before use.
    std::map<int, engine::Ref<AbstractBaseView>> ActiveViews;
    std::unique_ptr<UnitPool> Pool = std::make_unique<UnitPool>();
};

ViewGeneratorState& State() {
    auto& app = engine::Application::Current();
    if (auto* state = app.Find<ViewGeneratorState>()) return *state;
    return app.Install(std::make_unique<ViewGeneratorState>());
}

// "Prefabs/Card" gives "Card", and a path without a slash comes back whole. The result points into
// the caller's characters, so it must not outlive them.
std::string_view FileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void Register(ViewGeneratorState& state, AbstractBaseView& view) {
    state.ActiveViews[view.Index()] = engine::Ref<AbstractBaseView>(&view);
    view.setActive(true);
}

}  // namespace

std::size_t ViewGenerator::ActiveCount() {
    std::size_t count = 0;
    for (const auto& [index, view] : State().ActiveViews) count += view.IsAlive() ? 1 : 0;
    return count;
}

IView* ViewGenerator::FindActive(int index) {
    auto& views = State().ActiveViews;
    auto found = views.find(index);
    return found == views.end() ? nullptr : found->second.TryGet();
}

// A view the model already holds is returned as it stands, without applying isActiveDefault. When
// the template can't be loaded, GlobalIndex keeps its former value.
AbstractBaseView* ViewGenerator::ViewOf(ITemplated& item, bool isActiveDefault) {
    if (item.GlobalIndex) {
        auto* view = dynamic_cast<AbstractBaseView*>(FindActive(*item.GlobalIndex));
        // The index may be stale: the view it named was released and handed to another model.
        if (view && view->_ownerId == item.TemplatedId()) return view;
    }
    AbstractBaseView* view = ViewOfTemplate(item.TemplatePathOf(), isActiveDefault);
    // The owner is set only now because ViewOfTemplate resets it to 0. Model ids start at 1, so 0
    // matches no model.
    if (view) {
        item.GlobalIndex = view->Index();
        view->_ownerId = item.TemplatedId();
    }
    return view;
}

AbstractBaseView* ViewGenerator::ViewOfTemplate(std::string_view templatePath, bool isActiveDefault) {
    auto& state = State();
    const std::string path(templatePath);
    // The pool comes before the check for missing templates, so a view queued under this key is
    // served even if the template itself failed to load.
    AbstractBaseView* view = TakeFromPool(path);
    if (!view) {
        if (state.MissingTemplates.contains(path)) {
            engine::Log::Info("[Views] {} in absence", FileNameOf(path));
            return nullptr;
        }
        view = Instantiate(path);
        if (!view) {
            state.MissingTemplates.insert(path);
            engine::Log::Info("[Views] {} in absence", FileNameOf(path));
            return nullptr;
        }
    }
    view->_templatePath = path;
    view->_ownerId = 0;
    // Index 12 of "Prefabs/Card" is named "Card#12". PoolKeyOf relies on this form to tell whether
    // the view was renamed since.
    view->SetName(std::string(FileNameOf(path)) + "#" + std::to_string(view->Index()));
    view->SetViewActive(isActiveDefault);
    Register(state, *view);
    return view;
}

AbstractBaseView* ViewGenerator::TakeFromPool(std::string_view poolKey) {
    return State().Pool->GetViewByName<AbstractBaseView>(poolKey);
}

AbstractBaseView* ViewGenerator::Instantiate(const std::string& templatePath) {
    auto& app = engine::Application::Current();
    engine::Scene* scene = app.Scenes().Active();
    if (!scene) scene = &app.Scenes().Persistent();
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate(templatePath, *scene);
    if (!root) return nullptr;
    auto* view = root->GetComponent<AbstractBaseView>();
    if (!view) {
        // The new object is destroyed before the throw, or it would stay in the scene with nobody
        // tracking it.
        root->Destroy();
        throw InvalidViewCastError("the template \"" + templatePath + "\" has no view component");
    }
    return view;
}

// With the template path "Prefabs/Card", the name "Card#12" is cut to "Card", matches the file
// name and yields the full path. Renamed to "Boss#12", the view yields "Boss"; a name without "#"
// is used whole.
std::string ViewGenerator::PoolKeyOf(const AbstractBaseView& view) {
    const std::string name = view.Name();
    const std::string key = name.substr(0, name.find('#'));
    // Still under the name it was handed out with: back to its template's own queue, which
    // other templates of the same file name don't share.
    if (!view._templatePath.empty() && key == FileNameOf(view._templatePath)) return view._templatePath;
    return key;
}

// Walks the view's whole hierarchy with an explicit stack. A tween may be targeted at the
// transform, the object or a component, so each is killed separately.
void ViewGenerator::EndMotion(AbstractBaseView& view) {
    std::vector<engine::GameObject*> pending{&view.SceneObject()};
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        engine::Tweens::KillAll(&object->GetTransform());
        engine::Tweens::KillAll(object);
        for (const auto& component : object->Components()) {
            engine::Tweens::KillAll(component.get());
            engine::StopAllRoutines(*component);
        }
        for (engine::Transform* child : object->GetTransform().Children()) pending.push_back(&child->Owner());
    }
}

void ViewGenerator::ReleaseItemView(IView& item) {
    auto* view = dynamic_cast<AbstractBaseView*>(&item);
    if (!view || !view->isActive()) return;
    // Cleared before the other steps, so a second release of the same view, even one started
    // during them, stops at the check above.
    view->setActive(false);
    EndMotion(*view);
    view->SetParent(nullptr);
    ReleaseItem(*view);
    view->SetViewActive(false);
}

void ViewGenerator::ReleaseItem(AbstractBaseView& view) {
    auto& state = State();
    state.Pool->AddViewByName(PoolKeyOf(view), view);
    state.ActiveViews.erase(view.Index());
    // The model keeps its GlobalIndex after a release. Clearing the owner is what makes ViewOf
    // reject that index once the view serves someone else.
    view._ownerId = 0;
}

void ViewGenerator::DestroyAndRemoveFromPool(AbstractBaseView& view) {
    Forget(view);
    if (!view.Owner().IsDestroyed()) view.Owner().Destroy();
}

void ViewGenerator::Forget(AbstractBaseView& view) {
    if (!engine::Application::Exists()) return;
    auto& state = State();
    state.Pool->RemoveFromPool(PoolKeyOf(view), view);
    auto found = state.ActiveViews.find(view.Index());
    // Compared by address without a liveness check, since the view may already be going down. An
    // entry that names another view under the same index stays.
    if (found != state.ActiveViews.end() && found->second.Unchecked() == &view) state.ActiveViews.erase(found);
    view.setActive(false);
}

// Both checks come before any change, so a refused binding leaves model and view as they were. The
// model's index alone counts, whether or not its view is still handed out.
void ViewGenerator::BindItemView(ITemplated& item, AbstractBaseView& view) {
    auto& state = State();
    if (item.GlobalIndex) throw InvalidViewDataError("Item already have view");
    if (state.ActiveViews.contains(view.Index())) throw InvalidViewDataError("View already binded");
    item.GlobalIndex = view.Index();
    view._ownerId = item.TemplatedId();
    view.SetName(view.Name() + "#" + std::to_string(view.Index()));
    Register(state, view);
}

void ViewGenerator::ReleaseAllViews() {
    // Releasing erases from ActiveViews, which would invalidate a loop over the map itself.
    // References let the second loop skip views that died meanwhile.
    std::vector<engine::Ref<AbstractBaseView>> snapshot;
    for (const auto& [index, view] : State().ActiveViews) snapshot.push_back(view);
    for (const auto& view : snapshot)
        if (auto* live = view.TryGet()) ReleaseItemView(*live);
}

void ViewGenerator::DestroyAndRemoveAllViews() {
    // Releasing first moves the live views into the pool, so emptying the pool then reaches them
    // as well.
    ReleaseAllViews();
    for (AbstractBaseView* view : State().Pool->GetAndRemoveFromPool<AbstractBaseView>())
        if (view && !view->Owner().IsDestroyed()) view->Owner().Destroy();
}

void ViewGenerator::ReleaseAllViewsExcept(const std::vector<IView*>& keep) {
    auto& state = State();
    engine::Log::Info("[Views] Releasing All {} active views, except list of {} views", state.ActiveViews.size(), keep.size());
    std::vector<engine::Ref<AbstractBaseView>> snapshot;
    for (const auto& [index, view] : state.ActiveViews) {
        bool kept = false;
        // Views are matched by Index, not by address, and null entries in the list are ignored.
        for (const IView* k : keep) kept = kept || (k && k->Index() == index);
        if (!kept) snapshot.push_back(view);
    }
    for (const auto& view : snapshot)
        if (auto* live = view.TryGet()) ReleaseItemView(*live);
}

void ViewGenerator::SetUnitPool(std::unique_ptr<UnitPool> pool) {
    // A null pool is ignored, so Pool can be used without a check elsewhere. Views queued in the
    // replaced pool are not carried over.
    if (pool) State().Pool = std::move(pool);
}

}  // namespace Tessarn
