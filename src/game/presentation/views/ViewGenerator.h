#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewOrigin.h"

namespace Tessarn {

class UnitPool;

/// A pooled, stored or made view that is not of the class asked for.
struct InvalidViewCastError : std::logic_error {
    using std::logic_error::logic_error;
};
/// A binding that would give a model a second view, or a view a second model.
struct InvalidViewDataError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// Makes views from templates, hands released ones out again and keeps track of those handed out.
/// Released views wait in a pool keyed by their template (first in, first out); a view whose owner
/// renamed it waits under the part of its name before the first "#". Its state belongs to the
/// current application.
class ViewGenerator {
public:
    /// The model's view: the one it holds while that view is still handed out to this very model,
    /// else a view of its template (the model's GlobalIndex then names it). None when the
    /// template is missing.
    template <class T = IView>
    static T* GetOrCreateItemView(ITemplated& item, bool isActiveDefault) {
        return CastOrThrow<T>(ViewOf(item, isActiveDefault));
    }
    /// A view of the template at `templatePath`, reused or made; none when the template is missing.
    template <class T = IView>
    static T* GetOrCreateItemView(std::string_view templatePath, bool isActiveDefault) {
        return CastOrThrow<T>(ViewOfTemplate(templatePath, isActiveDefault));
    }
    /// Gives a view back: its tweens and routines end, it is unparented, queued and deactivated.
    /// A view that is not handed out is left alone.
    static void ReleaseItemView(IView& view);
    /// The oldest released view waiting under the pool key (a template path, or the name a
    /// renamed view was released under).
    template <class T = IView>
    static T* GetFromPool(std::string_view poolKey) {
        return CastOrThrow<T>(TakeFromPool(poolKey));
    }
    /// Queues the view under its pool key and forgets it as handed out; nothing else.
    static void ReleaseItem(AbstractBaseView& view);
    /// Forgets the view entirely and destroys its scene object.
    static void DestroyAndRemoveFromPool(AbstractBaseView& view);
    /// Forgets the view, which is being destroyed: out of the pool and of the views handed out.
    static void Forget(AbstractBaseView& view);
    /// Registers a view made elsewhere as the model's view.
    static void BindItemView(ITemplated& item, AbstractBaseView& view);
    static void ReleaseAllViews();
    static void DestroyAndRemoveAllViews();
    static void ReleaseAllViewsExcept(const std::vector<IView*>& keep);
    static void SetUnitPool(std::unique_ptr<UnitPool> pool);

    /// Views handed out and not yet released.
    static std::size_t ActiveCount();
    static IView* FindActive(int index);

private:
    template <class T>
    static T* CastOrThrow(AbstractBaseView* view) {
        if (!view) return nullptr;
        if (T* typed = dynamic_cast<T*>(view)) return typed;
        throw InvalidViewCastError("the view \"" + view->Name() + "\" is not a " + typeid(T).name());
    }
    static AbstractBaseView* ViewOf(ITemplated& item, bool isActiveDefault);
    static AbstractBaseView* ViewOfTemplate(std::string_view templatePath, bool isActiveDefault);
    static AbstractBaseView* TakeFromPool(std::string_view poolKey);
    static AbstractBaseView* Instantiate(const std::string& templatePath);
    static std::string PoolKeyOf(const AbstractBaseView& view);
    static void EndMotion(AbstractBaseView& view);
};

}  // namespace Tessarn
