/*
 * Resizes an off-screen window around content of 300 x 200 and checks when scroll bars show, how
 * much client area they leave and how far they scroll. The fixture creates and shows the form
 * afresh for each test, which then shrinks the window and processes messages before reading sizes.
 * Mouse input moves the scroll position, whose upper end is the content's size minus the client
 * area's.
 */
#include <gtest/gtest.h>

#include "platform/controls/PaintBox.h"
#include "support/ClickLog.h"
#include "support/OffscreenTest.h"

namespace {

// A form whose only control, 300 x 200 at the origin, sets the content's extent.
class BoxForm : public TForm {
 public:
  explicit BoxForm(TFormOwner* owner) : TForm(owner) {
    // Frame and caption come on top, so the client area starts at exactly the box's size.
    SetBounds(0, 0, 300 + 2 * FrameWidth, 200 + 2 * FrameWidth + CaptionHeight);
    Box = CreateControl<TPaintBox>();
    Box->SetBounds(0, 0, 300, 200);
  }
  TPaintBox* Box;
};

class ScrollTest : public OffscreenTest {
 protected:
  ScrollTest() {
    app().CreateForm(form);
    showAndSettle(*form);
  }
  BoxForm* form = nullptr;
};

struct BarCase {
  int width, height;
  bool horz, vert;
};

class ScrollBarsAppear : public ScrollTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ScrollBarsAppear, ExactlyWhenTheClientAreaIsSmallerThanTheControls) {
  const BarCase c = GetParam();
  window().resize(c.width, c.height);
  app().ProcessMessages();
  EXPECT_EQ(form->HorzScrollBar.Visible(), c.horz);
  EXPECT_EQ(form->VertScrollBar.Visible(), c.vert);
  EXPECT_EQ(form->ClientWidth(), c.width - (c.vert ? 17 : 0));
  EXPECT_EQ(form->ClientHeight(), c.height - (c.horz ? 17 : 0));
}

// A bar takes 17 pixels, so one can force the other: at 316 x 199 the vertical bar leaves 299 of
// the 300 columns needed, at 317 it leaves 300.
INSTANTIATE_TEST_SUITE_P(Sizes, ScrollBarsAppear,
                         ::testing::Values(BarCase{300, 200, false, false}, BarCase{800, 600, false, false},
                                           BarCase{299, 400, true, false}, BarCase{400, 199, false, true},
                                           BarCase{317, 199, false, true}, BarCase{316, 199, true, true},
                                           BarCase{299, 217, true, false}, BarCase{299, 216, true, true},
                                           BarCase{100, 100, true, true}));

TEST_F(ScrollTest, ScrollingMovesTheControlsAndWhatIsDrawnOnThem) {
  ClickLog log;
  form->Box->OnClick = log.handler();
  window().resize(200, 150);
  app().ProcessMessages();
  ASSERT_TRUE(form->VertScrollBar.Visible());
  // Scrolling must stop at the end: the horizontal bar leaves 150 - 17 = 133 rows, so the position
  // is 200 - 133 = 67.
  postAndSettle({.type = Event::MouseWheel, .wheelY = -10});
  const int scrolled = form->VertScrollBar.Position();
  EXPECT_EQ(scrolled, 200 - form->ClientHeight());
  // The box's bottom row is now at the bottom of the client area.
  click(10, form->ClientHeight() - 1);
  EXPECT_EQ(log.senders.size(), 1u);
  TCanvas& c = *form->Box->Canvas();
  c.MoveTo(0, 199);
  c.LineTo(100, 199);
  form->PresentIfDirty();
  EXPECT_EQ(pixel(50, 199 - scrolled), clBlack);

  // Pressing the track above the thumb pages back to the top.
  click(200 - 8, 20);
  EXPECT_EQ(form->VertScrollBar.Position(), 0);
}

TEST_F(ScrollTest, DraggingTheThumbScrolls) {
  window().resize(150, 400);
  app().ProcessMessages();
  ASSERT_TRUE(form->HorzScrollBar.Visible());
  const int y = 400 - 8;
  const int grab = 17 + 2;
  post({.type = Event::MouseDown, .x = grab, .y = y});
  post({.type = Event::MouseMove, .x = 150 - 17 - 1, .y = y});
  postAndSettle({.type = Event::MouseUp, .x = 150 - 17 - 1, .y = y});
  EXPECT_EQ(form->HorzScrollBar.Position(), form->HorzScrollBar.MaxPosition());
  // No vertical bar narrows the client area here, since 400 - 17 rows still hold the box's 200.
  EXPECT_EQ(form->HorzScrollBar.MaxPosition(), 300 - 150);
}

}  // namespace
