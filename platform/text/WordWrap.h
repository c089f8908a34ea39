#pragma once

#include <functional>
#include <string>
#include <vector>

// The words of a text, split at spaces, in lines no wider than the width as widthOf measures
// them; a word wider than the width stands on a line of its own, and a '\n' begins a new line.
// At least one line, if empty.
std::vector<std::string> WrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& widthOf);
