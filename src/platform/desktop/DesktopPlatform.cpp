#include "platform/desktop/DesktopPlatform.h"
