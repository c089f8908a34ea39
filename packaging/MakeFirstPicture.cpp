// Draws the page's first picture at build time: the main window as it starts, in German and in
// English, as one SVG element with the letters in the embedded font's outlines, so that the page
// shows the window's picture, whatever fonts the device has, while the program is still loading.
// The page shows the group of its language and takes the picture away when the program draws.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/formats/SvgPainter.h"
#include "platform/system/ReplaceFile.h"
#include "translation/Translation.h"
#include "window/Form1.h"
#include "window/WindowPicture.h"

namespace {

// The window's content as a group of its own, with its size for the page to scale it by.
std::string StartingWindow(SvgPainter& svg, const std::string& language) {
  const WindowPicture window;
  // The window starts with the focus on its first control, and shows it.
  Form1->FocusFirstControl();
  const TPoint extent = Form1->ContentExtent();
  Form1->PaintTo(svg, {0, 0, extent.X, extent.Y});
  return "<g id=\"first-picture-" + language + "\" data-width=\"" + std::to_string(extent.X) + "\" data-height=\"" +
         std::to_string(extent.Y) + "\">\n" + svg.takeBody() + "</g>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_first_picture OUTPUT_FILE\n", stderr);
    return 2;
  }
  try {
    // Smooth edges: the page scales the picture to whatever room it has, as the window does.
    SvgPainter svg(1, Edges::Smooth, SvgText::Outlined);
    std::string groups;
    for (const Language language : Languages()) {
      SetLanguage(language);
      groups += StartingWindow(svg, std::string(LanguageCode(language)));
    }
    ReplaceFile(argv[1],
                "<svg id=\"first-picture\" xmlns=\"http://www.w3.org/2000/svg\" aria-hidden=\"true\">\n<defs>\n" +
                    svg.definitions() + "</defs>\n" + groups + "</svg>\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_first_picture: %s\n", error.what());
    return 1;
  }
  return 0;
}
