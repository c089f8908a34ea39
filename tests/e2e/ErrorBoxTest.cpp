// The error box that the layer makes of its own controls where the window system has none, on
// the real X server: centred over its form, holding the keyboard, and modal.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/Desktop.h"

using namespace std::chrono_literals;

namespace {

constexpr int kDiscX = 130, kDiscY = 330;  // the middle of the sample form's left paint box
constexpr int kButtonX = 661, kButtonY = 156;

bool boxShown() { return !Shell("xdotool search --onlyvisible --name '^Fehler$' 2>/dev/null").empty(); }

TEST(ErrorBox, KeepsEveryClickFromItsFormUntilItIsClosed) {
  ProgramProcess program(ERROR_BOX_PROGRAM_PATH);
  auto form = DesktopWindow::Find("Beispiel", 10s);
  ASSERT_TRUE(form.has_value()) << program.ErrorOutput();
  std::this_thread::sleep_for(500ms);
  const TColor untouched = form->Pixel(kDiscX, kDiscY);
  ASSERT_NE(untouched, clRed);

  form->Click(kButtonX, kButtonY);
  auto box = DesktopWindow::Find("Fehler", 5s);
  ASSERT_TRUE(box.has_value()) << "no error box; " << program.ErrorOutput();
  int fx, fy, fw, fh, bx, by, bw, bh;
  form->ClientGeometry(fx, fy, fw, fh);
  box->ClientGeometry(bx, by, bw, bh);
  EXPECT_NEAR(bx + bw / 2, fx + fw / 2, 2) << "not centred across the form";
  EXPECT_NEAR(by + bh / 2, fy + fh / 2, 2) << "not centred up and down the form";

  form->Click(kDiscX, kDiscY);
  EXPECT_EQ(form->Pixel(kDiscX, kDiscY), untouched) << "a click reached the form behind the box";
  // The box has the keyboard: Return, to whatever window has the focus, closes it.
  Shell("xdotool key Return");
  ASSERT_TRUE(WaitUntil([] { return !boxShown(); }, 5s)) << "Return did not close the box";
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(form->Pixel(kDiscX, kDiscY), untouched) << "the click was kept for later";

  form->Click(kDiscX, kDiscY);
  EXPECT_TRUE(WaitUntil([&] { return form->Pixel(kDiscX, kDiscY) == clRed; }, 2s)) << "the form takes no clicks";

  // Escape closes the box too.
  form->Click(kButtonX, kButtonY);
  ASSERT_TRUE(WaitUntil(boxShown, 5s)) << "no second error box";
  Shell("xdotool key Escape");
  EXPECT_TRUE(WaitUntil([] { return !boxShown(); }, 5s)) << "Escape did not close the box";
}

}  // namespace
