#pragma once

#include "program/CommandLine.h"

// Writes the window's picture to the command line's file in the format its extension names.
// Throws FileNotWritten, PictureNotMade or PicturesUnavailable.
void ExportPicture(const CommandLine& line);
