#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace Tessarn {

// Keyed tables of settings, economy records and scene components, each with its key and value
// types fixed. Tables keyed by the types of a feature (the world, the characters, the saved
// progress, the sounds) are declared beside that feature.

class StringStringDictionary : public SerializableDictionary<std::string, std::string> {};
class StringIntDictionary : public SerializableDictionary<std::string, int> {};
class IntStringDictionary : public SerializableDictionary<int, std::string> {};
class IntColorDictionary : public SerializableDictionary<int, engine::Color> {};
/// Special positions by name: the scene objects whose transforms mark them.
class StringTransformDictionary : public SerializableDictionary<std::string, engine::Ref<engine::GameObject>> {};
class StringSceneObjectDictionary : public SerializableDictionary<std::string, engine::Ref<engine::GameObject>> {};
class SceneObjectPairDictionary
    : public SerializableDictionary<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> {};
class AnimParamsDictionary : public SerializableDictionary<std::string, int> {};

}  // namespace Tessarn
