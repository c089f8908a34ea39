// Draws the program's icon for the desktop's icon theme at build time: a PNG at each size and a
// scalable SVG, all from the one drawing the window's icon comes from.
#include <cstdio>
#include <string>

#include "circuit/LampIcon.h"
#include "platform/IconImage.h"
#include "platform/ReplaceFile.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: make_icons OUTPUT_DIR NAME [SIZE...]\n", stderr);
    return 2;
  }
  const std::string directory = argv[1];
  const std::string name = argv[2];
  try {
    ReplaceFile(directory + "/" + name + ".svg", IconSvg(IconDesignSize, DrawLampIcon));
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
