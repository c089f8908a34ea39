#pragma once

#include <string>
#include <vector>

// What the pages of a PDF written by the program draw, read from their content streams: the
// size of every text in points, as the transformation makes it, and the painted lines and
// rectangles in the page's points (y upwards). Pages are taken in the order their content
// streams stand in the file, which is the order the program writes them in.
struct PdfPageContent {
  struct Segment {
    double x0, y0, x1, y1;
  };
  struct Box {
    double left, bottom, right, top;
  };
  std::vector<double> textSizes;
  std::vector<Segment> strokedLines;
  // Rectangles filled, and those that clip a picture.
  std::vector<Box> rectangles;
};

std::vector<PdfPageContent> ReadPdfPages(const std::string& pdf);
