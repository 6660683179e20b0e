#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Developer follow mode: the camera follows the living characters one after another.
class FollowCharacterGesture : public Service {
public:
    /// Follows the next character view in the order they appeared, wrapping to the first.
    void StartFollow();
    /// Back to free play where the camera is.
    void StopFollow();

private:
    int _index = 0;
};

}  // namespace Tessarn
