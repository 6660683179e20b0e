#pragma once
#include <memory>

#include "engine/core/Reflect.h"
#include "game/progression/tutorial/TutorialAction.h"

namespace Tessarn {

/// Makes the action of a record by the record's class; the most specific registered class wins, so
/// a record whose class extends another's gets its own kind.
class TutorialActionsFactory {
public:
    using Maker = std::unique_ptr<ITutorialAction> (*)(const TutorialActionData&);

    /// Binds a record class to its action kind.
    template <class TData, class TAction>
    static void Register() {
        Add(TData::StaticClass(), [](const TutorialActionData& data) -> std::unique_ptr<ITutorialAction> {
            return std::make_unique<TAction>(static_cast<const TData&>(data));
        });
    }

    /// None, with an error line, for a missing record or one of no known class.
    static std::unique_ptr<ITutorialAction> CreateTutorialAction(const TutorialActionData* data);

private:
    static void Add(const engine::ClassInfo& dataClass, Maker maker);
};

/// Lists every action record class for module files and binds it to its kind.
void RegisterTutorialActionKinds(engine::ClassRegistry& classes);

}  // namespace Tessarn
