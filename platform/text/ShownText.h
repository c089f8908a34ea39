#pragma once

#include <string>
#include <string_view>

// What the user typed, fit to be echoed in a one-line message: at most a few dozen characters,
// every byte that is not printable UTF-8 shown as \xNN, and every character that a terminal acts on
// or that hides or turns the line's direction as \uNNNN. An argument keeps its start, a
// path its end, where the name of the file stands.
std::string ShownArgument(std::string_view text);
std::string ShownPath(std::string_view path);
