#pragma once

#include <string>
#include <vector>

#include "platform/base/Icon.h"

// A Windows icon file holding the icons, each as a 32-bit image with its mask.
std::string IcoFile(const std::vector<TIcon>& icons);
