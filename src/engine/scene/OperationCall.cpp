/*
 * Reads and writes a named operation as plain text, and calls it once a template has resolved that
 * text to a target and an operation.
 */
#include "engine/scene/OperationCall.h"

namespace engine {

bool OperationCall::Invoke() const {
    Object* target = _target.TryGet();
    if (!target || !_operation) return false;
    _operation->Call(target);
    return true;
}

void Serialize(Archive& a, OperationCall& call) {
    if (!a.IsReading()) return a.Value(call._text);
    if (a.IsNull()) {
        call = OperationCall();
        return;
    }
    std::string text;
    a.Value(text);
    // Drops the old target and operation, so an empty text leaves the call unset.
    call = OperationCall();
    call._text = std::move(text);
    if (call._text.empty()) return;
    Archive::OperationSlot slot;
    slot.CallPointer = &call;
    slot.Assign = [](void* callPointer, void* object, const OperationInfo* operation) {
        auto* c = static_cast<OperationCall*>(callPointer);
        c->_target = Ref<Object>(static_cast<Object*>(object));
        c->_operation = operation;
    };
    a.Operation(slot);
}

}  // namespace engine
