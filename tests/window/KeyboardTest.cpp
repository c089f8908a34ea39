#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backend/DeviceScale.h"
#include "platform/base/Scaling.h"
#include "platform/controls/ControlFaces.h"
#include "support/Contrast.h"
#include "support/ProgramTest.h"

namespace {

constexpr TRect kLeftBox{100, 300, 160, 360};
constexpr TRect kRightBox{400, 300, 460, 360};
constexpr TRect kEndeBox{624, 144, 699, 169};

class Keyboard : public ProgramTest {
 protected:
  // Both events are queued before the messages are processed, so a caller that must look between
  // press and release posts them itself. The repeat flag goes on the press alone.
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
      // The screenshot is 800 pixels wide and stored row by row: index 240403 is x 403, y 300.
      const TPoint p{i % 800, i / 800};
      if (now[i] != before[i] && !kEndeBox.Contains(p.X, p.Y)) changed.push_back(p);
    }
    return changed;
  }
};

// The focus ring of a switch lies around its box: a blue band two pixels wide a pixel clear of it,
// between white edges, only where the picture shows background, and leaves no trace when the
// focus moves on.
TEST_F(Keyboard, TabMovesTheFocusRoundEndeAndBothSwitches) {
  const auto start = screenshot();
  ASSERT_EQ(form->ActiveControl(), form->Ende);

  for (const auto& [box, control] : {std::pair{kLeftBox, form->Schalter_l}, std::pair{kRightBox, form->Schalter_r}}) {
    tab();
    ASSERT_EQ(form->ActiveControl(), control);
    const auto changed = changedOutsideEnde(start);
    EXPECT_GT(changed.size(), 400u);
    const auto grown = [&](int by) { return TRect{box.Left - by, box.Top - by, box.Right + by, box.Bottom + by}; };
    const auto within = [](const TRect& r, TPoint p) { return r.Contains(p.X, p.Y); };
    for (const TPoint p : changed) {
      EXPECT_TRUE(within(grown(4), p) && !within(box, p)) << p.X << ", " << p.Y;
      EXPECT_EQ(start[p.Y * 800 + p.X], clBtnFace) << "the picture's own pixel at " << p.X << ", " << p.Y;
      const bool blue = within(grown(3), p) && !within(grown(1), p);
      EXPECT_EQ(pixel(p.X, p.Y), blue ? clFocusRing : clFocusRingEdge) << p.X << ", " << p.Y;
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

// The ring stands out from whatever it borders, at 3:1 at least (WCAG 2.4.11 and 1.4.11), where
// the blue it had was 2.66:1 on the grey: one of its two colours against each of the window's
// and the picture's colours, the live red and the lit lamp's yellow too, and the two colours
// against each other.
TEST(FocusRing, OneOfItsColoursReachesThreeToOneAgainstEveryColourItBorders) {
  EXPECT_GE(Contrast(clFocusRing, clFocusRingEdge), 3);
  for (const TColor c : {clBtnFace, clSilver, clBlack, clWhite, clRed, clYellow, clWindowText})
    EXPECT_GE(std::max(Contrast(clFocusRing, c), Contrast(clFocusRingEdge, c)), 3) << std::hex << c;
}

// At every scale the blue band is at least two device pixels wide and its edges one, below
// scale 1 too, where two logical pixels would be one device pixel or less.
TEST_F(Keyboard, TheRingsBandsAreWholeDevicePixelsWideAtEveryScale) {
  tab();
  ASSERT_EQ(form->ActiveControl(), form->Schalter_l);
  for (const double scale : {0.5, 0.6, 0.75, 0.9, 1.0, 1.25, 2.0}) {
    form->SetScale(scale);
    // Shown as a window system's request to repaint shows it.
    postAndSettle({.type = Event::Exposed});
    // Along a row of the left switch box where no wire leaves it, leftwards from the box.
    const TPoint middle = form->WindowPoint({TForm1::kSchalter_lAt.X, TForm1::kSchalter_lAt.Y + 5});
    const int y = static_cast<int>((middle.Y + 0.5) * scale);
    std::vector<TColor> run;
    for (int x = DeviceEdge(middle.X, scale) - 1; x >= 0 && run.size() < 24; --x) run.push_back(pixel(x, y));
    const auto count = [&](size_t from, TColor c) {
      size_t n = 0;
      while (from + n < run.size() && run[from + n] == c) ++n;
      return n;
    };
    const size_t inner = count(0, clFocusRingEdge), blue = count(inner, clFocusRing),
                 outer = count(inner + blue, clFocusRingEdge);
    EXPECT_GE(inner, 1u) << "at scale " << scale;
    EXPECT_GE(blue, 2u) << "at scale " << scale;
    EXPECT_GE(outer, 1u) << "at scale " << scale;
  }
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

// At every zoom step that needs scroll bars, the answer's verdict is in view with its lines.
TEST_F(Keyboard, TheVerdictIsInViewAtEveryZoomStep) {
  const auto inView = [&](const TControl& c) {
    const TPoint from = form->WindowPoint({c.Left, c.Top});
    const TPoint to = form->WindowPoint({c.Left + c.Width, c.Top + c.Height});
    const TRect client = form->ClientRect();
    return from.X >= client.Left && from.Y >= client.Top && to.X <= client.Right && to.Y <= client.Bottom;
  };
  int steps = 0;
  for (double scale = 1;; scale = ZoomedIn(scale), ++steps) {
    form->SetScale(scale);
    app().ProcessMessages();
    letter('p');
    press(Key::Enter);
    ASSERT_FALSE(form->Asking()) << scale;
    for (const TLabel* line : form->Result) {
      if (line->Caption().empty()) continue;
      EXPECT_TRUE(inView(*line)) << "at scale " << scale << ": " << line->Caption();
    }
    letter('p');
    if (ZoomedIn(scale) == scale) break;
  }
  EXPECT_EQ(steps, 7) << "every step from 1 to 4";
}

}  // namespace
