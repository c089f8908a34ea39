// Ctrl+S and Ctrl+P in the running window, pressed as a person presses them: the picture and
// the worksheet land in the user's documents folder, each under a name that replaces nothing,
// and a box says where.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/ProgramE2E.h"

namespace {

using namespace std::chrono_literals;

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The box that says where a file went: titled with the program's name, over the main window.
bool boxShown() { return DesktopWindow::Find("wechselschalter", 0ms).has_value(); }

class FilesFromWindow : public ProgramE2E {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/documents-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    documents = folder;
    // The program reads the folder where xdg-user-dirs would set it.
    setenv("XDG_DOCUMENTS_DIR", folder, 1);
    ProgramE2E::SetUp();
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  void TearDown() override { std::filesystem::remove_all(documents); }

  // Presses the keys, waits for the box, and closes it by Return.
  ::testing::AssertionResult pressAndConfirm(const std::string& keys) {
    window->Key(keys);
    if (!WaitUntil(boxShown, 20s)) return ::testing::AssertionFailure() << "no box after " << keys;
    Shell("xdotool key Return");
    if (!WaitUntil([] { return !boxShown(); }, 5s)) return ::testing::AssertionFailure() << "the box stayed";
    return ::testing::AssertionSuccess();
  }

  std::filesystem::path documents;
};

TEST_F(FilesFromWindow, CtrlSAndCtrlPWriteIntoTheDocumentsFolderAndReplaceNothing) {
  ASSERT_TRUE(pressAndConfirm("ctrl+s"));
  const std::filesystem::path first = documents / "Wechselschaltung.png";
  const std::string firstBytes = contentOf(first);
  EXPECT_EQ(firstBytes.substr(1, 3), "PNG") << first;

  // Once more, after a flip: a second file beside the first, which keeps its bytes.
  window->Key("l");
  ASSERT_TRUE(shows({true, true, true}));
  ASSERT_TRUE(pressAndConfirm("ctrl+s"));
  const std::string secondBytes = contentOf(documents / "Wechselschaltung-2.png");
  EXPECT_EQ(secondBytes.substr(1, 3), "PNG");
  EXPECT_NE(secondBytes, firstBytes) << "the second picture shows other positions";
  EXPECT_EQ(contentOf(first), firstBytes) << "the first file was replaced";

  ASSERT_TRUE(pressAndConfirm("ctrl+p"));
  EXPECT_EQ(contentOf(documents / "Arbeitsblatt Wechselschaltung.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents), {}), 3);

  // The window goes on as before.
  window->Key("l");
  EXPECT_TRUE(shows(kStart));
}

// On the wiring board Ctrl+S saves the board as the teacher's text file, which --pruefen reads.
TEST_F(FilesFromWindow, OnTheWiringBoardCtrlSSavesTheBoard) {
  window->Key("v");
  const auto tap = [&](TPoint logical) {
    const TPoint at = middle(logical, scale);
    window->Click(at.X, at.Y);
  };
  // G1.+ below its fuse, then S2.L.
  tap({497, 210});
  tap({450, 330});
  ASSERT_TRUE(pressAndConfirm("ctrl+s"));
  EXPECT_EQ(contentOf(documents / "Wechselschaltung-Aufgabe.txt"),
            "wechselschalter-aufgabe 1\naufgabe wechsel\nleitung G1.+ S2.L\n");
  EXPECT_FALSE(std::filesystem::exists(documents / "Wechselschaltung.png"));
}

}  // namespace
