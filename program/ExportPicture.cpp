#include "program/ExportPicture.h"

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "platform/formats/PictureFile.h"
#include "platform/system/ReplaceFile.h"

std::string PictureFileBytes(const PictureOfWindow& picture, PictureFormat format, double scale, bool grey, int left,
                             int right) {
  const std::string title = lesson::WorksheetTitle() + " – " + lesson::Positions(left, right);
  return RenderPicture(format, picture.width, picture.height, scale, title, [&](Painter& painter) {
    if (!grey) return picture.draw(painter, left, right);
    // As the worksheet prints it in grey: white paper, live parts thick and dark.
    GreyPrint print(painter);
    picture.draw(print, left, right);
  });
}

void ExportPicture(const CommandLine& line) {
  const WindowPicture window;
  ReplaceFile(line.file, PictureFileBytes(window.picture(), *PictureFormatFor(line.file), line.scale.value_or(1),
                                          line.grey, line.left, line.right));
}
