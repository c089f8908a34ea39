#pragma once

#include "platform/Icon.h"

// The program's icon: a lit lamp on its wires, 32 x 32 pixels in the 16 standard colours.
TIcon MainIcon();
