// The program's picture export and worksheet, run as a teacher would run them, with the files
// read back by the tools a reader of them would use.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>

#include "export/CommandRun.h"
#include "export/PdfContent.h"
#include "platform/formats/SvgPainter.h"
#include "platform/paint/MemoryPainter.h"
#include "support/ProgramTest.h"

namespace {

const std::string kProgram = WECHSELSCHALTER_PATH;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<TColor> pixels;

  // Empty when the file is no PNG.
  static Image Load(const std::filesystem::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    Image image;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      image.width = cairo_image_surface_get_width(surface);
      image.height = cairo_image_surface_get_height(surface);
      const unsigned char* data = cairo_image_surface_get_data(surface);
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          const auto xrgb =
              reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
          image.pixels.push_back(RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF));
        }
    }
    cairo_surface_destroy(surface);
    return image;
  }
  TColor at(int x, int y) const { return pixels[y * width + x]; }
};

// The share of pixels in which two pictures of the same size differ.
double differingShare(const Image& a, const Image& b) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return static_cast<double>(differing) / a.pixels.size();
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string toolOutput(const ScratchDirectory& dir, const std::string& tool, const std::vector<std::string>& args) {
  const CommandRun run = RunCommand(dir.path(), tool, args);
  EXPECT_EQ(run.exitCode, 0) << tool << ": " << run.err;
  return run.out;
}

// A page's text in reading order with its lines joined, so that a caption broken to its column
// reads as one.
std::string joinedText(const ScratchDirectory& dir, const std::string& file, const char* page) {
  std::string text = toolOutput(dir, "pdftotext", {"-f", page, "-l", page, file, "-"});
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

struct Positions {
  int left, right;
  std::string code() const { return std::to_string(left) + std::to_string(right); }
};

class ExportedPicture : public ProgramTest, public ::testing::WithParamInterface<Positions> {
 protected:
  // Writes the picture in the parameter's positions; the file's path.
  std::filesystem::path exportAs(const std::string& name) {
    const CommandRun run = RunCommand(dir.path(), kProgram, {"--export", name, "--positions", GetParam().code()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return dir / name;
  }

  // What the window shows over its paint boxes in the parameter's positions.
  Image windowPicture() {
    switchTo(GetParam().left, GetParam().right);
    const TRect area = form->PictureArea();
    Image image{area.Width(), area.Height(), {}};
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) image.pixels.push_back(pixel(x, y));
    return image;
  }

  ScratchDirectory dir;
};

TEST_P(ExportedPicture, PngIsWhatTheWindowShows) {
  const Image png = Image::Load(exportAs("bild.png"));
  const Image shown = windowPicture();
  ASSERT_EQ(png.width, 553);
  ASSERT_EQ(png.height, 369);
  EXPECT_EQ(png.pixels, shown.pixels);
}

TEST_P(ExportedPicture, SvgAndPdfRenderBackToThePng) {
  const Image png = Image::Load(exportAs("bild.png"));

  const std::string svg = contentOf(exportAs("bild.svg"));
  const std::string root = svg.substr(svg.find("<svg"), svg.find('>', svg.find("<svg")) - svg.find("<svg"));
  EXPECT_NE(root.find("shape-rendering=\"crispEdges\""), std::string::npos) << root;
  EXPECT_NE(root.find("width=\"553px\""), std::string::npos) << root;
  toolOutput(dir, "rsvg-convert", {"bild.svg", "-o", "svg.png"});
  const Image fromSvg = Image::Load(dir / "svg.png");
  ASSERT_EQ(fromSvg.width, png.width);
  ASSERT_EQ(fromSvg.height, png.height);
  EXPECT_LT(differingShare(fromSvg, png), 0.01);

  exportAs("bild.pdf");
  const std::string info = toolOutput(dir, "pdfinfo", {"bild.pdf"});
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       553 x 369 pts"), std::string::npos) << info;
  toolOutput(dir, "pdftoppm", {"-r", "72", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", "bild.pdf", "pdf"});
  const Image fromPdf = Image::Load(dir / "pdf.png");
  ASSERT_EQ(fromPdf.width, png.width);
  ASSERT_EQ(fromPdf.height, png.height);
  EXPECT_LT(differingShare(fromPdf, png), 0.01);
}

INSTANTIATE_TEST_SUITE_P(AllPositions, ExportedPicture,
                         ::testing::Values(Positions{0, 0}, Positions{0, 1}, Positions{1, 0}, Positions{1, 1}),
                         [](const auto& info) {
                           return "L" + std::to_string(info.param.left) + "R" + std::to_string(info.param.right);
                         });

// Letters written as the embedded font's outlines, which the page shows before the program has
// loaded, drawn by another renderer against the window's own letters: each glyph's path must
// come out as the shape the window sets, in the same place, where a wrong point or a contour
// left open would draw something else.
TEST(SvgText, OutlinedLettersLookAsTheWindowSetsThem) {
  const struct {
    const char* text;
    int height;
    bool bold;
  } lines[] = {{"Klicke zum Umschalten einfach auf die Schalter", -19, true},
               {"Zwei Wechselschalter, über zwei Leitungen verbunden: Jeder schaltet", -11, false},
               {"Click a switch to flip it. Projektteam, 2026 (äöüß ÄÖÜ)", -11, false}};
  const int width = 620, height = 60;
  const double scale = 2;
  ScratchDirectory dir;
  for (const auto& line : lines) {
    TFont font;
    font.Height = line.height;
    font.Color = clBlack;
    if (line.bold) font.Style = {fsBold};
    SvgPainter svg(scale, Edges::Smooth, SvgText::Outlined);
    svg.setViewport({0, 0}, {0, 0, width, height});
    svg.fillRect({0, 0, width, height}, clWhite);
    svg.text({7, 9}, font, line.text);
    std::ofstream(dir / "line.svg") << svg.finish(width, height, "line");
    toolOutput(dir, "rsvg-convert", {"line.svg", "-o", "line.png"});
    const Image drawn = Image::Load(dir / "line.png");

    std::vector<std::uint32_t> pixels(static_cast<size_t>(width * scale * height * scale));
    MemoryPainter window(pixels.data(), width * scale, height * scale, width * scale * 4, scale, Edges::Smooth);
    window.setViewport({0, 0}, {0, 0, width, height});
    window.fillRect({0, 0, width, height}, clWhite);
    window.text({7, 9}, font, line.text);
    ASSERT_EQ(drawn.width, width * scale);
    ASSERT_EQ(drawn.height, height * scale);
    int inked = 0, apart = 0;
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x) {
        const int own = pixels[static_cast<size_t>(y * drawn.width + x)] & 0xFF;
        const int other = BlueOf(drawn.at(x, y));
        inked += own < 128;
        apart += std::abs(own - other) > 96;
      }
    EXPECT_GT(inked, 300) << line.text;
    // Only where two renderers smooth an edge differently.
    EXPECT_LT(apart, inked / 20) << line.text << ": " << apart << " pixels far apart, " << inked << " inked";
  }
}

TEST(Export, WithoutPositionsTheStartingPicture) {
  ScratchDirectory dir;
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export", "ohne.png"}).exitCode, 0);
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export=mit.png", "--positions=01"}).exitCode, 0);
  EXPECT_EQ(Image::Load(dir / "ohne.png").pixels, Image::Load(dir / "mit.png").pixels);
}

// Larger by the scale, decimals too; the PNG smoothed at its edges and the picture within them.
TEST(Export, AtAnyScaleEveryFormatIsThatMuchLargerAndThePngThePictureEnlarged) {
  ScratchDirectory dir;
  // The scales the command line takes, from its smallest to its largest.
  const std::pair<const char*, const char*> files[] = {
      {"eins.png", "1"},          {"zwei.png", "2"}, {"zwei.svg", "2"},  {"zwei.pdf", "2"},
      {"zweieinhalb.png", "2.5"}, {"acht.png", "8"}, {"halb.png", "0.5"}};
  for (const auto& [name, scale] : files)
    ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export", name, "--scale", scale}).exitCode, 0) << name;
  const Image one = Image::Load(dir / "eins.png");
  const Image half = Image::Load(dir / "halb.png");
  EXPECT_EQ(half.width, static_cast<int>(std::floor(one.width * 0.5 + 0.5)));
  EXPECT_EQ(half.height, static_cast<int>(std::floor(one.height * 0.5 + 0.5)));
  for (const auto& [name, scale] :
       {std::pair{"zwei.png", 2.0}, std::pair{"zweieinhalb.png", 2.5}, std::pair{"acht.png", 8.0}}) {
    const Image larger = Image::Load(dir / name);
    ASSERT_EQ(larger.width, static_cast<int>(std::floor(one.width * scale + 0.5)));
    ASSERT_EQ(larger.height, static_cast<int>(std::floor(one.height * scale + 0.5)));
    // Every pixel in the middle of a logical pixel whose neighbours share its colour keeps it.
    int differing = 0, compared = 0;
    for (int y = 1; y + 1 < one.height; ++y)
      for (int x = 1; x + 1 < one.width; ++x) {
        bool plain = true;
        for (int d = -1; d <= 1; ++d)
          plain = plain && one.at(x + d, y) == one.at(x, y) && one.at(x, y + d) == one.at(x, y);
        if (!plain) continue;
        ++compared;
        differing +=
            larger.at(static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale)) != one.at(x, y);
      }
    EXPECT_EQ(differing, 0) << name;
    EXPECT_GT(compared, one.width * one.height / 2) << name;
  }
  EXPECT_NE(contentOf(dir / "zwei.svg").find("width=\"1106px\""), std::string::npos);
  EXPECT_NE(toolOutput(dir, "pdfinfo", {"zwei.pdf"}).find("Page size:       1106 x 738 pts"), std::string::npos);
}

TEST(Export, ReplacesAnExistingFileWhole) {
  ScratchDirectory dir;
  std::ofstream(dir / "bild.png") << std::string(100000, 'x');
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export", "bild.png"}).exitCode, 0);
  EXPECT_EQ(Image::Load(dir / "bild.png").width, 553);
  EXPECT_EQ(dir.files(), std::vector<std::string>{"bild.png"});
}

// What stands at the target's name before: a file of the user's keeps its permissions, a link is
// written through to its target, and a file the user may not write to, a named pipe or a folder
// are refused and stay as they were.
TEST(Export, TakesTheTargetAsCpDoes) {
  ScratchDirectory dir;
  std::ofstream(dir / "privat.png") << "alt";
  std::filesystem::permissions(dir / "privat.png",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export", "privat.png"}).exitCode, 0);
  EXPECT_EQ(std::filesystem::status(dir / "privat.png").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Image::Load(dir / "privat.png").width, 553);

  std::filesystem::create_directory(dir / "bilder");
  std::filesystem::create_symlink("bilder/ziel.png", dir / "verweis.png");
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export", "verweis.png"}).exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "verweis.png"));
  EXPECT_EQ(Image::Load(dir / "bilder" / "ziel.png").width, 553);

  // A named pipe is refused and left as it was; nothing else appears.
  ASSERT_EQ(mkfifo((dir / "rohr.png").c_str(), 0600), 0);
  const auto before = dir.files();
  const CommandRun run = RunCommand(dir.path(), kProgram, {"--export", "rohr.png"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("keine gewöhnliche Datei"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "rohr.png"));
  EXPECT_EQ(dir.files(), before);
}

// A file the user may not write to is not replaced, though the folder would let a new file take
// its name: one of root's in a folder that everybody may write to, for another user; one of the
// user's own that is read-only where the tests do not run as root.
TEST(Export, DoesNotReplaceAFileTheUserMayNotWrite) {
  ScratchDirectory dir;
  std::ofstream(dir / "fremd.png") << "alt";
  std::vector<std::string> command{kProgram, "--export", "fremd.png"};
  // The other user runs a copy of the program that everybody may reach: the build tree may lie
  // in a home folder that only root can enter.
  ScratchDirectory reachable;
  if (geteuid() == 0) {
    namespace fs = std::filesystem;
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(reachable.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    command[0] = (reachable / "wechselschalter").string();
    fs::copy_file(kProgram, command[0]);
    // Leaks are not this test's concern, and the suppressions beside the sources may lie as
    // far out of the other user's reach.
    command.insert(command.begin(),
                   {"runuser", "-u", "nobody", "--", "env", "LSAN_OPTIONS=", "ASAN_OPTIONS=detect_leaks=0"});
  } else {
    std::filesystem::permissions(dir / "fremd.png", std::filesystem::perms::owner_read);
  }
  const CommandRun run = RunCommand(dir.path(), command[0], {command.begin() + 1, command.end()});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("nicht geschrieben werden"), std::string::npos) << run.err;
  EXPECT_EQ(contentOf(dir / "fremd.png"), "alt");
  EXPECT_EQ(dir.files(), std::vector<std::string>{"fremd.png"});
}

// Ctrl+C, or the terminal closed, as the written file is about to take its name, or right after
// its temporary was made: the temporary goes, the target stays as it was, and the program ends by
// the signal, not with success.
TEST(Export, AnInterruptOrHangupLeavesNoTemporaryFileBehind) {
  ScratchDirectory dir;
  std::ofstream(dir / "bild.png") << "alt";
  const std::pair<const char*, int> faults[] = {{"interrupt-before-rename", SIGINT},
                                                {"interrupt-after-create", SIGINT},
                                                {"hangup-before-rename", SIGHUP},
                                                {"hangup-after-create", SIGHUP}};
  for (const auto& [fault, signal] : faults)
    for (const char* action : {"--export", "--worksheet"}) {
      const std::string target = action == std::string("--export") ? "bild.png" : "blatt.pdf";
      const CommandRun run =
          RunCommand(dir.path(), "env",
                     {"LD_PRELOAD=" FAULTS_PRELOAD_PATH, std::string("WECHSELSCHALTER_FAULT=") + fault,
                      "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0", kProgram, action, target});
      EXPECT_EQ(run.exitCode, 128 + signal) << fault << " " << action << ": " << run.err;
      EXPECT_EQ(dir.files(), std::vector<std::string>{"bild.png"}) << fault << " " << action;
    }
  EXPECT_EQ(contentOf(dir / "bild.png"), "alt");
}

// A target whose path comes within a few characters of the longest path can still be written:
// the file beside it that is renamed over it needs no longer a path.
TEST(Export, WritesATargetNearTheLongestPath) {
  ScratchDirectory dir;
  std::filesystem::path deep = dir.path();
  while (deep.string().size() < 3800) deep /= std::string(200, 'd');
  deep /= std::string(4080 - deep.string().size() - 1, 'e');
  std::filesystem::create_directories(deep);
  ASSERT_EQ(deep.string().size(), 4080u);
  const CommandRun run = RunCommand(dir.path(), kProgram, {"--export", (deep / "a.png").string()});
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 300);
  EXPECT_EQ(Image::Load(deep / "a.png").width, 553);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(deep), {}), 1) << "nothing left beside it";
}

class Worksheet : public ::testing::TestWithParam<bool> {};

// What a rendered page shows: how many pixels are red, yellow, silver, or coloured at all.
struct Colours {
  int red = 0, yellow = 0, silver = 0, coloured = 0;
  explicit Colours(const Image& page) {
    for (TColor c : page.pixels) {
      red += c == clRed;
      yellow += c == clYellow;
      silver += c == clSilver;
      coloured += RedOf(c) != GreenOf(c) || GreenOf(c) != BlueOf(c);
    }
  }
};

// The first page is the pupils': the pictures black on white with the lamps empty, the questions,
// a table with the lamp's column blank. The second has the answers.
TEST_P(Worksheet, TwoA4PagesToFillInAndWithTheAnswers) {
  const bool grey = GetParam();
  ScratchDirectory dir;
  std::vector<std::string> args{"--worksheet", "blatt.pdf", "--reihenfolge", "1"};
  if (grey) args.push_back("--grey");
  const CommandRun run = RunCommand(dir.path(), kProgram, args);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::string info = toolOutput(dir, "pdfinfo", {"blatt.pdf"});
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  const std::string fonts = toolOutput(dir, "pdffonts", {"blatt.pdf"});
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;

  const auto pageText = [&](const char* page) {
    return toolOutput(dir, "pdftotext", {"-layout", "-f", page, "-l", page, "blatt.pdf", "-"});
  };
  const std::string pupils = pageText("1");
  for (const char* words : {"Name:", "Klasse:", "Datum:", "Bild 4: Leuchtet die Lampe?", "Wahrheitstabelle",
                            "Zeichne den Weg des Stroms farbig nach", "Warum braucht man im Treppenhaus"})
    EXPECT_NE(pupils.find(words), std::string::npos) << words << " on page 1:\n" << pupils;
  EXPECT_EQ(pupils.find("Die Lampe leuchtet."), std::string::npos) << "an answer on page 1";
  const std::regex filledRow(R"(unten\s+unten\s+leuchtet\b)");
  const std::regex blankRow(R"(unten\s+unten *\n)");
  EXPECT_TRUE(std::regex_search(pupils, blankRow)) << "the lamp's column blank on page 1:\n" << pupils;
  EXPECT_FALSE(std::regex_search(pupils, filledRow));

  const std::string answers = pageText("2");
  EXPECT_TRUE(std::regex_search(answers, filledRow)) << "the table filled in on page 2:\n" << answers;
  // Each answer's caption names the positions, then the lamp, in reading order: order 1 is the
  // table's.
  const char* captions[] = {"Bild 1: S1 (links) an 2 (unten), S2 (rechts) an 2 (unten)", "Die Lampe leuchtet.",
                            "Bild 2: S1 (links) an 2 (unten), S2 (rechts) an 1 (oben)",  "Die Lampe leuchtet nicht.",
                            "Bild 3: S1 (links) an 1 (oben), S2 (rechts) an 2 (unten)",  "Die Lampe leuchtet nicht.",
                            "Bild 4: S1 (links) an 1 (oben), S2 (rechts) an 1 (oben)",   "Die Lampe leuchtet."};
  const std::string answersInOneColumn = joinedText(dir, "blatt.pdf", "2");
  size_t previous = 0;
  for (const char* caption : captions) {
    const size_t at = answersInOneColumn.find(caption, previous);
    ASSERT_NE(at, std::string::npos) << caption << " in\n" << answersInOneColumn;
    previous = at;
  }
  EXPECT_NE(answers.find("Musterantwort"), std::string::npos) << answers;

  // Rendered: the pupils' page is black on white, its lamps empty, in colour and in grey; the
  // answers have the live red and the lit yellow, or in grey no colour at all.
  toolOutput(dir, "pdftoppm", {"-r", "50", "-png", "blatt.pdf", "blatt"});
  const Colours first(Image::Load(dir / "blatt-1.png"));
  EXPECT_EQ(first.coloured, 0);
  // Text edges may touch silver here and there; an unpainted lamp alone would be hundreds.
  EXPECT_LT(first.silver, 100) << "a lamp or the background not white";
  const Colours second(Image::Load(dir / "blatt-2.png"));
  if (grey) {
    EXPECT_EQ(second.coloured, 0);
  } else {
    EXPECT_GT(second.red, 100);
    EXPECT_GT(second.yellow, 100);
  }
}

// Each sheet shows its pictures in an order of its own, so that pupils read the levers, not the
// table's pattern; its answer page names the order, and that number makes the same sheet again.
TEST(Worksheet, EachSheetHasAnOrderOfItsOwnThatItsNumberRepeats) {
  ScratchDirectory dir;
  const auto sheet = [&](const std::string& file, std::vector<std::string> order) {
    std::vector<std::string> args{"--worksheet", file};
    args.insert(args.end(), order.begin(), order.end());
    EXPECT_EQ(RunCommand(dir.path(), kProgram, args).exitCode, 0) << file;
    return contentOf(dir / file);
  };
  const auto orderOf = [&](const std::string& file) {
    std::smatch found;
    const std::string text = toolOutput(dir, "pdftotext", {"-f", "2", "-l", "2", file, "-"});
    return std::regex_search(text, found, std::regex(R"(Reihenfolge der Bilder: (\d+))")) ? std::stoi(found[1]) : 0;
  };
  // A sheet of its own each time: never the table's order, and named.
  const std::string first = sheet("a.pdf", {});
  const int firstOrder = orderOf("a.pdf");
  EXPECT_GE(firstOrder, 2);
  EXPECT_LE(firstOrder, 24);
  EXPECT_EQ(sheet("again.pdf", {"--reihenfolge", std::to_string(firstOrder)}), first)
      << "the same order, the same bytes";
  EXPECT_EQ(sheet("17.pdf", {"--reihenfolge", "17"}), sheet("17-again.pdf", {"--reihenfolge", "17"}));
  EXPECT_NE(sheet("18.pdf", {"--reihenfolge", "18"}), contentOf(dir / "17.pdf"));
  // The last order is the table's backwards, on both pages, numbered as the pictures stand.
  sheet("24.pdf", {"--reihenfolge", "24"});
  const std::string answers = joinedText(dir, "24.pdf", "2");
  size_t previous = 0;
  for (const char* caption : {"Bild 1: S1 (links) an 1 (oben), S2 (rechts) an 1 (oben)",
                              "Bild 2: S1 (links) an 1 (oben), S2 (rechts) an 2 (unten)",
                              "Bild 3: S1 (links) an 2 (unten), S2 (rechts) an 1 (oben)",
                              "Bild 4: S1 (links) an 2 (unten), S2 (rechts) an 2 (unten)"}) {
    const size_t at = answers.find(caption, previous);
    ASSERT_NE(at, std::string::npos) << caption << " in\n" << answers;
    previous = at;
  }
  EXPECT_NE(answers.find("Bild 1 und Bild 4"), std::string::npos) << "the lit pictures by their places:\n" << answers;
}

// The picture alone in grey, for a sheet of the teacher's own: white paper, no colour, the live
// parts in dark grey.
TEST(Export, InGreyOnWhite) {
  ScratchDirectory dir;
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--export", "grau.png", "--positions", "11", "--grey"}).exitCode, 0);
  const Image picture = Image::Load(dir / "grau.png");
  ASSERT_EQ(picture.width, 553);
  const Colours colours(picture);
  EXPECT_EQ(colours.coloured, 0);
  EXPECT_EQ(colours.silver, 0) << "the window's background and the dark lamp are white on paper";
  EXPECT_EQ(picture.at(300, 200), clWhite) << "the background";
  EXPECT_EQ(picture.at(297, 50), RGB(0x40, 0x40, 0x40)) << "the live loop";
}

// The sheet as a teacher measured it, taken from the PDF in both languages: lines to write on at
// least 8 mm apart and no wider than the pictures, no text under 11 pt, margins of at least 15 mm
// on both sides, and on the pupils' page captions that name no lever position.
TEST(Worksheet, MeasuredForPupils) {
  constexpr double kMillimetre = 72 / 25.4;
  constexpr double kPageWidth = 595;
  for (const auto& [language, levers] :
       {std::pair{"de", std::regex("oben|unten")}, {"en", std::regex(R"(\b(up|down)\b)")}}) {
    SCOPED_TRACE(language);
    ScratchDirectory dir;
    ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--lang", language, "--worksheet", "blatt.pdf"}).exitCode, 0);
    const std::vector<PdfPageContent> pages = ReadPdfPages(contentOf(dir / "blatt.pdf"));
    ASSERT_EQ(pages.size(), 2u);

    std::vector<double> writingLines;
    double picturesLeft = kPageWidth, picturesRight = 0;
    for (const PdfPageContent::Box& box : pages[0].rectangles) {
      picturesLeft = std::min(picturesLeft, box.left);
      picturesRight = std::max(picturesRight, box.right);
    }
    for (const PdfPageContent::Segment& line : pages[0].strokedLines) {
      if (std::abs(line.y0 - line.y1) > 0.01 || std::abs(line.x1 - line.x0) < 100 * kMillimetre) continue;
      writingLines.push_back(line.y0);
      EXPECT_GE(std::min(line.x0, line.x1), picturesLeft - 0.01) << "a line wider than the pictures";
      EXPECT_LE(std::max(line.x0, line.x1), picturesRight + 0.01) << "a line wider than the pictures";
    }
    ASSERT_GE(writingLines.size(), 3u);
    std::sort(writingLines.begin(), writingLines.end());
    for (size_t i = 1; i < writingLines.size(); ++i)
      EXPECT_GE(writingLines[i] - writingLines[i - 1], 8 * kMillimetre) << "lines to write on";

    for (const PdfPageContent& page : pages) {
      ASSERT_FALSE(page.textSizes.empty());
      EXPECT_GE(*std::min_element(page.textSizes.begin(), page.textSizes.end()), 11) << "the smallest text";
      for (const PdfPageContent::Box& box : page.rectangles) {
        EXPECT_GE(box.left, 15 * kMillimetre);
        EXPECT_LE(box.right, kPageWidth - 15 * kMillimetre);
      }
    }
    // Every word's box, as a reader finds it.
    const std::string words = toolOutput(dir, "pdftotext", {"-bbox", "blatt.pdf", "-"});
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re");
    int counted = 0;
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator();
         ++it, ++counted) {
      EXPECT_GE(std::stod((*it)[1]), 15 * kMillimetre) << it->str();
      EXPECT_LE(std::stod((*it)[2]), kPageWidth - 15 * kMillimetre) << it->str();
    }
    EXPECT_GT(counted, 200);

    std::istringstream pupils(toolOutput(dir, "pdftotext", {"-f", "1", "-l", "1", "blatt.pdf", "-"}));
    int captions = 0;
    for (std::string line; std::getline(pupils, line);) {
      if (!std::regex_search(line, std::regex(R"(^(Bild|Picture) \d:)"))) continue;
      ++captions;
      EXPECT_FALSE(std::regex_search(line, levers)) << line;
    }
    EXPECT_EQ(captions, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(ColourAndGrey, Worksheet, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Grey" : "Colour"; });

TEST(CommandLine, HelpAndVersion) {
  ScratchDirectory dir;
  const CommandRun help = RunCommand(dir.path(), kProgram, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Aufruf: wechselschalter", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--worksheet"), std::string::npos);
  const CommandRun version = RunCommand(dir.path(), kProgram, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "wechselschalter " WECHSELSCHALTER_VERSION "\n");
}

// English by --lang or by the system's language; --lang names de or en only.
TEST(CommandLine, SpeaksEnglishWhenAskedOrWhenTheSystemDoes) {
  ScratchDirectory dir;
  const CommandRun help = RunCommand(dir.path(), kProgram, {"--lang", "en", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: wechselschalter", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("Keys in the window:"), std::string::npos);
  const CommandRun english =
      RunCommand(dir.path(), "env", {"LC_ALL=", "LANG=en_GB.UTF-8", "LANGUAGE=", kProgram, "--bogus"});
  EXPECT_EQ(english.err, "wechselschalter: unknown option “--bogus” (more with --help)\n");
  const CommandRun german = RunCommand(dir.path(), "env", {"LC_ALL=", "LANG=C", "LANGUAGE=en", kProgram, "--bogus"});
  EXPECT_EQ(german.err, "wechselschalter: unbekannte Option „--bogus“ (mehr mit --help)\n");
  const CommandRun bad = RunCommand(dir.path(), kProgram, {"--lang", "fr"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.err.find('\n'), bad.err.size() - 1) << bad.err;
}

TEST(Worksheet, InEnglish) {
  ScratchDirectory dir;
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--lang", "en", "--worksheet", "sheet.pdf", "--order", "1"}).exitCode, 0);
  const std::string pupils = toolOutput(dir, "pdftotext", {"-layout", "-f", "1", "-l", "1", "sheet.pdf", "-"});
  for (const char* words : {"The two-way switch circuit", "Picture 1: Is the lamp lit?", "Truth table", "Class:"})
    EXPECT_NE(pupils.find(words), std::string::npos) << words << " in\n" << pupils;
  const std::string answers = toolOutput(dir, "pdftotext", {"-layout", "-f", "2", "-l", "2", "sheet.pdf", "-"});
  EXPECT_NE(joinedText(dir, "sheet.pdf", "2").find("Picture 1: S1 (left) on 2 (down), S2 (right) on 2 (down)"),
            std::string::npos)
      << answers;
  EXPECT_TRUE(std::regex_search(answers, std::regex(R"(down\s+down\s+lit\b)"))) << answers;
}

// The words a tagged PDF gives a screen reader for its figures, in the order of its elements.
std::vector<std::string> figureAlternatives(const std::string& pdf) {
  std::vector<std::string> words;
  const std::regex alternative(R"(/S /Figure /P \d+ 0 R /Alt <FEFF([0-9A-F]*)>)");
  for (std::sregex_iterator it(pdf.begin(), pdf.end(), alternative), end; it != end; ++it) {
    std::string utf8;
    const std::string hex = (*it)[1];
    for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
      const auto unit = static_cast<unsigned>(std::stoul(hex.substr(i, 4), nullptr, 16));
      if (unit < 0x80) {
        utf8 += static_cast<char>(unit);
      } else if (unit < 0x800) {
        utf8 += static_cast<char>(0xC0 | (unit >> 6));
        utf8 += static_cast<char>(0x80 | (unit & 0x3F));
      } else {
        utf8 += static_cast<char>(0xE0 | (unit >> 12));
        utf8 += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (unit & 0x3F));
      }
    }
    words.push_back(utf8);
  }
  return words;
}

// For a blind pupil the worksheet is tagged in its language: headings, paragraphs and the
// captions in reading order, every picture and table a figure whose words say what it shows,
// and the lines to write on left out as artifacts.
TEST(Worksheet, TaggedForAScreenReaderInItsLanguage) {
  struct Case {
    const char* language;
    const char* title;
    const char* firstPicture;
    const char* blankLamp;
  };
  for (const Case c :
       {Case{"de", "Die Wechselschaltung", "S1 (links) an 2 (unten), S2 (rechts) an 2 (unten).", "Lampe zum Ausfüllen"},
        Case{"en", "The two-way switch circuit", "S1 (left) on 2 (down), S2 (right) on 2 (down).",
             "lamp to fill in"}}) {
    ScratchDirectory dir;
    ASSERT_EQ(
        RunCommand(dir.path(), kProgram, {"--lang", c.language, "--worksheet", "blatt.pdf", "--order", "1"}).exitCode,
        0);
    EXPECT_NE(toolOutput(dir, "pdfinfo", {"blatt.pdf"}).find("Tagged:          yes"), std::string::npos);
    const std::string pdf = contentOf(dir.path() / "blatt.pdf");
    EXPECT_NE(pdf.find(std::string("/Lang (") + c.language + ")"), std::string::npos);
    const std::string structure = toolOutput(dir, "pdfinfo", {"-struct-text", "blatt.pdf"});
    EXPECT_EQ(structure.rfind(std::string("Document\n  H1 (block)\n    \"") + c.title + "\"", 0), 0u) << structure;
    // The document's elements: the pictures' and the tables' figures, the two titles and the
    // three headings.
    std::istringstream lines(structure);
    int figures = 0, headings = 0;
    for (std::string line; std::getline(lines, line);) {
      figures += line == "  Figure";
      headings += line.rfind("  H", 0) == 0;
    }
    EXPECT_EQ(figures, 2 * 4 + 2) << structure;
    EXPECT_EQ(headings, 2 + 3) << structure;
    const std::vector<std::string> words = figureAlternatives(pdf);
    ASSERT_EQ(words.size(), 10u);
    EXPECT_EQ(words[0], c.firstPicture);
    EXPECT_NE(words[4].find(c.blankLamp), std::string::npos) << words[4];
    EXPECT_EQ(words[5].rfind(c.firstPicture, 0), 0u) << words[5];
    EXPECT_GT(words[5].size(), std::string(c.firstPicture).size()) << "the answer says the lamp's state too";
    EXPECT_EQ(words[9].find(c.blankLamp), std::string::npos) << words[9];
  }
}

// The longest run of dark pixels along any row of a rendered page, as a share of its width: a
// wire drawn across the board, or none.
double longestDarkRun(const Image& page) {
  int longest = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0, run = 0; x < page.width; ++x) {
      run = RedOf(page.at(x, y)) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  return static_cast<double>(longest) / page.width;
}

// The wiring worksheet: the task's parts with their terminals and no wires for the pupils, with
// what the check asks; the answer page the circuit wired, the check's verdict and its wires in
// words, for the eye and for a screen reader.
TEST(Worksheet, TheWiringBoardToWireAndOnTheAnswerPageTheCircuitWired) {
  ScratchDirectory dir;
  const CommandRun run = RunCommand(dir.path(), kProgram, {"--worksheet", "blatt.pdf", "--verdrahten", "wechsel"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(toolOutput(dir, "pdfinfo", {"blatt.pdf"}).find("Pages:           2\n"), std::string::npos);
  const std::string pupils = joinedText(dir, "blatt.pdf", "1"), answers = joinedText(dir, "blatt.pdf", "2");
  for (const char* words :
       {"Verdrahte die Wechselschaltung", "Name:", "Jeder der beiden Schalter soll die Lampe ein- und ausschalten"})
    EXPECT_NE(pupils.find(words), std::string::npos) << words << " on page 1:\n" << pupils;
  for (const char* words :
       {"So verdrahtet ist es richtig: Jeder der beiden Schalter", "Die Leitungen: ", "S1.1 – S2.1", "S1.2 – S2.2"})
    EXPECT_NE(answers.find(words), std::string::npos) << words << " on page 2:\n" << answers;
  const std::vector<std::string> figures = figureAlternatives(contentOf(dir.path() / "blatt.pdf"));
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0], "Die Teile der Wechselschaltung mit ihren Anschlüssen, ohne Leitungen.");
  EXPECT_NE(figures[1].find("S1.1 – S2.1"), std::string::npos) << figures[1];
  // Rendered: no wire on the pupils' page, where nothing is longer than the name's line; on the
  // answers the wire from the lamp to the cell spans half the page.
  toolOutput(dir, "pdftoppm", {"-r", "50", "-png", "blatt.pdf", "blatt"});
  EXPECT_LT(longestDarkRun(Image::Load(dir / "blatt-1.png")), 0.3);
  EXPECT_GT(longestDarkRun(Image::Load(dir / "blatt-2.png")), 0.45);
  // A board that is not one writes nothing.
  std::ofstream(dir.path() / "schlecht.txt") << "wechselschalter-aufgabe 1\naufgabe treppe\n";
  EXPECT_EQ(RunCommand(dir.path(), kProgram, {"--worksheet", "neu.pdf", "--verdrahten", "schlecht.txt"}).exitCode, 2);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "neu.pdf"));
}

// The fault finding's worksheet for every circuit: the circuit, the record to fill in and the
// lines for the answer on the pupils' page, whose last words leave room for the three lines
// above the page's bottom margin; the fault and the faulty lamp on the answer page.
TEST(Worksheet, FaultFindingWithARecordToFillInAndTheFaultOnTheAnswerPage) {
  ScratchDirectory dir;
  for (const auto& [circuit, fault, says] :
       {std::tuple{"wechsel", "kontakt-S1.1", "Der Kontakt S1.1 schließt nie."},
        std::tuple{"kreuz", "kontakt-S2-gekreuzt", "S2 verbindet gekreuzt nie"},
        std::tuple{"parallel", "gluehfaden-E1", "Der Glühfaden der Lampe E1 ist durchgebrannt."}}) {
    const CommandRun run =
        RunCommand(dir.path(), kProgram, {"--worksheet", "blatt.pdf", "--schaltung", circuit, "--fehlersuche", fault});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(toolOutput(dir, "pdfinfo", {"blatt.pdf"}).find("Pages:           2\n"), std::string::npos);
    const std::string pupils = joinedText(dir, "blatt.pdf", "1"), answers = joinedText(dir, "blatt.pdf", "2");
    for (const char* words : {"Fehlersuche: ", "Messprotokoll", "zwischen", "Anzeige", "Der Fehler:"})
      EXPECT_NE(pupils.find(words), std::string::npos) << words << " in " << circuit << ":\n" << pupils;
    EXPECT_EQ(pupils.find(says), std::string::npos) << "the answer on the pupils' page";
    EXPECT_EQ(pupils.find("leuchtet"), std::string::npos) << "the record's lamp left blank";
    EXPECT_NE(answers.find(says), std::string::npos) << answers;
    EXPECT_NE(answers.find("leuchtet nicht"), std::string::npos) << answers;
    EXPECT_NE(answers.find("Die Messwerte bei "), std::string::npos) << answers;
    // "Der Fehler:" is the pupils' page's last text: three lines of 24 points follow it.
    const std::string words = toolOutput(dir, "pdftotext", {"-bbox", "-f", "1", "-l", "1", "blatt.pdf", "-"});
    std::smatch last;
    ASSERT_TRUE(std::regex_search(words, last, std::regex(R"re(yMax="([\d.]+)">Fehler:)re"))) << words;
    EXPECT_LT(std::stod(last[1]) + 3 * 24, 842 - 40) << circuit;
  }
}

// For the teacher: the faults of a circuit's table, a name a line, in either language's option;
// the faulty circuit's readings as a pupil would measure them; a name that is not in the table,
// a readings' fault without a name and a view with the fault finding refused in one line.
TEST(FaultFindingFromTheCommandLine, ListsTheFaultsAndReadsTheFaultyCircuit) {
  ScratchDirectory dir;
  const CommandRun listed = RunCommand(dir.path(), kProgram, {"--fehlersuche-liste"});
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  std::vector<std::string> names;
  std::istringstream lines(listed.out);
  for (std::string line; std::getline(lines, line);) names.push_back(line);
  // Five wires, ten terminals with a wire, two swaps and two contacts a changeover switch, the
  // filament, the cell, the fuse.
  EXPECT_EQ(names.size(), 26u) << listed.out;
  for (const char* name : {"unterbrochen-S1.1-S2.1", "lose-G1.+", "vertauscht-S2.L-S2.2", "kontakt-S1.2",
                           "gluehfaden-E1", "leer-G1", "durchgebrannt-F1"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  EXPECT_EQ(RunCommand(dir.path(), kProgram, {"--lang", "en", "--fault-list"}).out, listed.out);
  const CommandRun kreuz = RunCommand(dir.path(), kProgram, {"--fehlersuche-liste", "--schaltung", "kreuz"});
  EXPECT_NE(kreuz.out.find("kontakt-S2-gekreuzt\n"), std::string::npos) << kreuz.out;
  // Both levers up, the upper traveller broken: its ends at minus and at plus, the lower one open.
  const CommandRun readings =
      RunCommand(dir.path(), kProgram, {"--messwerte", "--fehlersuche", "unterbrochen-S1.1-S2.1", "--positions", "11"});
  ASSERT_EQ(readings.exitCode, 0) << readings.err;
  for (const char* line : {"S1.1\t0 V\n", "S2.1\t4,5 V\n", "S2.2\toffen\n", "S1.1\tS2.1\t0 A\n"})
    EXPECT_NE(readings.out.find(line), std::string::npos) << line << " in\n" << readings.out;
  const struct {
    std::vector<std::string> args;
    std::string says;
  } refused[] = {
      {{"--messwerte", "--fehlersuche", "treppe"}, "einen Fehler „treppe“ gibt es in der Wechselschaltung nicht"},
      {{"--messwerte", "--fehlersuche"}, "--messwerte mit --fehlersuche braucht den Namen des Fehlers"},
      {{"--fehlersuche", "gluehfaden-E1", "--spannung"}, "--fehlersuche öffnet das Fenster ohne"},
      {{"--fehlersuche", "--export", "bild.png"}, "--fehlersuche gilt nur für das Fenster"},
  };
  for (const auto& r : refused) {
    const CommandRun run = RunCommand(dir.path(), kProgram, r.args);
    EXPECT_EQ(run.exitCode, 2) << r.says;
    EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// A board's file checked without a window, as a teacher checks the files pupils hand in: the
// verdict on stdout and the exit code 0 for right, 1 for wrong; a file that is not a board gets
// one line on stderr that names its line, and 2. Each circuit written as a finished board is
// right.
TEST(BoardFiles, CheckedWithoutAWindowAndWrittenFinished) {
  ScratchDirectory dir;
  for (const char* circuit : {"aus", "wechsel", "kreuz", "reihe", "parallel"}) {
    const std::string file = std::string(circuit) + ".txt";
    ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--schaltung", circuit, "--aufgabe-speichern", file}).exitCode, 0);
    const CommandRun checked = RunCommand(dir.path(), kProgram, {"--pruefen", file});
    EXPECT_EQ(checked.exitCode, 0) << circuit << ": " << checked.out << checked.err;
    EXPECT_EQ(checked.out.rfind("Richtig! ", 0), 0u) << checked.out;
  }
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name, std::ios::binary) << text;
  };
  write("halb.txt", "wechselschalter-aufgabe 1\naufgabe wechsel\n# nur die Versorgung\nleitung G1.+ S1.L\n");
  const CommandRun wrong = RunCommand(dir.path(), kProgram, {"--pruefen", "halb.txt"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.out, "G1.- ist mit nichts verbunden.\n");
  const CommandRun english = RunCommand(dir.path(), kProgram, {"--lang", "en", "--check", "halb.txt"});
  EXPECT_EQ(english.exitCode, 1);
  EXPECT_EQ(english.out, "G1.- is connected to nothing.\n");
  write("falsch.txt", "wechselschalter-aufgabe 1\naufgabe wechsel\n\nleitung S9.L G1.+\n");
  const CommandRun bad = RunCommand(dir.path(), kProgram, {"--pruefen", "falsch.txt"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "wechselschalter: „falsch.txt“: Zeile 4: S9.L gibt es in dieser Aufgabe nicht.\n");
  // Saved by an editor that marks its UTF-8.
  write("mit-marke.txt", "\xEF\xBB\xBF" + contentOf(dir.path() / "wechsel.txt"));
  EXPECT_EQ(RunCommand(dir.path(), kProgram, {"--pruefen", "mit-marke.txt"}).exitCode, 0);
  // A device without a size, which never ends: read no further than the limit.
  const CommandRun endless = RunCommand(dir.path(), kProgram, {"--pruefen", "/dev/zero"});
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_EQ(endless.err, "wechselschalter: „/dev/zero“: Die Datei ist zu groß für eine Aufgabe.\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--pruefen", "fehlt.txt"},
                                               {"--pruefen", "."},
                                               {"--pruefen", "halb.txt", "--schaltung", "kreuz"},
                                               {"--aufgabe-speichern", "a.txt", "--grey"},
                                               {"--pruefen", "halb.txt", "--pruefen", "halb.txt"}}) {
    const CommandRun refused = RunCommand(dir.path(), kProgram, args);
    EXPECT_EQ(refused.exitCode, 2) << args[0] << " " << args[1];
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.txt"));
  // --verdrahten names the board to open: a task unwired by its circuit's name, or a file; with
  // --aufgabe-speichern it is written as it starts.
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--verdrahten", "kreuz", "--aufgabe-speichern", "leer.txt"}).exitCode, 0);
  EXPECT_EQ(contentOf(dir.path() / "leer.txt"), "wechselschalter-aufgabe 1\naufgabe kreuz\n");
  ASSERT_EQ(RunCommand(dir.path(), kProgram, {"--wire", "halb.txt", "--save-task", "kopie.txt"}).exitCode, 0);
  EXPECT_EQ(contentOf(dir.path() / "kopie.txt"), "wechselschalter-aufgabe 1\naufgabe wechsel\nleitung G1.+ S1.L\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--verdrahten", "kreuz", "--export", "b.png"},
                                               {"--verdrahten", "kreuz", "--schaltung", "aus"},
                                               {"--verdrahten", "falsch.txt"},
                                               {"--verdrahten", "kreuz", "--vorhersage"}}) {
    const CommandRun refused = RunCommand(dir.path(), kProgram, args);
    EXPECT_EQ(refused.exitCode, 2) << args[0] << " " << args[1] << " " << args[2];
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
  }
}

// The prediction option is the window's: with an export it is a usage error, in either name.
TEST(CommandLine, ThePredictionOptionIsForTheWindowOnly) {
  ScratchDirectory dir;
  const CommandRun german = RunCommand(dir.path(), kProgram, {"--vorhersage", "--export", "bild.png"});
  EXPECT_EQ(german.exitCode, 2);
  EXPECT_NE(german.err.find("--vorhersage gilt nur für das Fenster"), std::string::npos) << german.err;
  const CommandRun english = RunCommand(dir.path(), kProgram, {"--lang", "en", "--prediction", "--worksheet", "a.pdf"});
  EXPECT_EQ(english.exitCode, 2);
  EXPECT_NE(english.err.find("--prediction is only for the window"), std::string::npos) << english.err;
  EXPECT_TRUE(dir.files().empty());
}

// Help and version that do not arrive are a failure, said on stderr.
TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
  ScratchDirectory dir;
  for (const char* option : {"--help", "--version"})
    for (const char* output : {">/dev/full", ">&-"}) {
      SCOPED_TRACE(std::string(option) + " " + output);
      const CommandRun run = RunCommand(dir.path(), kProgram, {option}, output);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_NE(run.err.find("Die Ausgabe kann nicht geschrieben werden"), std::string::npos) << run.err;
    }
}

// A bad option is an error wherever it stands; otherwise --help and --version win.
TEST(CommandLine, TheOrderOfOptionsDoesNotChangeTheOutcome) {
  ScratchDirectory dir;
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help", "--bogus"}, {"--bogus", "--help"}, {"--version", "--scale", "9"}}) {
    const CommandRun run = RunCommand(dir.path(), kProgram, args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args[1];
    EXPECT_EQ(run.out, "");
  }
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--export", "bild.png", "--help"}, {"--grey", "--help"}}) {
    const CommandRun run = RunCommand(dir.path(), kProgram, args);
    EXPECT_EQ(run.exitCode, 0) << args[0];
    EXPECT_EQ(run.out.rfind("Aufruf: wechselschalter", 0), 0u);
  }
  EXPECT_EQ(dir.files(), std::vector<std::string>{});
}

// What is echoed of a bad argument is cut to fit a line, and bytes that are no text are shown
// escaped.
TEST(CommandLine, ABadArgumentIsEchoedShortAndEscaped) {
  ScratchDirectory dir;
  const CommandRun longOne = RunCommand(dir.path(), kProgram, {"--export", std::string(100000, 'x')});
  EXPECT_EQ(longOne.exitCode, 2);
  EXPECT_LT(longOne.err.size(), 200u);
  EXPECT_NE(longOne.err.find("…"), std::string::npos) << longOne.err;
  const struct {
    std::vector<std::string> args;
    std::string shown;
  } escaped[] = {
      {{"--scale", "\xff\x01"}, "„\\xFF\\x01“"},
      // A CSI and a next-line control, which a terminal would act on.
      {{"--schaltung", "\u009b2J\u0085X"}, "„\\u009B2J\\u0085X“"},
      // A right-to-left override, which would turn the rest of the line round.
      {{"--scale", "1\u202e5"}, "„1\\u202E5“"},
      {{"--export", "a\u2066b\u200fc.gif"}, "„a\\u2066b\\u200Fc.gif“"},
  };
  for (const auto& bad : escaped) {
    const CommandRun run = RunCommand(dir.path(), kProgram, bad.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(bad.shown), std::string::npos) << run.err;
    for (const char* raw : {"\u009b", "\u0085", "\u202e", "\u2066", "\u200f", "\x01", "\xff"})
      EXPECT_EQ(run.err.find(raw), std::string::npos) << run.err;
  }
  // Letters of other scripts stand as they are.
  const CommandRun letters = RunCommand(dir.path(), kProgram, {"--schaltung", "Ωμ日本"});
  EXPECT_NE(letters.err.find("„Ωμ日本“"), std::string::npos) << letters.err;
}

// Each bad command line: exit code 2, one line on stderr, nothing written.
TEST(CommandLine, BadInputWritesNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"bild.png"},
      {"--export"},
      {"--export", ""},
      {"--export", "bild.gif"},
      {"--export", "bild"},
      {"--export", "bild.png", "--positions", "2"},
      {"--export", "bild.png", "--positions", "012"},
      {"--export", "bild.png", "--positions", "a1"},
      {"--export", "bild.png", "--positions"},
      {"--export", "bild.png", "--scale", "0"},
      {"--export", "bild.png", "--scale", "9"},
      {"--export", "bild.png", "--scale", "0.4"},
      {"--export", "bild.png", "--scale", "1,5"},
      {"--export", "bild.png", "--scale", "1.5.2"},
      {"--export", "bild.png", "--scale", ".5"},
      {"--export", "bild.png", "--scale", "1e1"},
      {"--export", "bild.png", "--scale", "x"},
      {"--export", "bild.png", "--scale", "-1"},
      {"--grey"},
      {"--export", "bild.png", "--worksheet", "blatt.pdf"},
      {"--positions", "11"},
      {"--worksheet", "blatt.png"},
      {"--worksheet", "blatt.pdf", "--positions", "11"},
      {"--worksheet", "blatt.pdf", "--scale", "2"},
      {"--worksheet", "blatt.pdf", "--reihenfolge", "0"},
      {"--worksheet", "blatt.pdf", "--reihenfolge", "25"},
      {"--worksheet", "blatt.pdf", "--reihenfolge", "x"},
      {"--worksheet", "blatt.pdf", "--order", "-3"},
      {"--export", "bild.png", "--reihenfolge", "2"},
      {"--export", "bild.png", "--truth-table"},
      {"--version=2"},
      {"--export", "fehlt/bild.png"},
      {"--export", "verzeichnis.png"},
      // A value given twice, of which one would go unheeded.
      {"--export", "a.png", "--export", "b.png"},
      {"--export", "a.png", "--scale", "2", "--scale=2"},
      {"--export", "a.png", "--schaltung", "aus", "--circuit", "one-way"},
      {"--worksheet", "a.pdf", "--worksheet", "b.pdf"},
  };
  for (const auto& args : cases) {
    ScratchDirectory dir;
    std::filesystem::create_directory(dir / "verzeichnis.png");
    std::string shown;
    for (const auto& a : args) shown += " " + a;
    SCOPED_TRACE(shown);
    const CommandRun run = RunCommand(dir.path(), kProgram, args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(dir.files(), std::vector<std::string>{"verzeichnis.png"});
  }
}

}  // namespace

// --schaltung chooses the circuit by its German name, --circuit by its English one; --positions
// then takes one digit per switch, and anything else is refused with the names that would do.
TEST(CommandLine, ChoosesTheCircuitInEitherLanguage) {
  ScratchDirectory dir;
  ASSERT_EQ(
      RunCommand(dir.path(), kProgram, {"--schaltung", "reihe", "--positions", "11", "--export", "de.png"}).exitCode,
      0);
  ASSERT_EQ(
      RunCommand(dir.path(), kProgram, {"--lang", "en", "--circuit=series", "--positions", "11", "--export", "en.png"})
          .exitCode,
      0);
  ASSERT_EQ(
      RunCommand(dir.path(), kProgram, {"--positions", "10", "--export", "dark.png", "--schaltung", "reihe"}).exitCode,
      0);
  // Either name in either language: the program speaks German here.
  ASSERT_EQ(
      RunCommand(dir.path(), kProgram, {"--circuit", "series", "--positions", "11", "--export", "alias.png"}).exitCode,
      0);
  const Image german = Image::Load(dir / "de.png"), english = Image::Load(dir / "en.png");
  ASSERT_GT(german.width, 0);
  EXPECT_EQ(german.pixels, english.pixels) << "the same picture by either name";
  EXPECT_EQ(german.pixels, Image::Load(dir / "alias.png").pixels) << "the English names in German too";
  EXPECT_EQ(german.at(77, 130), clYellow) << "both switches on light the lamp";
  EXPECT_EQ(Image::Load(dir / "dark.png").at(77, 130), clSilver) << "one switch off leaves it dark";

  const struct {
    std::vector<std::string> args;
    std::string said;
  } refused[] = {
      {{"--schaltung", "drei", "--export", "a.png"},
       "--schaltung erwartet aus, wechsel, kreuz, reihe oder parallel, nicht „drei“"},
      {{"--lang", "en", "--circuit", "off", "--export", "a.png"},
       "--circuit expects one-way, two-way, intermediate, series or parallel, not “off”"},
      {{"--schaltung", "kreuz", "--positions", "01", "--export", "a.png"},
       "--positions erwartet für die Kreuzschaltung 3 Ziffern 0 oder 1, nicht „01“"},
      {{"--schaltung", "aus", "--positions", "11", "--export", "a.png"},
       "--positions erwartet für die Ausschaltung eine Ziffer 0 oder 1, nicht „11“"},
  };
  for (const auto& bad : refused) {
    const CommandRun run = RunCommand(dir.path(), kProgram, bad.args);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(bad.said), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
}

// Every circuit's worksheet: a question under each setting's picture, its title and model
// answer, and every word within the page's margins, in both languages.
TEST(Worksheet, EveryCircuitHasItsSettingsAndKeepsTheMargins) {
  constexpr double kMillimetre = 72 / 25.4;
  const struct {
    const char* name;
    int settings;
    const char* title;
  } circuits[] = {{"aus", 2, "Die Ausschaltung"},
                  {"kreuz", 8, "Die Kreuzschaltung"},
                  {"reihe", 4, "Zwei Schalter in Reihe"},
                  {"parallel", 4, "Zwei Schalter parallel"}};
  for (const auto& circuit : circuits)
    for (const char* language : {"de", "en"}) {
      SCOPED_TRACE(std::string(circuit.name) + " " + language);
      ScratchDirectory dir;
      ASSERT_EQ(RunCommand(dir.path(), kProgram,
                           {"--lang", language, "--schaltung", circuit.name, "--worksheet", "blatt.pdf"})
                    .exitCode,
                0);
      const std::string pupils = toolOutput(dir, "pdftotext", {"-f", "1", "-l", "1", "blatt.pdf", "-"});
      const std::regex caption(R"((Bild|Picture) \d:)");
      EXPECT_EQ(std::distance(std::sregex_iterator(pupils.begin(), pupils.end(), caption), std::sregex_iterator()),
                circuit.settings);
      const std::string answers = toolOutput(dir, "pdftotext", {"-f", "2", "-l", "2", "blatt.pdf", "-"});
      if (std::string(language) == "de") {
        EXPECT_EQ(pupils.rfind(circuit.title, 0), 0u) << pupils.substr(0, 80);
        EXPECT_NE(answers.find("Musterantwort"), std::string::npos);
        // The heading fits every question, not the staircase's alone; one lever is one.
        EXPECT_EQ(answers.find("Treppenhaus:"), std::string::npos);
        const bool oneLever = circuit.settings == 2;
        EXPECT_EQ(pupils.find("Sieh dir in jedem Bild den Hebel an") != std::string::npos, oneLever) << pupils;
      }
      const std::string words = toolOutput(dir, "pdftotext", {"-bbox", "blatt.pdf", "-"});
      const std::regex word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="([\d.]+)")re");
      for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it) {
        EXPECT_GE(std::stod((*it)[1]), 15 * kMillimetre) << it->str();
        EXPECT_LE(std::stod((*it)[2]), 595 - 15 * kMillimetre) << it->str();
        EXPECT_LE(std::stod((*it)[3]), 842 - 15 * kMillimetre) << it->str();
      }
    }
}

// One set of names: the switches as the clear view labels them, S1 to S3, with their places, in
// the worksheet's captions and its truth table, in both languages; the lamp by one pair of words.
TEST(Worksheet, NamesTheSwitchesAsTheClearViewLabelsThem) {
  const struct {
    const char* circuit;
    const char* language;
    std::vector<std::string> switches;
    const char* notLit;
  } cases[] = {
      {"aus", "de", {"S1"}, "leuchtet nicht"},
      {"wechsel", "de", {"S1 (links)", "S2 (rechts)"}, "leuchtet nicht"},
      {"kreuz", "de", {"S1 (links)", "S2 (Mitte)", "S3 (rechts)"}, "leuchtet nicht"},
      {"reihe", "de", {"S1 (links)", "S2 (rechts)"}, "leuchtet nicht"},
      {"parallel", "de", {"S1 (oberer Zweig)", "S2 (unterer Zweig)"}, "leuchtet nicht"},
      {"aus", "en", {"S1"}, "not lit"},
      {"wechsel", "en", {"S1 (left)", "S2 (right)"}, "not lit"},
      {"kreuz", "en", {"S1 (left)", "S2 (middle)", "S3 (right)"}, "not lit"},
      {"parallel", "en", {"S1 (upper branch)", "S2 (lower branch)"}, "not lit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.circuit) + " " + c.language);
    ScratchDirectory dir;
    ASSERT_EQ(RunCommand(dir.path(), kProgram,
                         {"--lang", c.language, "--circuit", c.circuit, "--worksheet", "blatt.pdf", "--order", "1"})
                  .exitCode,
              0);
    ASSERT_EQ(RunCommand(dir.path(), kProgram,
                         {"--lang", c.language, "--circuit", c.circuit, "--clear-view", "--export", "klar.svg"})
                  .exitCode,
              0);
    const std::string labels = contentOf(dir / "klar.svg"), answers = joinedText(dir, "blatt.pdf", "2");
    const std::string table = toolOutput(dir, "pdftotext", {"-layout", "-f", "1", "-l", "1", "blatt.pdf", "-"});
    std::string headings;
    for (size_t i = 0; i < c.switches.size(); ++i) {
      const std::string label = "S" + std::to_string(i + 1);
      EXPECT_NE(labels.find(">" + label + "<"), std::string::npos) << label << " in the clear view";
      EXPECT_EQ(c.switches[i].rfind(label, 0), 0u) << c.switches[i];
      EXPECT_NE(answers.find(c.switches[i] + " "), std::string::npos) << c.switches[i] << " in\n" << answers;
      headings += label + "\\s+";
    }
    EXPECT_TRUE(std::regex_search(table, std::regex(headings + "(Lampe|Lamp)"))) << "the table's headings:\n" << table;
    EXPECT_NE(answers.find(c.notLit), std::string::npos);
  }
}

// The clear view's names and legend, as text in the picture, in the language asked for.
TEST(Export, TheClearViewNamesThePartsInEitherLanguage) {
  ScratchDirectory dir;
  for (const auto& [language, legend] : {std::pair{"de", "Strom fließt"}, {"en", "current flows"}}) {
    const std::string file = std::string(language) + ".svg";
    ASSERT_EQ(
        RunCommand(dir.path(), kProgram, {"--lang", language, "--deutlich", "--positions", "11", "--export", file})
            .exitCode,
        0);
    const std::string svg = contentOf(dir / file);
    for (const char* text : {legend, "S1", "S2", "E1", "G1", ">L<", ">+<"})
      EXPECT_NE(svg.find(text), std::string::npos) << language << ": " << text;
  }
  const CommandRun english = RunCommand(dir.path(), kProgram, {"--lang", "en", "--clear-view", "--export", "b.png"});
  EXPECT_EQ(english.exitCode, 0) << english.err;
  EXPECT_NE(contentOf(dir / "en.svg").find("no current"), std::string::npos);
}

namespace {

// --messwerte prints each terminal's voltage and each wire's current, tab-separated, in the
// program's language: the two-way circuit as it starts, whose upper traveller is at the cell's
// voltage with the lamp dark, word for word; the three-place circuit in English; and every
// setting of every circuit in both languages in the form that a spreadsheet reads.
TEST(Readings, EveryTerminalsVoltageAndEveryWiresCurrentInEitherLanguage) {
  ScratchDirectory dir;
  const CommandRun start = RunCommand(dir.path(), kProgram, {"--messwerte"});
  EXPECT_EQ(start.exitCode, 0) << start.err;
  EXPECT_EQ(start.out,
            "G1.-\t0 V\nG1.+\t4,5 V\nE1.1\t0 V\nE1.2\t0 V\nS1.L\t0 V\nS1.1\t4,5 V\nS1.2\t0 V\nS2.L\t4,5 V\n"
            "S2.1\t4,5 V\nS2.2\t0 V\nE1.1\tG1.-\t0 A\nG1.+\tS2.L\t0 A\nS1.L\tE1.2\t0 A\nS1.1\tS2.1\t0 A\n"
            "S1.2\tS2.2\t0 A\n");
  const CommandRun english = RunCommand(
      dir.path(), kProgram, {"--lang", "en", "--readings", "--circuit", "intermediate", "--positions", "011"});
  EXPECT_EQ(english.exitCode, 0) << english.err;
  for (const char* line :
       {"S1.1\topen\n", "S2.3\t4.5 V\n", "G1.+\tS3.L\t0.3 A\n", "S2.2\tS1.2\t0.3 A\n", "S2.4\tS3.2\t0 A\n"})
    EXPECT_NE(english.out.find(line), std::string::npos) << line << " in\n" << english.out;

  const std::regex terminal(R"((G|E|S|X)\d\.?[-+L1-4]?\t(\d+([,.]\d+)? V|offen|open))");
  const std::regex wire(R"([GESX]\d\.?[-+L1-4]?\t[GESX]\d\.?[-+L1-4]?\t\d+([,.]\d+)? A)");
  for (const Circuit* circuit : CircuitFamily())
    for (const ::Positions& positions : circuit->allPositions())
      for (const char* language : {"de", "en"}) {
        std::string digits;
        for (const Lever lever : circuit->levers()) digits += std::to_string(At(positions, lever));
        const CommandRun run =
            RunCommand(dir.path(), kProgram,
                       {"--lang", language, "--messwerte", "--schaltung", circuit->keyword, "--positions", digits});
        SCOPED_TRACE(std::string(circuit->keyword) + " " + digits + " " + language);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(run.out);
        size_t terminals = 0, wires = 0;
        for (std::string line; std::getline(lines, line);) {
          if (std::regex_match(line, terminal))
            ++terminals;
          else if (std::regex_match(line, wire))
            ++wires;
          else
            ADD_FAILURE() << "not a reading: " << line;
        }
        size_t expected = 0;
        for (const Part& part : circuit->netlist.parts) expected += static_cast<size_t>(TerminalCount(part.kind));
        EXPECT_EQ(terminals, expected);
        EXPECT_EQ(wires, circuit->netlist.wires.size());
      }
  EXPECT_EQ(RunCommand(dir.path(), kProgram, {"--messwerte", "--export", "a.png"}).exitCode, 2);
  EXPECT_EQ(RunCommand(dir.path(), kProgram, {"--messwerte", "--scale", "2"}).exitCode, 2);
}

}  // namespace
