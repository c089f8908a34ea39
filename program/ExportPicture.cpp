#include "program/ExportPicture.h"

#include "circuit/GreyPrint.h"
#include "platform/formats/PictureFile.h"
#include "platform/system/ReplaceFile.h"
#include "window/WindowPicture.h"

void ExportPicture(const CommandLine& line) {
  WindowPicture picture;
  const std::string bytes = RenderPicture(*PictureFormatFor(line.file), picture.width(), picture.height(),
                                          line.scale.value_or(1), [&](Painter& painter) {
                                            if (!line.grey) return picture.draw(painter, line.left, line.right);
                                            // As the worksheet prints it in grey: white paper, live parts thick and
                                            // dark.
                                            GreyPrint grey(painter);
                                            picture.draw(grey, line.left, line.right);
                                          });
  ReplaceFile(line.file, bytes);
}
