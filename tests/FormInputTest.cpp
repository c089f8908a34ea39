/*
 * Checks how mouse and keyboard events posted to an offscreen window turn into clicks, focus, the
 * button's look and the closing of the form. The fixture shows a sample form whose five controls
 * report their clicks to one shared log; the tests post events at fixed points and compare the
 * log's senders with the controls expected. Since the log gathers everything within a test, it is
 * cleared wherever a new count begins.
 */
#include <gtest/gtest.h>

#include "support/ClickLog.h"
#include "support/OffscreenTest.h"
#include "support/SampleForm.h"

namespace {

class FormInputTest : public OffscreenTest {
 protected:
  FormInputTest() {
    app().CreateForm(form);
    form->WindowState = wsMaximized;
    // The form itself gets no handler, so a click on the bare window leaves the log empty.
    for (TControl* c :
         std::initializer_list<TControl*>{form->Under, form->Left_, form->Right, form->Text, form->Button})
      c->OnClick = log.handler();
    showAndSettle(*form);
  }

  void press(int x, int y, TMouseButton button = mbLeft, bool doubleClick = false) {
    postAndSettle({.type = Event::MouseDown, .x = x, .y = y, .button = button, .doubleClick = doubleClick});
  }
  void release(int x, int y, TMouseButton button = mbLeft) {
    postAndSettle({.type = Event::MouseUp, .x = x, .y = y, .button = button});
  }
  void key(Key k, bool alt = false) {
    post({.type = Event::KeyDown, .key = k, .alt = alt});
    postAndSettle({.type = Event::KeyUp, .key = k, .alt = alt});
  }

  SampleForm* form = nullptr;
  ClickLog log;
};

// The receiver is a name and not a pointer, because the cases are built before any fixture has
// created its form; "none" stands for the bare window.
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
  if (std::string(c.receiver) == "none") {
    EXPECT_TRUE(log.senders.empty());
  } else {
    // Stops the test here if the log is empty, before its first entry is read.
    ASSERT_EQ(log.senders.size(), 1u);
    EXPECT_EQ(log.senders[0], receivers.at(c.receiver));
  }
}

// The points sit on both sides of the edges: the left box takes x from 100 to 159, so 159 hits it
// and 160 falls to the box beneath, which itself ends at 552 across and 368 down.
INSTANTIATE_TEST_SUITE_P(Points, ClickDelivery,
                         ::testing::Values(ClickCase{100, 300, "left"}, ClickCase{159, 359, "left"},
                                           ClickCase{160, 300, "under"}, ClickCase{99, 300, "under"},
                                           ClickCase{100, 360, "under"}, ClickCase{400, 300, "right"},
                                           ClickCase{459, 359, "right"}, ClickCase{460, 359, "under"},
                                           ClickCase{459, 299, "under"}, ClickCase{0, 0, "under"},
                                           ClickCase{552, 368, "under"}, ClickCase{553, 100, "none"},
                                           ClickCase{100, 369, "none"}, ClickCase{66, 410, "label"}));

TEST_F(FormInputTest, ClickNeedsPressAndReleaseInsideTheSameControlWithTheLeftButton) {
  // A click that begins on the box beneath is that box's own; here only the small box counts.
  form->Under->OnClick = {};
  // Pressed inside, dragged out and released outside.
  press(420, 320);
  post({.type = Event::MouseMove, .x = 480, .y = 320});
  release(480, 320);
  // Pressed on the box beneath, released inside the small box.
  press(300, 200);
  release(420, 320);
  // Pressed on the bare window, released inside.
  press(700, 50);
  release(420, 320);
  click(420, 320, mbRight);
  click(420, 320, mbMiddle);
  EXPECT_TRUE(log.senders.empty());
  // None of the five attempts may leave the mouse captured, or later events would still go to the
  // old control.
  EXPECT_FALSE(window().mouseCaptured());

  // Leaving and coming back before the release still clicks: the press captured the mouse.
  press(420, 320);
  EXPECT_TRUE(window().mouseCaptured());
  post({.type = Event::MouseMove, .x = 900, .y = 600});
  release(430, 330);
  ASSERT_EQ(log.senders.size(), 1u);
  EXPECT_EQ(log.senders[0], form->Right);
}

// The second press carries the double-click mark: the box does not count it as another click, the
// button does.
TEST_F(FormInputTest, DoubleClickOnABoxClicksOnceButTheButtonTwice) {
  press(420, 320);
  release(420, 320);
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
  // Drops the click on the right box, so that only what the keys cause is counted.
  log.senders.clear();
  key(Key::Escape);
  key(Key::Other);
  EXPECT_TRUE(log.senders.empty());
  key(Key::Space);
  key(Key::Enter);
  EXPECT_EQ(log.senders, (std::vector<TObject*>{form->Button, form->Button}));
  EXPECT_FALSE(app().Terminated());
}

TEST_F(FormInputTest, AltF4AndTheCloseButtonCloseTheMainForm) {
  key(Key::F4);
  EXPECT_FALSE(app().Terminated());
  key(Key::F4, true);
  EXPECT_TRUE(app().Terminated());
  EXPECT_FALSE(window().visible());
}

// All three events wait in the queue before Run starts. The close request comes first, so Run must
// return by itself and the click behind it must not reach the right box.
TEST_F(FormInputTest, CloseRequestFromTheWindowSystemEndsTheLoop) {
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
  // Dragging out with the button held raises the face and coming back lowers it again; the whole
  // gesture still ends in a single click.
  postAndSettle({.type = Event::MouseMove, .x = 800, .y = 150});
  EXPECT_EQ(pixel(624, 144), clWhite);
  postAndSettle({.type = Event::MouseMove, .x = 640, .y = 150});
  EXPECT_EQ(pixel(624, 144), clBlack);
  release(640, 150);
  EXPECT_EQ(pixel(624, 144), clWhite);
  EXPECT_EQ(log.senders.size(), 1u);
}

}  // namespace
