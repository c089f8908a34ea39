/*
 * Renders the window's picture to an image file: ExportPicture builds it from the command line's
 * circuit and views, PictureFileBytes has RenderPicture draw it through a callback, and
 * ReplaceFile gets the finished bytes.
 */
#include "program/ExportPicture.h"

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "platform/formats/PictureFile.h"
#include "platform/system/ReplaceFile.h"

std::string PictureFileBytes(const PictureOfWindow& picture, PictureFormat format, double scale, bool grey,
                             const Positions& positions) {
  const std::string title = picture.circuit->title() + " – " + lesson::PositionsSentence(*picture.circuit, positions);
  return RenderPicture(format, picture.width, picture.height, scale, title, [&](Painter& painter) {
    if (!grey) return picture.draw(painter, positions, true);
    // As the worksheet prints it in grey: white paper, live parts thick and dark.
    GreyPrint print(painter);
    picture.draw(print, positions, true);
  });
}

void ExportPicture(const CommandLine& line) {
  const WindowPicture window(*line.circuit, {.clearView = line.clearView, .voltage = line.voltage});
  // The file's name must already map to a format, as the result is dereferenced untested; without
  // a scale the factor is 1.
  ReplaceFile(line.file, PictureFileBytes(window.picture(), *PictureFormatFor(line.file), line.scale.value_or(1),
                                          line.grey, line.positions));
}
