#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "game/framework/collections/SerializableDictionary.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

// Keyed tables of settings, economy records and scene components, each with its key and value
// types fixed. Tables keyed by types of the world, character and sound features are declared
// beside those features.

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
/// A pet level's need of each task.
class PetTasksDictionary : public SerializableDictionary<PetTaskType, int> {};

}  // namespace Tessarn
