/*
 * Turns a tutorial record into its action through a table of class-to-maker bindings. Register
 * fills the table through Add, and CreateTutorialAction climbs from the record's class towards the
 * root until a binding matches.
 */
#include "game/progression/tutorial/TutorialActionsFactory.h"

#include <vector>

#include "engine/core/Log.h"

namespace Tessarn {

namespace {

struct Binding {
    const engine::ClassInfo* DataClass = nullptr;
    TutorialActionsFactory::Maker Make = nullptr;
};

// Built on the first call, so registration does not depend on the order in which static objects
// are initialised.
std::vector<Binding>& Bindings() {
    static std::vector<Binding> bindings;
    return bindings;
}

}  // namespace

void TutorialActionsFactory::Add(const engine::ClassInfo& dataClass, Maker maker) {
    for (Binding& binding : Bindings()) {
        if (binding.DataClass == &dataClass) {
            // Binding a class again replaces its maker, so the table holds one entry per class.
            binding.Make = maker;
            return;
        }
    }
    Bindings().push_back({&dataClass, maker});
}

std::unique_ptr<ITutorialAction> TutorialActionsFactory::CreateTutorialAction(const TutorialActionData* data) {
    if (!data) {
        engine::Log::Error("No Tutorial action created for data. data is null");
        return nullptr;
    }
    // The record's own class first, then its bases: the most specific binding wins.
    for (const engine::ClassInfo* cls = &data->GetClass(); cls; cls = cls->Base) {
        for (const Binding& binding : Bindings())
            if (binding.DataClass == cls && cls != &TutorialActionData::StaticClass()) return binding.Make(*data);
    }
    engine::Log::Error("No Tutorial action created for data {}", data->Name);
    return nullptr;
}

}  // namespace Tessarn
