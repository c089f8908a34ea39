#pragma once

#include <string>
#include <vector>

// The languages the user's system asks programs to speak, most wanted first, as the system
// names them ("en_GB.UTF-8", "de", "en-US"); empty where it asks for none, or for the plain C
// locale.
std::vector<std::string> PreferredLanguages();
