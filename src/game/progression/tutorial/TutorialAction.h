#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The base of every tutorial action record of a module file. A record names its kind by class
/// ("Class": "TutorialActionData_Delay") and carries a name: a dialogue uses it as its text key.
struct TutorialActionData {
    ENGINE_ROOT_CLASS(TutorialActionData)
public:
    virtual ~TutorialActionData() = default;
    std::string Name;

    static void Describe(engine::ClassBuilder<TutorialActionData>& c) { c.Field<&TutorialActionData::Name>("name"); }
};

/// One action of a tutorial step. Execute starts it; it calls the completion once when done (at
/// once for instant kinds). CheatExecute ends whatever it waits for as if the player had done it;
/// Cancel, at a hard stop of the module, ends it without doing anything in the player's place.
class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;
    virtual void Execute(engine::Delegate<void()> onComplete) = 0;
    virtual void CheatExecute() {}
    virtual void Cancel() { CheatExecute(); }
};

/// The base of every action kind: keeps the kind's own record. The record outlives the action (the
/// module loaded at start keeps both).
template <class T>
class TutorialAction : public ITutorialAction {
public:
    explicit TutorialAction(const T& data) : Data(data) {}

protected:
    const T& Data;
};

}  // namespace Tessarn
