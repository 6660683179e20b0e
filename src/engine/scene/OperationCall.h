#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A call that data names as "Path/To/Object:ClassName.Operation" (an operation listed in the
/// class's description; the path is from the template's root, and "ClassName.Operation" alone
/// means the root). A template sets it once the tree is built; an unknown one is an error there.
/// Calling it does nothing once its target is gone.
class OperationCall {
public:
    bool IsSet() const { return _operation && _target.IsAlive(); }
    /// False when unset or its target is gone.
    bool Invoke() const;
    const std::string& Text() const { return _text; }

private:
    friend void Serialize(Archive& a, OperationCall& call);
    Ref<Object> _target;
    const OperationInfo* _operation = nullptr;
    std::string _text;
};

void Serialize(Archive& a, OperationCall& call);

}  // namespace engine
