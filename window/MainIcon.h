#pragma once

#include "platform/base/Icon.h"

// The window's icon, 32 x 32 pixels at scale 1 and that many times larger at another scale.
TIcon MainIcon(double scale = 1);
