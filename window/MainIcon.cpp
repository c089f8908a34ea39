#include "window/MainIcon.h"

#include "circuit/LampIcon.h"
#include "platform/IconImage.h"

TIcon MainIcon(int scale) { return RenderIcon(IconDesignSize * scale, IconDesignSize, DrawLampIcon); }
