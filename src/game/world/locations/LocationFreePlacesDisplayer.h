#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

class InfoLineWidget;

/// A counter of free places placed in a location's scene: the count in the positive colour, or in
/// the negative colour when nothing is free.
class LocationFreePlacesDisplayer : public engine::Component {
    ENGINE_CLASS(LocationFreePlacesDisplayer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationFreePlacesDisplayer>& c);
    LocationFreePlacesDisplayer();
    ~LocationFreePlacesDisplayer() override;

    engine::Color NegativeColor{0.95f, 0.33f, 0.36f, 1};
    engine::Color PositiveColor{0.18f, 0.63f, 0.32f, 1};

    void Show(std::int32_t count);
    InfoLineWidget* Widget() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The count this counter follows.
    virtual EventVariable<std::int32_t>& Count() = 0;
    /// Where the widget lives; true when the counter should follow the count.
    virtual bool Place(InfoLineWidget& widget);

private:
    std::unique_ptr<ViewPool<InfoLineWidget>> _pool;
    engine::Ref<InfoLineWidget> _widget;
    bool _listening = false;
};

class LocationFreeLivingPlacesDisplayer : public LocationFreePlacesDisplayer {
    ENGINE_CLASS(LocationFreeLivingPlacesDisplayer, LocationFreePlacesDisplayer)
public:
    static void Describe(engine::ClassBuilder<LocationFreeLivingPlacesDisplayer>&) {}

protected:
    EventVariable<std::int32_t>& Count() override;
};

/// Its widget stands on the window manager's world canvas; without a window manager it only shows.
class LocationFreeParkingPlacesDisplayer : public LocationFreePlacesDisplayer {
    ENGINE_CLASS(LocationFreeParkingPlacesDisplayer, LocationFreePlacesDisplayer)
public:
    static void Describe(engine::ClassBuilder<LocationFreeParkingPlacesDisplayer>&) {}

protected:
    EventVariable<std::int32_t>& Count() override;
    bool Place(InfoLineWidget& widget) override;
};

}  // namespace Tessarn
