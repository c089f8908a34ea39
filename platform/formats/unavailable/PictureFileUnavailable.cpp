// Picture files in a build without a library that writes them.
#include "platform/formats/PictureFile.h"

std::string RenderPicture(PictureFormat, int, int, double, const PictureDrawing&) { throw PicturesUnavailable(); }
