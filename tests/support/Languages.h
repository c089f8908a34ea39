#pragma once

#include "translation/Translation.h"

// The English translation, which the tests read the program in besides German.
inline Language English() { return LanguageNamed("en").value(); }
