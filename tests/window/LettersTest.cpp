// The window's letters are the strings as the painter sets them on their own, in either language
// and at the scales a desktop and a page use: nothing clips, shifts or substitutes a letter of a
// label, whatever its caption. The targets' windows are held to these pixels in their own tests.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/base/Scaling.h"
#include "platform/paint/PixelSurface.h"
#include "support/Languages.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"
#include "translation/Translation.h"

namespace {

class WindowLetters : public OffscreenTest, public ::testing::WithParamInterface<std::tuple<Language, double>> {
 protected:
  ~WindowLetters() override { SetLanguage(Language::German); }
};

TEST_P(WindowLetters, AreTheCaptionsSetOnTheirOwn) {
  const auto [language, scale] = GetParam();
  SetLanguage(language);
  backend().screenWidth = DeviceEdge(800, scale);
  backend().screenHeight = DeviceEdge(500, scale);
  app().Scale = {scale, true};
  TForm1* form = StartProgram(app());
  ASSERT_EQ(form->Scale(), scale);

  std::vector<const TLabel*> labels{form->Anweisung, form->Autor};
  for (const TLabel* line : form->Lesson)
    if (line->Visible && !line->Caption().empty()) labels.push_back(line);
  ASSERT_GE(labels.size(), 5u);
  for (const TLabel* label : labels) {
    // The caption drawn alone where the label stands, on the form's colour.
    const TRect r = label->BoundsRect();
    auto alone = PixelSurface::Create(DeviceEdge(r.Right, scale), DeviceEdge(r.Bottom, scale), scale);
    Painter& p = alone->painter();
    p.setViewport({r.Left, r.Top}, r);
    p.fillRect({0, 0, r.Width(), r.Height()}, clBtnFace);
    p.text({0, 0}, label->Font(), label->Caption());
    int differing = 0, inked = 0;
    for (int y = DeviceEdge(r.Top, scale); y < DeviceEdge(r.Bottom, scale); ++y)
      for (int x = DeviceEdge(r.Left, scale); x < DeviceEdge(r.Right, scale); ++x) {
        differing += pixel(x, y) != alone->pixel(x, y);
        inked += alone->pixel(x, y) != clBtnFace;
      }
    EXPECT_EQ(differing, 0) << label->Caption();
    EXPECT_GT(inked, 10) << label->Caption();
  }
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, WindowLetters,
                         ::testing::Combine(::testing::Values(Language::German, English()),
                                            ::testing::Values(1.0, 1.5, 2.0)));

}  // namespace
