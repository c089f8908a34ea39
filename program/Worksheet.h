#pragma once

#include "program/CommandLine.h"

// Writes the A4 worksheet with all four position pairs to the command line's file.
// Throws FileNotWritten, PictureNotMade or PicturesUnavailable.
void WriteWorksheet(const CommandLine& line);
