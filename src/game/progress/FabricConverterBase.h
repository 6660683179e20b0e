#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Reads objects of T, or of a class derived from T, that a JSON object names by an id member:
/// the subclass makes the object for the id, which is then filled from the whole JSON object.
/// Only for reading other JSON; no save of the game uses it.
template <class T>
class FabricConverterBase {
public:
    explicit FabricConverterBase(std::string idName = {}) : _idName(idName.empty() ? "id" : std::move(idName)) {}
    virtual ~FabricConverterBase() = default;

    const std::string& IdName() const { return _idName; }

    /// Null gives none; an absent id counts as 0; the id member is read again as an ordinary field.
    engine::Shared<T> Read(engine::Archive& a) {
        if (!a.IsReading()) throw std::logic_error("FabricConverter should only be used while deserializing.");
        if (a.IsNull() || !a.BeginObject()) return {};
        std::int32_t id = 0;
        if (a.BeginField(_idName)) {
            using engine::Serialize;
            Serialize(a, id);
            a.EndField();
        }
        engine::Shared<T> made = CreateFromID(id);
        if (made) {
            if constexpr (engine::Polymorphic<T>)
                made->GetClass().VisitFields(made.Get(), a);
            else
                engine::ClassOf<T>().VisitFields(made.Get(), a);
        }
        a.EndObject();
        return made;
    }

protected:
    virtual engine::Shared<T> CreateFromID(std::int32_t id) = 0;

private:
    std::string _idName;
};

}  // namespace Tessarn
