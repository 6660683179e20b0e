#pragma once
#include <cstdint>
#include <string>

#include "game/presentation/icons/IconTypes.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Icon;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class BuildingViewOrigin;
class ProgressBarView;
class ShopManagerView;

/// What the construction and research windows and the HUD items write alike.
namespace BuildingWindowTexts {

/// The building's name and description from its text key (sheet Buildings).
void WriteBuildingName(engine::Label* name, engine::Label* description, const BuildingViewOrigin& origin);
/// The text key of a research: its entry in the building's table, else the research id itself.
std::string ResearchTextKey(const BuildingViewOrigin& origin, const std::string& researchId);
void WriteResearchName(engine::Label* name, engine::Label* description, const std::string& key);
/// "Level n" (sheet Common).
void WriteLevel(engine::Label* label, std::int32_t level);
/// The building's own picture from the icon settings; empty when it has none.
Sprite BuildingIcon(const BuildingViewOrigin& origin);
/// A research's picture from the icon settings; empty when it has none.
Sprite ResearchIcon(const BuildingViewOrigin& origin, const std::string& researchId);
/// Shows the picture; an empty one leaves the template's own.
void ShowPicture(engine::Icon* icon, const Sprite& picture);
/// The time left as a duration (never below zero).
void WriteCountdown(engine::Label* text, std::int32_t secondsLeft);
/// The share of `wholeTime` gone, clamped to 0..1; a whole time of 0 is a full bar.
void FillBar(ProgressBarView* bar, std::int32_t secondsLeft, std::int32_t wholeTime);
void FillImage(engine::Image* fill, std::int32_t secondsLeft, std::int32_t wholeTime);

/// Whether the player owns that paid manager offer.
bool IsManagerOwned(ManagerOfferType offer);
/// Sets the embedded offer card up and shows it only while the shop sells its offer and the
/// player does not own it yet.
void ShowManagerOffer(ShopManagerView* card);

}  // namespace BuildingWindowTexts

}  // namespace Tessarn
