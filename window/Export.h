#pragma once

#include "window/CommandLine.h"

// Writes the window's picture to the command line's file in the format its extension names.
// Throws FileNotWritten.
void ExportPicture(const CommandLine& line);

// Writes the A4 worksheet with all four position pairs to the command line's file.
// Throws FileNotWritten.
void WriteWorksheet(const CommandLine& line);
