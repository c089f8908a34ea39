#pragma once

#include <string>

#include "platform/formats/PictureFormat.h"
#include "program/CommandLine.h"
#include "window/WindowPicture.h"

// The bytes of a picture file of the window's picture in the positions, at the scale: as the
// window shows it, or as the grey print draws it for black-and-white printers.
std::string PictureFileBytes(const PictureOfWindow& picture, PictureFormat format, double scale, bool grey,
                             const Positions& positions);

// Writes the window's picture to the command line's file in the format its extension names.
// Throws FileNotWritten.
void ExportPicture(const CommandLine& line);
