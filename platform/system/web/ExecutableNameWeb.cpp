// A page has no executable: its title speaks for it.
#include "platform/system/ExecutableName.h"

std::string ExecutableName() { return {}; }
