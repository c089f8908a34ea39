#include "window/MainIcon.h"

#include "circuit/LampIcon.h"
#include "platform/formats/IconImage.h"

TIcon MainIcon(int scale) { return RenderIcon(IconDesignSize * scale, IconDesignSize, DrawLampIcon); }
