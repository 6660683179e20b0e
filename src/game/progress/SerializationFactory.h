#pragma once
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "game/progress/DataProviders.h"
#include "game/progress/SaveFile.h"

namespace Tessarn::Data::Serialization {

/// JSON of saved objects through the data providers: indented when saved to a writer, compact as
/// a text; never with type names; unknown keys are ignored when reading.
struct SerializationFactory {
    /// The object read from the reader's text; none (logged) when the text is not a clean save.
    template <class T>
    static engine::Shared<T> CreateFromJson(DataProviders::IGameDataReader& reader) {
        auto instance = engine::MakeShared<T>();
        return PopulateFromJson(*instance, reader) ? instance : engine::Shared<T>();
    }
    template <class T>
    static bool PopulateFromJson(T& instance, DataProviders::IGameDataReader& reader) {
        return SaveFile::ReadText(reader.ReadAll(), "json", [&](engine::Archive& a) {
            using engine::Serialize;
            Serialize(a, instance);
        });
    }
    template <class T>
    static void SaveToJson(const T& instance, DataProviders::IGameDataWriter& writer) {
        writer.WriteAll(engine::ToJson(instance, engine::JsonOptions::Save()));
    }
    template <class T>
    static std::string SerializeWithSettings(const T& instance) {
        return engine::ToJson(instance, engine::JsonOptions{-1, false, false});
    }
    template <class T>
    static bool DeserializeWithSettings(std::string_view dataAsJson, T& instance) {
        return SaveFile::ReadText(dataAsJson, "json", [&](engine::Archive& a) {
            using engine::Serialize;
            Serialize(a, instance);
        });
    }
};

}  // namespace Tessarn::Data::Serialization
