#pragma once

#include <string>

#include "program/CommandLine.h"
#include "window/WindowPicture.h"

// The A4 worksheet's PDF with every setting of the circuit's levers, the pictures in the order of
// that number (WorksheetOrder.h): the pupils' page and the answers, in colour or for a
// black-and-white printer.
std::string WorksheetBytes(const PictureOfWindow& picture, bool grey, int order);

// Writes the worksheet to the command line's file, in the order it names or in one chosen at
// random. Throws FileNotWritten.
void WriteWorksheet(const CommandLine& line);
