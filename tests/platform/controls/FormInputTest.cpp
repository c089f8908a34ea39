/*
 * Checks how mouse and key events reach the controls of a form and when they count as clicks.
 * Events are posted to the offscreen window and processed by the application, and the controls'
 * click handlers write their senders to one log that the tests compare. A click needs a press and
 * a release on the same control inside the visible client area, with the mouse captured in
 * between. Other tests cover focus, keyboard clicks, scrolled forms, closing and the look of the
 * pressed button.
 */
#include <gtest/gtest.h>

#include "support/ClickLog.h"
#include "support/OffscreenTest.h"
#include "support/SampleForm.h"

namespace {

// Shows the sample form maximized as the main form, being the first one created; the closing tests
// depend on that.
class FormInputTest : public OffscreenTest {
 protected:
  FormInputTest() {
    app().CreateForm(form);
    form->WindowState = wsMaximized;
    // All five share one log, so a click that goes to the wrong control, or to two, is seen as
    // well.
    for (TControl* c :
         std::initializer_list<TControl*>{form->Under, form->Left_, form->Right, form->Text, form->Button})
      c->OnClick = log.handler();
    showAndSettle(*form);
  }

  // Presses without releasing, so that a test can look at the state in between or release
  // elsewhere. The doubleClick flag is set by hand, as no timing is involved here.
  void press(int x, int y, TMouseButton button = mbLeft, bool doubleClick = false) {
    postAndSettle({.type = Event::MouseDown, .x = x, .y = y, .button = button, .doubleClick = doubleClick});
  }
  void release(int x, int y, TMouseButton button = mbLeft) {
    postAndSettle({.type = Event::MouseUp, .x = x, .y = y, .button = button});
  }
  // Both events are queued before either is processed; the settling call then handles them in
  // order.
  void key(Key k, bool alt = false) {
    post({.type = Event::KeyDown, .key = k, .alt = alt});
    postAndSettle({.type = Event::KeyUp, .key = k, .alt = alt});
  }

  SampleForm* form = nullptr;
  ClickLog log;
};

// A point in client coordinates and the name of the control expected to get the click, or "none".
struct ClickCase {
  int x, y;
  const char* receiver;
};

class ClickDelivery : public FormInputTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickDelivery, GoesToTheTopmostControlUnderThePointer) {
  const ClickCase c = GetParam();
  const std::map<std::string, TObject*> receivers{
      {"left", form->Left_}, {"right", form->Right}, {"under", form->Under}, {"label", form->Text}};
  click(c.x, c.y);
  // "none" has no entry in the map, where at() would throw.
  if (std::string(c.receiver) == "none") {
    EXPECT_TRUE(log.senders.empty());
  } else {
    ASSERT_EQ(log.senders.size(), 1u);
    EXPECT_EQ(log.senders[0], receivers.at(c.receiver));
  }
}

// The points lie on both sides of the boxes' edges: the left box covers x 100 to 159 and y 300 to
// 359, so 159, 359 is its last pixel, and x = 160 already belongs to the box beneath.
INSTANTIATE_TEST_SUITE_P(Points, ClickDelivery,
                         ::testing::Values(ClickCase{100, 300, "left"}, ClickCase{159, 359, "left"},
                                           ClickCase{160, 300, "under"}, ClickCase{99, 300, "under"},
                                           ClickCase{100, 360, "under"}, ClickCase{400, 300, "right"},
                                           ClickCase{459, 359, "right"}, ClickCase{460, 359, "under"},
                                           ClickCase{459, 299, "under"}, ClickCase{0, 0, "under"},
                                           ClickCase{552, 368, "under"}, ClickCase{553, 100, "none"},
                                           ClickCase{100, 369, "none"}, ClickCase{66, 410, "label"}));

// The restored window (536 x 348 client, both bars shown) scrolled to a position: a press and a
// release count only inside the visible client area, not over the bars or beyond the window.
struct ScrolledClickCase {
  int scrollX, scrollY;
  // Positions in the window, not in the scrolled content: with scrollX at 120, x = 10 is content x
  // 130, on the left box.
  TPoint press, release;
  const char* receiver;
};

class ScrolledClickDelivery : public FormInputTest, public ::testing::WithParamInterface<ScrolledClickCase> {};

TEST_P(ScrolledClickDelivery, CountsOnlyInsideTheVisibleClientArea) {
  const ScrolledClickCase c = GetParam();
  // Leaving the maximized state is what brings the scroll bars. Its messages must be processed
  // before the client size is checked and the bars are moved.
  window().restore();
  app().ProcessMessages();
  // The points below depend on these sizes: each bar takes 17 pixels, so the client area ends at x
  // 518 and y 330.
  ASSERT_EQ(form->ClientWidth(), 519);
  ASSERT_EQ(form->ClientHeight(), 331);
  form->HorzScrollBar.SetPosition(c.scrollX);
  form->VertScrollBar.SetPosition(c.scrollY);
  press(c.press.X, c.press.Y);
  post({.type = Event::MouseMove, .x = c.release.X, .y = c.release.Y});
  release(c.release.X, c.release.Y);
  const std::map<std::string, std::vector<TObject*>> receivers{
      {"left", {form->Left_}}, {"under", {form->Under}}, {"none", {}}};
  // The whole log is compared, so an extra click on another control fails too.
  EXPECT_EQ(log.senders, receivers.at(c.receiver));
  EXPECT_FALSE(window().mouseCaptured());
}

// Some points would still hit the control if the content alone counted. Scrolled down by 20, y =
// 333 is content row 353, within the left box's 300 to 359, but it lies on the horizontal bar,
// which starts at row 331.
INSTANTIATE_TEST_SUITE_P(
    Points, ScrolledClickDelivery,
    ::testing::Values(ScrolledClickCase{0, 0, {130, 320}, {130, 320}, "left"},
                      ScrolledClickCase{0, 0, {130, 320}, {130, 340}, "none"},  // released on the horizontal bar
                      ScrolledClickCase{0, 0, {500, 100}, {525, 100}, "none"},  // released on the vertical bar
                      ScrolledClickCase{0, 0, {510, 320}, {525, 340}, "none"},  // released on the corner square
                      ScrolledClickCase{0, 0, {-1, 320}, {130, 320}, "none"},   // pressed left of the window
                      ScrolledClickCase{0, 0, {130, -1}, {130, 320}, "none"},   // pressed above it
                      ScrolledClickCase{0, 0, {525, 100}, {500, 100}, "none"},  // pressed on the vertical bar
                      ScrolledClickCase{0, 20, {130, 290}, {130, 330}, "left"},
                      ScrolledClickCase{0, 20, {130, 290}, {130, 333}, "none"},
                      ScrolledClickCase{120, 0, {10, 320}, {0, 320}, "left"},
                      ScrolledClickCase{120, 0, {10, 320}, {-5, 320}, "none"},  // released left of the window
                      ScrolledClickCase{120, 0, {-5, 320}, {10, 320}, "none"},
                      ScrolledClickCase{30, 60, {430, 200}, {518, 200}, "under"},
                      ScrolledClickCase{30, 60, {430, 200}, {519, 200}, "none"}));

TEST_F(FormInputTest, ClickNeedsPressAndReleaseInsideTheSameControlWithTheLeftButton) {
  // A click that begins on the box beneath is that box's own; here only the small box counts.
  form->Under->OnClick = {};
  // Pressed inside, dragged out and released outside.
  press(420, 320);
  // x = 480 is past the right box, which ends at 459, though still over the box beneath.
  post({.type = Event::MouseMove, .x = 480, .y = 320});
  release(480, 320);
  // Pressed on the box beneath, released inside the small box.
  press(300, 200);
  // The release is over the right box, but a press that began elsewhere must not click it.
  release(420, 320);
  // Pressed on the bare window, released inside.
  press(700, 50);
  // x = 700 is beyond the large box, which ends at 552, so no control takes this press.
  release(420, 320);
  click(420, 320, mbRight);
  click(420, 320, mbMiddle);
  EXPECT_TRUE(log.senders.empty());
  EXPECT_FALSE(window().mouseCaptured());

  // Leaving and coming back before the release still clicks: the press captured the mouse.
  press(420, 320);
  EXPECT_TRUE(window().mouseCaptured());
  post({.type = Event::MouseMove, .x = 900, .y = 600});
  // Not the point of the press: any place within the same control completes the click.
  release(430, 330);
  ASSERT_EQ(log.senders.size(), 1u);
  EXPECT_EQ(log.senders[0], form->Right);
}

TEST_F(FormInputTest, DoubleClickOnABoxClicksOnceButTheButtonTwice) {
  press(420, 320);
  release(420, 320);
  // The flag marks the second press of a pair. A box ignores that press for clicking, while the
  // button takes it as an ordinary one.
  press(420, 320, mbLeft, true);
  release(420, 320);
  EXPECT_EQ(log.senders, std::vector<TObject*>{form->Right});

  log.senders.clear();
  press(630, 150);
  release(630, 150);
  press(630, 150, mbLeft, true);
  release(630, 150);
  EXPECT_EQ(log.senders, (std::vector<TObject*>{form->Button, form->Button}));
}

TEST_F(FormInputTest, TheButtonHasTheFocusAndSpaceOrEnterClicksIt) {
  EXPECT_EQ(form->ActiveControl(), form->Button);
  click(420, 320);
  EXPECT_EQ(form->ActiveControl(), form->Button);
  // Drops the box's own click, which was only made to show that it leaves the focus on the button.
  log.senders.clear();
  key(Key::Escape);
  key(Key::Other);
  EXPECT_TRUE(log.senders.empty());
  key(Key::Space);
  key(Key::Enter);
  EXPECT_EQ(log.senders, (std::vector<TObject*>{form->Button, form->Button}));
  EXPECT_FALSE(app().Terminated());
}

TEST_F(FormInputTest, KeysWithAltAreShortcutsAndOnlyAltF4DoesSomething) {
  // Without Alt, Enter and Space would click the focused button; F4 is left out because with Alt
  // it closes the form.
  for (Key k : {Key::Enter, Key::Space, Key::Tab, Key::Escape, Key::Other}) key(k, true);
  EXPECT_TRUE(log.senders.empty());
  EXPECT_FALSE(app().Terminated());
}

TEST_F(FormInputTest, LosingTheFocusEndsAPressWithoutAClick) {
  post({.type = Event::KeyDown, .key = Key::Space});
  // The focus goes while the space bar is still held, so the later KeyUp has no press left to
  // complete.
  postAndSettle({.type = Event::FocusOut});
  postAndSettle({.type = Event::KeyUp, .key = Key::Space});
  press(630, 150);
  EXPECT_TRUE(form->Button->Down());
  postAndSettle({.type = Event::FocusOut});
  EXPECT_FALSE(form->Button->Down());
  EXPECT_FALSE(window().mouseCaptured());
  // The press was given up when the focus went, so this release over the button must not click.
  release(630, 150);
  EXPECT_TRUE(log.senders.empty());
  EXPECT_EQ(pixel(624, 144), clWhite) << "the button looks raised again";
}

TEST_F(FormInputTest, AltF4AndTheCloseButtonCloseTheMainForm) {
  // F4 alone must do nothing; only together with Alt does it close.
  key(Key::F4);
  EXPECT_FALSE(app().Terminated());
  key(Key::F4, true);
  EXPECT_TRUE(app().Terminated());
  EXPECT_FALSE(window().visible());
}

TEST_F(FormInputTest, CloseRequestFromTheWindowSystemEndsTheLoop) {
  // The click is queued behind the close request before the loop runs, so an empty log shows that
  // the loop stops without delivering what is left.
  post({.type = Event::CloseRequested});
  post({.type = Event::MouseDown, .x = 420, .y = 320});
  post({.type = Event::MouseUp, .x = 420, .y = 320});
  app().Run();
  EXPECT_TRUE(app().Terminated());
  EXPECT_TRUE(log.senders.empty());
}

TEST_F(FormInputTest, ButtonLooksPressedOnlyWhileHeldInside) {
  // The outer top-left edge of a raised face is white, of a pressed one black.
  EXPECT_EQ(pixel(624, 144), clWhite);
  press(630, 150);
  EXPECT_EQ(pixel(624, 144), clBlack);
  // Dragging outside raises the button but keeps the press alive: coming back lowers it again, and
  // the release inside still clicks once.
  postAndSettle({.type = Event::MouseMove, .x = 800, .y = 150});
  EXPECT_EQ(pixel(624, 144), clWhite);
  postAndSettle({.type = Event::MouseMove, .x = 640, .y = 150});
  EXPECT_EQ(pixel(624, 144), clBlack);
  release(640, 150);
  EXPECT_EQ(pixel(624, 144), clWhite);
  EXPECT_EQ(log.senders.size(), 1u);
}

}  // namespace
