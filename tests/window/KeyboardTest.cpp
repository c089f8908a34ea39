#include <gtest/gtest.h>

#include "platform/controls/ControlFaces.h"
#include "support/Contrast.h"
#include "support/ProgramTest.h"

namespace {

constexpr TRect kLeftBox{100, 300, 160, 360};
constexpr TRect kRightBox{400, 300, 460, 360};
constexpr TRect kEndeBox{624, 144, 699, 169};

class Keyboard : public ProgramTest {
 protected:
  void press(Key k, bool shift = false, char letter = 0, bool repeat = false) {
    post({.type = Event::KeyDown, .key = k, .letter = letter, .shift = shift, .repeat = repeat});
    postAndSettle({.type = Event::KeyUp, .key = k, .letter = letter, .shift = shift});
  }
  void tab(bool backwards = false) { press(Key::Tab, backwards); }
  void letter(char c) { press(Key::Letter, false, c); }

  // The points outside the button that differ from an earlier screenshot.
  std::vector<TPoint> changedOutsideEnde(const std::vector<TColor>& before) {
    std::vector<TPoint> changed;
    const auto now = screenshot();
    for (int i = 0; i < static_cast<int>(now.size()); ++i) {
      const TPoint p{i % 800, i / 800};
      if (now[i] != before[i] && !kEndeBox.Contains(p.X, p.Y)) changed.push_back(p);
    }
    return changed;
  }
};

// The focus ring of a switch lies around its box, a pixel clear of it and two wide, only where
// the picture shows background, and leaves no trace when the focus moves on.
TEST_F(Keyboard, TabMovesTheFocusRoundEndeAndBothSwitches) {
  const auto start = screenshot();
  ASSERT_EQ(form->ActiveControl(), form->Ende);

  for (const auto& [box, control] : {std::pair{kLeftBox, form->Schalter_l}, std::pair{kRightBox, form->Schalter_r}}) {
    tab();
    ASSERT_EQ(form->ActiveControl(), control);
    const auto changed = changedOutsideEnde(start);
    EXPECT_GT(changed.size(), 400u);
    const TRect outer{box.Left - 3, box.Top - 3, box.Right + 3, box.Bottom + 3};
    const TRect inner{box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1};
    for (const TPoint p : changed) {
      EXPECT_TRUE(outer.Contains(p.X, p.Y) && !inner.Contains(p.X, p.Y)) << p.X << ", " << p.Y;
      EXPECT_EQ(start[p.Y * 800 + p.X], clBtnFace) << "the picture's own pixel at " << p.X << ", " << p.Y;
      EXPECT_EQ(pixel(p.X, p.Y), clFocusRing);
    }
  }
  tab();
  EXPECT_EQ(form->ActiveControl(), form->Ende);
  EXPECT_EQ(screenshot(), start);

  tab(true);
  EXPECT_EQ(form->ActiveControl(), form->Schalter_r);
  tab(true);
  EXPECT_EQ(form->ActiveControl(), form->Schalter_l);
}

TEST_F(Keyboard, SpaceAndEnterFlipTheFocusedSwitchAsAClickWould) {
  tab();
  post({.type = Event::KeyDown, .key = Key::Space});
  app().ProcessMessages();
  EXPECT_EQ(TheModel().Stellung_l(), 0) << "Space clicks on release, as on a button";
  postAndSettle({.type = Event::KeyUp, .key = Key::Space});
  EXPECT_EQ(TheModel().Stellung_l(), 1);
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
  press(Key::Enter);
  EXPECT_EQ(TheModel().Stellung_l(), 0);
  tab();
  press(Key::Space);
  EXPECT_EQ(TheModel().Stellung_r(), 0);
  EXPECT_EQ(TheModel().Stellung_l(), 0);
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
  press(Key::Escape);
  EXPECT_FALSE(app().Terminated());
  EXPECT_EQ(form->ActiveControl(), form->Schalter_r);
}

TEST_F(Keyboard, SpaceHeldOnASwitchIsLetGoWhenTheFocusMoves) {
  tab();
  post({.type = Event::KeyDown, .key = Key::Space});
  post({.type = Event::KeyDown, .key = Key::Tab});
  postAndSettle({.type = Event::KeyUp, .key = Key::Space});
  tab(true);
  press(Key::Other);
  EXPECT_EQ(TheModel().Stellung_l(), 0);
  EXPECT_EQ(TheModel().Stellung_r(), 1);
}

TEST_F(Keyboard, LetterAndArrowKeysFlipTheirSwitchWhereverTheFocusIs) {
  struct Case {
    Key key;
    char letter;
    int left, right;
  };
  // Each from the starting positions 0, 1, with the focus on Ende.
  for (const Case c : {Case{Key::Letter, 'l', 1, 1}, Case{Key::Left, 0, 1, 1}, Case{Key::Letter, 'r', 0, 0},
                       Case{Key::Right, 0, 0, 0}, Case{Key::Letter, 'x', 0, 1}}) {
    switchTo(0, 1);
    press(c.key, false, c.letter);
    EXPECT_EQ(TheModel().Stellung_l(), c.left) << c.letter;
    EXPECT_EQ(TheModel().Stellung_r(), c.right) << c.letter;
    EXPECT_FALSE(app().Terminated());
  }
  // From a switch, and held down: one flip, not one per repeat.
  switchTo(0, 1);
  tab();
  post({.type = Event::KeyDown, .key = Key::Letter, .letter = 'r'});
  for (int i = 0; i < 5; ++i) post({.type = Event::KeyDown, .key = Key::Letter, .letter = 'r', .repeat = true});
  postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = 'r'});
  EXPECT_EQ(TheModel().Stellung_r(), 0);
  EXPECT_EQ(TheModel().Stellung_l(), 0);
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
}

// The ring stands out from what it borders: the window's grey and the picture's black lines, at
// 3:1 at least (WCAG 2.4.11), where the blue it had was 2.66:1 on the grey.
TEST(FocusRing, ReachesThreeToOneAgainstTheGreyAndTheBlackLines) {
  EXPECT_GE(Contrast(clFocusRing, clBtnFace), 3);
  EXPECT_GE(Contrast(clFocusRing, clSilver), 3);
  EXPECT_GE(Contrast(clFocusRing, clBlack), 3);
}

// Zoomed in until scroll bars show, the focus never leaves the screen: each control that Tab
// reaches, and the answers that a prediction gives the focus, scroll into view with their ring.
TEST_F(Keyboard, TheFocusedControlScrollsIntoViewWhenZoomedIn) {
  form->SetScale(2.5);
  app().ProcessMessages();
  ASSERT_TRUE(form->HorzScrollBar.Visible() || form->VertScrollBar.Visible());
  const auto inView = [&](const TControl& c) {
    const TPoint from = form->WindowPoint({c.Left, c.Top});
    const TPoint to = form->WindowPoint({c.Left + c.Width, c.Top + c.Height});
    const TRect client = form->ClientRect();
    return from.X >= client.Left && from.Y >= client.Top && to.X <= client.Right && to.Y <= client.Bottom;
  };
  letter('p');
  ASSERT_TRUE(form->Predicting());
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(form->ActiveControl(), nullptr);
    EXPECT_TRUE(inView(*form->ActiveControl())) << "after " << i << " Tabs";
    tab();
  }
}

}  // namespace
