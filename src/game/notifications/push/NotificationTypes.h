#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/framework/time/DateTime.h"

namespace Tessarn::Notifications {

/// The kinds of notification; each value is also the notification's id, so a kind has at most one
/// planned at a time.
ENGINE_ENUM(NotificationEventType, std::int32_t, Day1 = 0, Day3 = 1, Day7 = 2, Day14 = 3, SafeFull = 4,
            ConstructionFinished = 5, ResearchFinished = 6)

/// One notification to plan: its id (a NotificationEventType), its texts and when it is delivered (UTC).
struct NotificationData {
    std::int32_t Id = 0;
    std::string Title;
    std::string Text;
    DateTime Time;
};

/// What the device preferences remember of one planned notification. The two moments are kept as
/// ISO texts in UTC, as they are written.
struct NotificationSave {
    std::int32_t Id = -1;
    std::int32_t InternalId = -1;
    bool Delivered = false;
    std::string FireTime;
    bool IsClicked = false;
    std::string DeliveryTime;

    static void Describe(engine::ClassBuilder<NotificationSave>& c) {
        c.Field<&NotificationSave::Id>("Id")
            .Field<&NotificationSave::InternalId>("InternalId")
            .Field<&NotificationSave::Delivered>("Delivered")
            .Field<&NotificationSave::FireTime>("FireTime")
            .Field<&NotificationSave::IsClicked>("IsClicked")
            .Field<&NotificationSave::DeliveryTime>("DeliveryTime");
    }

    /// The moments as read; an unreadable text counts as the earliest moment.
    DateTime FireAt() const { return DateTime::ParseIsoUtc(FireTime).value_or(DateTime{}); }
    DateTime DeliveredAt() const { return DateTime::ParseIsoUtc(DeliveryTime).value_or(DateTime{}); }
};

}  // namespace Tessarn::Notifications
