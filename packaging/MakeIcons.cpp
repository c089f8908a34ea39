// Draws the program's icon at build time: for the desktop's icon theme a PNG at each size and a
// scalable SVG, and for the Windows build an icon file at 16, 32 and 48 pixels, all from the
// one drawing the window's icon comes from.
#include <cstdio>
#include <string>
#include <vector>

#include "circuit/LampIcon.h"
#include "platform/formats/IcoFile.h"
#include "platform/formats/IconImage.h"
#include "platform/system/ReplaceFile.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: make_icons OUTPUT_DIR NAME [SIZE...]\n", stderr);
    return 2;
  }
  const std::string directory = argv[1];
  const std::string name = argv[2];
  try {
    ReplaceFile(directory + "/" + name + ".svg", IconSvg(IconDesignSize, DrawLampIcon));
    std::vector<TIcon> windowsSizes;
    for (int size : {16, 32, 48}) windowsSizes.push_back(RenderIcon(size, IconDesignSize, DrawLampIcon));
    ReplaceFile(directory + "/" + name + ".ico", IcoFile(windowsSizes));
    for (int i = 3; i < argc; ++i) {
      const int size = std::stoi(argv[i]);
      ReplaceFile(directory + "/" + name + "-" + std::to_string(size) + ".png",
                  IconPng(size, IconDesignSize, DrawLampIcon));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
