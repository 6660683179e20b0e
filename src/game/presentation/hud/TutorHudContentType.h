#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// The HUD parts the tutorial switches on and off, as bit flags. `None` is 1, not 0, so that a
/// part can be registered under it and shown by itself.
ENGINE_ENUM(TutorHudContentType, std::int32_t, None = 1, CurrencyPanel = 2, CollectionButton = 4, StatsButton = 8,
            QuestsContainer = 16, Shop = 32, VipCampaign = 64)

/// The HUD's tutorial-controlled parts by content type, filled on the template.
class TutorialHudContentDictionary : public SerializableDictionary<TutorHudContentType, engine::Ref<engine::GameObject>> {};

}  // namespace Tessarn
