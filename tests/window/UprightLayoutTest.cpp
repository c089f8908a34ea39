#include <gtest/gtest.h>

#include <vector>

#include "model/Model.h"
#include "support/ProgramTest.h"

namespace {

// The page on a phone held upright (390 x 844 CSS pixels at a device pixel ratio of 3) and on its
// side: the controls beside the picture go below it where the room is taller than wide.
class UprightLayout : public ProgramTest {
 protected:
  static constexpr int kPhoneWidth = 1170, kPhoneHeight = 2388;

  UprightLayout() {
    form->FitsWindow = true;
    form->StacksWhenUpright = true;
    resize(kPhoneHeight, kPhoneWidth);
  }

  void resize(int width, int height) {
    window().resize(width, height);
    app().ProcessMessages();
  }

  std::vector<TControl*> besideThePicture() {
    std::vector<TControl*> controls{form->Ende,      form->Autor,     form->TruthTable,   form->Question,
                                    form->SaysLit,   form->SaysDark,  form->Check,        form->Next,
                                    form->OtherTask, form->ScoreLine, form->TesterReading};
    for (TLabel* line : form->Lesson) controls.push_back(line);
    for (TLabel* line : form->Result) controls.push_back(line);
    return controls;
  }

  std::vector<TColor> screen() {
    std::vector<TColor> pixels;
    for (int y = 0; y < window().deviceHeight(); y += 2)
      for (int x = 0; x < window().deviceWidth(); x += 2) pixels.push_back(pixel(x, y));
    return pixels;
  }
};

TEST_F(UprightLayout, ThePanelGoesBelowThePictureTwiceAsLargeAndBackBesideItAsItWas) {
  ASSERT_FALSE(form->PanelBelow());
  const Positions positions = TheModel().ShownPositions();
  const std::vector<TColor> onItsSide = screen();
  const TRect ende = form->Ende->BoundsRect();

  resize(kPhoneWidth, kPhoneHeight);
  ASSERT_TRUE(form->PanelBelow());
  const TRect picture = form->PictureArea();
  for (const bool predicting : {false, true}) {
    if (predicting) form->TogglePrediction();
    form->ShowTruthTable(!predicting);
    app().ProcessMessages();
    for (TControl* control : besideThePicture()) {
      if (!control->Visible) continue;
      const TRect at = control->BoundsRect();
      EXPECT_GE(at.Top, 432) << at.Left << ", " << at.Top;
      EXPECT_LE(at.Right, picture.Right) << at.Left << ", " << at.Top;
      EXPECT_TRUE(Intersect(at, picture).IsEmpty()) << at.Left << ", " << at.Top;
    }
    // The picture takes the width as far as the height allows, and nothing lies beside it.
    EXPECT_GE(form->Scale() * picture.Width(), 0.85 * kPhoneWidth);
  }
  // The window's font and what shows it twice as large: 22 pixels, 13.6 CSS pixels on the phone.
  EXPECT_EQ(form->Font.Height, 2 * TForm1::kWindowFont.Height);
  EXPECT_EQ(form->Question->Font().Height, 2 * TForm1::kQuestionFont.Height);
  EXPECT_EQ(form->SaysLit->Height, 2 * 44);
  EXPECT_GE(-form->Font.Height * form->Scale() / 3, 12);

  // On its side again: the window's layout, pixel for pixel, once the levers are back where
  // the prediction's rounds found them.
  form->TogglePrediction();
  form->ShowTruthTable(false);
  TheModel().SetPositions(positions);
  resize(kPhoneHeight, kPhoneWidth);
  EXPECT_FALSE(form->PanelBelow());
  EXPECT_EQ(form->Ende->BoundsRect(), ende);
  const bool same = screen() == onItsSide;
  EXPECT_TRUE(same);
  if (!same) window().saveScreen(artifactPath("upright-back-on-its-side.png"));
}

// Below the picture the switches are smaller on the screen: a finger's reach round each box,
// 44 CSS pixels on a phone 390 wide, flips it too; beside the picture only the box does.
TEST_F(UprightLayout, BelowThePictureAFingersReachRoundEachSwitchFlipsIt) {
  const auto tapBeside = [&](TPaintBox* box) {
    const TPoint at = form->WindowPoint({box->Left - TForm1::kReachMargin + 2, box->Top + box->Height / 2});
    const Positions before = TheModel().ShownPositions();
    click(at.X, at.Y);
    return !(TheModel().ShownPositions() == before);
  };
  for (const bool below : {true, false}) {
    resize(below ? kPhoneWidth : kPhoneHeight, below ? kPhoneHeight : kPhoneWidth);
    ASSERT_EQ(form->PanelBelow(), below);
    EXPECT_EQ(tapBeside(form->Schalter_l), below);
    EXPECT_EQ(tapBeside(form->Schalter_r), below);
  }
  // On the phone the reach is at least 44 CSS pixels wide, at a device pixel ratio of 3.
  resize(kPhoneWidth, kPhoneHeight);
  EXPECT_GE(form->SwitchReach[0]->Width * form->Scale() / 3, 44);
}

// The desktop's window keeps its layout in a window of any shape.
TEST_F(UprightLayout, AWindowThatDoesNotStackKeepsTheLayoutWhenTall) {
  form->StacksWhenUpright = false;
  resize(kPhoneWidth, kPhoneHeight);
  EXPECT_FALSE(form->PanelBelow());
  EXPECT_EQ(form->Ende->BoundsRect(), (TRect{624, 144, 699, 169}));
}

}  // namespace
