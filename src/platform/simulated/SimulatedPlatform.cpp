#include "platform/simulated/SimulatedPlatform.h"
