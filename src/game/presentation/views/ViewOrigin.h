#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// A model that owns a pooled view: the view's template lies at TemplatePrefix + "/" + TemplateID,
/// and GlobalIndex is the Index of the view last made for it (empty until then). Every model has
/// its own identity, which a view remembers, so a stale index never finds another model's view.
class ITemplated {
public:
    ITemplated() : _templatedId(NextId()) {}
    /// A copy is a model of its own: it keeps the index but not the identity.
    ITemplated(const ITemplated& other) : GlobalIndex(other.GlobalIndex), _templatedId(NextId()) {}
    ITemplated& operator=(const ITemplated& other) {
        GlobalIndex = other.GlobalIndex;
        return *this;
    }
    virtual ~ITemplated() = default;

    virtual std::string TemplateID() const = 0;
    virtual std::string TemplatePrefix() const = 0;
    std::string TemplatePathOf() const { return TemplatePrefix() + "/" + TemplateID(); }

    std::optional<int> GlobalIndex;
    std::uint64_t TemplatedId() const { return _templatedId; }

private:
    static std::uint64_t NextId() {
        static std::uint64_t counter = 0;
        return ++counter;
    }
    std::uint64_t _templatedId;
};

/// A model whose view class names its template: "Prefabs/<view class name>".
class AbstractViewOrigin : public ITemplated {
public:
    /// The class of the view that shows this model.
    virtual const engine::ClassInfo& ViewType() const = 0;
    std::string TemplateID() const override {
        const std::string& name = ViewType().Name;
        const auto cut = name.rfind("::");
        return cut == std::string::npos ? name : name.substr(cut + 2);
    }
    std::string TemplatePrefix() const override { return "Prefabs"; }
};

/// The observable side of the view origins of characters, buildings, use-places, vehicles, the
/// piggy bank and cards: the model calls Refresh after a change its observable values don't carry.
class ViewOrigin {
public:
    virtual ~ViewOrigin() = default;
    engine::Multicast<ViewOrigin&> OnRefresh;
    void Refresh() {
        if (OnRefresh.Count() > 0) OnRefresh.Invoke(*this);
    }
};

}  // namespace Tessarn
