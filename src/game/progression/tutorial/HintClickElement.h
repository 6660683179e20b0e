#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace Tessarn {

/// A control that a tap hint can point at. It registers under its type's name, or under the type's
/// name, "_" and an argument when its owner gives one (the bare argument for type None).
class HintClickElement : public engine::Component {
    ENGINE_CLASS(HintClickElement, engine::Component)
public:
    static void Describe(engine::ClassBuilder<HintClickElement>& c);

    /// The name of its type, for example "CurrencyPanelEnergy".
    std::string DefaultId() const { return engine::EnumName(_type); }
    /// Registers the default id, for elements that do not register themselves.
    void Register() { SendDefaultRegistrationEvent(true); }
    /// Withdraws the id registered last through this call, then registers the one made from `id`.
    void SetAndRegisterId(const std::string& id);

    HintClickElementType _type = HintClickElementType::None;
    bool _showTapCircle = true;
    bool _flipHorizontally = false;
    bool _flipVertically = false;
    bool _registerSelfOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SendDefaultRegistrationEvent(bool isRegistering);
    void Send(bool isRegistering, const std::string& id);

    std::string _lastRegisteredId;
};

}  // namespace Tessarn
