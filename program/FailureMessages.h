#pragma once

#include <exception>
#include <string>

// What the program says, in one German line without its name, when something it was asked to
// do failed: a file not written, a picture not made, no display.
std::string FailureMessage(const std::exception& failure);

// Says on stderr that the connection to the display broke.
void SayDisplayLost();
