#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/localization/LocalizationPair.h"

namespace Tessarn {

/// What a reward entry shows: icon and background by icon id, title and description by text key.
struct RewardItemData {
    std::string Icon;
    std::string Background;
    LocalizationPair Title;
    LocalizationPair Description;
    /// Minutes of income, for hour-income entries only.
    std::optional<std::int32_t> AmountOfTime;
};

/// Base of every reward entry: an amount of one kind. Designer records are copied with Clone
/// before a feature changes them.
class RewardDataEntity {
public:
    RewardDataEntity() = default;
    RewardDataEntity(const RewardDataEntity&) = default;
    RewardDataEntity& operator=(const RewardDataEntity&) = default;
    virtual ~RewardDataEntity() = default;

    /// Same class and kind; amounts never matter. Subclasses with a key of their own refine it.
    virtual bool Equals(const RewardDataEntity* other) const;
    virtual std::string ToString() const;
    virtual std::int32_t Amount() const = 0;
    virtual void SetAmount(std::int32_t amount) = 0;
    virtual Tessarn::RewardType RewardType() const = 0;
    virtual RewardItemData GetRewardItemData() const;
    virtual bool TryAffect() { return true; }
    virtual std::string GetRewardSubType() const = 0;
    /// A deep copy of the same class.
    virtual engine::Shared<RewardDataEntity> Clone() const = 0;

    /// Summed in 64 bits and saturated, so a held stack topped up past the 32-bit range stays at
    /// its largest amount instead of wrapping to a negative one.
    void Combine(std::int32_t value) { SetAmount(Saturated(static_cast<std::int64_t>(Amount()) + value)); }
    /// No lower bound: 5 minus 7 leaves -2.
    void Consume(std::int32_t value) { SetAmount(Saturated(static_cast<std::int64_t>(Amount()) - value)); }

private:
    static std::int32_t Saturated(std::int64_t sum) { return Utils::SaturatingToInt32(static_cast<double>(sum)); }
};

/// Equality through Equals; an absent entry equals only an absent entry.
bool SameReward(const RewardDataEntity* a, const RewardDataEntity* b);

/// Gives each entry class its copy and its kind.
template <class T, Tessarn::RewardType Kind>
class RewardEntityOf : public RewardDataEntity {
public:
    static constexpr Tessarn::RewardType kKind = Kind;
    Tessarn::RewardType RewardType() const override { return Kind; }
    std::int32_t Amount() const override { return _amount; }
    void SetAmount(std::int32_t amount) override { _amount = amount; }
    engine::Shared<RewardDataEntity> Clone() const override {
        return engine::Shared<RewardDataEntity>(std::make_shared<T>(static_cast<const T&>(*this)));
    }

protected:
    std::int32_t _amount = 0;
};

}  // namespace Tessarn
