#pragma once

#include <string>

#include "program/CommandLine.h"
#include "window/WindowPicture.h"

// The A4 worksheet's PDF with all four position pairs: the pupils' page and the answers, in
// colour or for a black-and-white printer.
std::string WorksheetBytes(const PictureOfWindow& picture, bool grey);

// Writes the worksheet to the command line's file. Throws FileNotWritten.
void WriteWorksheet(const CommandLine& line);
