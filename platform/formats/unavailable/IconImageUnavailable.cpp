// Icons in a build that draws none at run time: its windows take their icon from elsewhere (the
// executable's resources, the page's links), so a window asks for none and gets an empty one.
#include "platform/formats/IconImage.h"

TIcon RenderIcon(int, int, const PictureDrawing&) { return {}; }
// Icon files are made by the Linux build's packaging tool only.
std::string IconPng(int, int, const PictureDrawing&) { throw PictureNotMade("icon files are made by the Linux build"); }
std::string IconSvg(int, const PictureDrawing&) { throw PictureNotMade("icon files are made by the Linux build"); }
