/*
 * Renders the lamp drawing as a square icon sized for the scale.
 */
#include "window/MainIcon.h"

#include "circuit/LampIcon.h"
#include "platform/base/Scaling.h"
#include "platform/formats/IconImage.h"

TIcon MainIcon(double scale) { return RenderIcon(DeviceEdge(IconDesignSize, scale), IconDesignSize, DrawLampIcon); }
