#pragma once

#include <string>

// The code points of UTF-8 text; a byte that does not start or continue a well-formed
// sequence becomes U+FFFD, as a browser shows it.
std::u32string DecodeUtf8(const std::string& text);
