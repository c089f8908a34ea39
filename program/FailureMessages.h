#pragma once

#include <exception>
#include <string>

// What the program says, in one German line without its name, when something it was asked to
// do failed: a file not written, a picture not made, no display.
std::string FailureMessage(const std::exception& failure);

class DisplayUnavailable;
// Why no window could open.
std::string DisplayUnavailableMessage(const DisplayUnavailable& failure);

// Output for the user that could not be written, with the system's error number.
std::string LostOutputMessage(int errorNumber);

// Says on stderr that the connection to the display broke.
void SayDisplayLost();
// Says on stderr that the display refused a request, in its own words.
void SayDisplayError(const std::string& detail);
