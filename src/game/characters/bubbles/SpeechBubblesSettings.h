#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

/// What a speech bubble says. Stored as a number; some kinds are listed for the data but no
/// outcome chooses them.
ENGINE_ENUM(SpeechBubbleType, std::int32_t, Default = 0, NotEnoughWorkers = 1, NotEnoughPlace = 2, NotEnoughResource = 3,
            RoomIsDirty = 4, NoFreeRooms = 5, NoParkingPlaces = 6, SuccesfullyRegistered = 7, EnjoyingService = 8,
            ServicesAreQuick = 9, NotEnoughBeer = 10, NotEnoughBread = 11)

/// One authored bubble: its pictures, the chance in percent that it shows when its outcome rolls
/// for it, and the key of its text in the speech-bubble sheet.
struct SpeechBubbleSettings {
    Tessarn::SpeechBubbleType SpeechBubbleType = Tessarn::SpeechBubbleType::Default;
    Sprite Icon;
    Sprite SubIcon;
    std::int32_t Probability = 100;
    std::string InfoKey;

    /// Takes every field of `other`; none changes nothing.
    void Copy(const SpeechBubbleSettings* other) {
        if (other) *this = *other;
    }

    static void Describe(engine::ClassBuilder<SpeechBubbleSettings>& c) {
        c.Field<&SpeechBubbleSettings::SpeechBubbleType>("SpeechBubbleType")
            .Field<&SpeechBubbleSettings::Icon>("Icon")
            .Field<&SpeechBubbleSettings::SubIcon>("SubIcon")
            .Field<&SpeechBubbleSettings::Probability>("Probability")
            .Field<&SpeechBubbleSettings::InfoKey>("InfoKey");
    }
};

/// What characters say in their speech bubbles. Part of the settings asset.
struct SpeechBubblesSettings {
    std::vector<SpeechBubbleSettings> SpeechBubbleIcons;

    /// The first entry of that kind counts; none when there is none.
    const SpeechBubbleSettings* Find(Tessarn::SpeechBubbleType type) const {
        for (const SpeechBubbleSettings& entry : SpeechBubbleIcons)
            if (entry.SpeechBubbleType == type) return &entry;
        return nullptr;
    }

    static void Describe(engine::ClassBuilder<SpeechBubblesSettings>& c) {
        c.Field<&SpeechBubblesSettings::SpeechBubbleIcons>("SpeechBubbleIcons");
    }
};

}  // namespace Tessarn
