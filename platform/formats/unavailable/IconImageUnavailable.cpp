// Icons in a build that draws none at run time: its windows take their icon from elsewhere (the
// executable's resources, the page's links), so a window asks for none and gets an empty one.
#include "platform/formats/IconImage.h"

TIcon RenderIcon(int, int, const PictureDrawing&) { return {}; }
std::string IconPng(int, int, const PictureDrawing&) { throw PicturesUnavailable(); }
std::string IconSvg(int, const PictureDrawing&) { throw PicturesUnavailable(); }
