#pragma once

#include "platform/system/FileForUser.h"
#include "window/WindowPicture.h"

class TForm1;

// The files as the user gets them: named and described in the program's language. The picture
// in the positions at scale 2, large enough to stay crisp on a sheet or a projector; the sheet
// in colour.
FileForUser PictureForUser(const PictureOfWindow& picture, const Positions& positions);
FileForUser WorksheetForUser(const PictureOfWindow& picture);

// The files that the running window makes: Ctrl+S the picture as it is now, as a PNG at scale
// 2, and Ctrl+P the worksheet as a PDF, each handed to the user as the target does. Where the
// program chose the place, a box says where the file went.
void SavePictureFromWindow(TForm1& form);
void MakeWorksheetFromWindow(TForm1& form);
// On the wiring board Ctrl+S saves the board instead.
void SaveBoardFromWindow();

// Ctrl+S and Ctrl+P of the form make them.
void ConnectWindowFiles(TForm1& form);
