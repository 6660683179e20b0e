/*
 * A count of still frames decides: ShouldDraw reads it, and Drawn, called after a drawn frame,
 * raises or clears it.
 */
#include "engine/core/IdlePacer.h"

namespace engine {

void IdlePacer::Wake() { _stillFrames = 0; }

bool IdlePacer::ShouldDraw(double now, bool changed) {
    if (changed) _stillFrames = 0;
    if (!Idle()) return true;
    return now - _lastDrawn >= kProbeSeconds;
}

void IdlePacer::Drawn(double now, bool still) {
    _lastDrawn = now;
    _stillFrames = still ? _stillFrames + 1 : 0;
}

}  // namespace engine
