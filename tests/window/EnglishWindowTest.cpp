/*
 * Starts the program off-screen in English and checks its captions, then compares pixels in two
 * ways. Each label must match its text drawn alone on a fresh surface, and the picture must match
 * that of a second program started in German. The pixel lists compare directly because all of them
 * are filled row by row from the top left. The language is shared by the whole process, so it is
 * set before each program starts.
 */
#include <gtest/gtest.h>

#include "platform/paint/PixelSurface.h"
#include "support/Languages.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"
#include "translation/Translation.h"

namespace {

// The main window in English: its texts from the catalogue, the picture as in German.
class EnglishWindow : public OffscreenTest {
 protected:
  // Runs after a failed assertion too, so no later test in the process inherits English.
  ~EnglishWindow() override { SetLanguage(Language::German); }

  TForm1* start(Language language) {
    SetLanguage(language);
    return StartProgram(app());
  }

  // The label's text drawn on its own, as the label draws it: the reference for its pixels.
  static std::vector<TColor> rendering(const TLabel& label) {
    auto surface = PixelSurface::Create(label.Width, label.Height, 1);
    Painter& p = surface->painter();
    p.setViewport({0, 0}, {0, 0, label.Width, label.Height});
    // Must be the window's own background colour, or the pixels around the glyphs would differ
    // from the screen.
    p.fillRect({0, 0, label.Width, label.Height}, clBtnFace);
    p.text({0, 0}, label.Font(), label.Caption());
    std::vector<TColor> pixels;
    for (int y = 0; y < label.Height; ++y)
      for (int x = 0; x < label.Width; ++x) pixels.push_back(surface->pixel(x, y));
    return pixels;
  }

  // Right and Bottom are exclusive: a box from 624 to 760 gives 136 columns.
  std::vector<TColor> shown(const TRect& r) {
    std::vector<TColor> pixels;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }
};

TEST_F(EnglishWindow, TitleInstructionButtonAndCreditInEnglishThePictureUnchanged) {
  TForm1* form = start(English());
  EXPECT_EQ(form->Caption(), "Simulation of a two-way switch");
  EXPECT_EQ(window().title(), "Simulation of a two-way switch");
  EXPECT_EQ(form->Anweisung->Caption(), "Just click the switches to flip them");
  EXPECT_EQ(form->Autor->Caption(), "Project team, 2026");
  EXPECT_EQ(form->Ende->Caption, "Quit");
  for (const TLabel* label : {form->Anweisung, form->Autor})
    EXPECT_EQ(shown(label->BoundsRect()), rendering(*label)) << label->Caption();
  // The English texts are shorter: the labels keep the layout's boxes, and the bars their thresholds.
  EXPECT_EQ(form->Anweisung->BoundsRect(), (TRect{64, 408, 506, 432}));
  EXPECT_EQ(form->Autor->BoundsRect(), (TRect{624, 416, 760, 429}));
  // Copied while English is still set, before the second program starts.
  const auto englishPicture = shown(form->PictureArea());
  const auto englishButton = shown(form->Ende->BoundsRect());

  SetLanguage(Language::German);
  OffscreenProgram inGerman;
  const auto germanPixels = [&](const TRect& r) {
    std::vector<TColor> pixels;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) pixels.push_back(inGerman.backend->window()->screenPixel(x, y));
    return pixels;
  };
  EXPECT_EQ(englishPicture, germanPixels(inGerman.form->PictureArea()));
  // Shows that the language did change the screen; without it, two German windows would pass the
  // picture's comparison as well.
  EXPECT_NE(englishButton, germanPixels(inGerman.form->Ende->BoundsRect())) << "the button's caption";
}

}  // namespace
