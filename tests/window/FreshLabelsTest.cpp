// Every label shows its text at once whenever it changes: after each change of mode, each label
// of the window on the screen is, pixel for pixel, the label drawn alone with its caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paint/PixelBufferPainter.h"
#include "support/ProgramTest.h"

namespace {

// Compares two renderings of the same label, the one on the screen and one painted afresh, so a
// label left with its old picture shows up as differing pixels.
class FreshLabels : public ProgramTest {
 protected:
  // Settling after the release lets the window handle the key before the caller reads any pixels.
  void letter(char c) {
    post({.type = Event::KeyDown, .key = Key::Letter, .letter = c});
    postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = c});
  }

  std::vector<std::pair<std::string, TLabel*>> labels() {
    std::vector<std::pair<std::string, TLabel*>> all{{"instruction", form->Anweisung},
                                                     {"question", form->Question},
                                                     {"score", form->ScoreLine},
                                                     {"tester", form->TesterReading}};
    for (int i = 0; i < TForm1::kLessonLines; ++i) all.push_back({"lesson " + std::to_string(i), form->Lesson[i]});
    for (int i = 0; i < TForm1::kResultLines; ++i) all.push_back({"result " + std::to_string(i), form->Result[i]});
    return all;
  }

  // The pixels of the label on the screen that differ from the label painted alone.
  int stalePixels(TLabel& label) {
    // The buffer is exactly the label's size at scale 1, so its pixel (0, 0) is the label's top
    // left corner.
    PixelBufferPainter alone(label.Width, label.Height, 1);
    alone.setViewport({0, 0}, {0, 0, label.Width, label.Height});
    label.Paint(alone);
    const TPoint at = form->WindowPoint({label.Left, label.Top});
    int stale = 0;
    for (int y = 0; y < label.Height; ++y)
      for (int x = 0; x < label.Width; ++x) {
        const std::uint32_t rgb = alone.pixels().row(y)[x];
        // The buffer and TColor hold red and blue in opposite order, so the outer bytes swap and
        // green stays: 0xFFCC00 becomes 0x00CCFF.
        const TColor drawn = static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
        stale += pixel(at.X + x, at.Y + y) != drawn;
      }
    return stale;
  }
};

TEST_F(FreshLabels, EveryLabelShowsItsTextAtOnceAfterEveryChangeOfMode) {
  // One label pixel is compared with one screen pixel, which holds only at scale 1.
  ASSERT_EQ(form->Scale(), 1);
  // The order matters, as each key acts on the state the earlier ones left: the first "p" turns
  // the prediction on, the next turns it off.
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"p", "prediction on"},        {"j", "an answer"},           {"w", "the next round"},
      {"a", "the other task"},       {"a", "the task again"},      {"p", "prediction off"},
      {"3", "another circuit"},      {"p", "prediction there"},    {"5", "a circuit while predicting"},
      {"p", "prediction off there"}, {"2", "the two-way circuit"}, {"s", "the tester"},
      {"s", "the tester off"},       {"t", "the truth table"},     {"d", "the clear view"}};
  for (const auto& [key, what] : steps) {
    letter(key[0]);
    for (const auto& [name, label] : labels()) {
      // A hidden label has no pixels of its own on the screen to compare.
      if (!label->Visible) continue;
      EXPECT_EQ(stalePixels(*label), 0) << "the " << name << " line after " << what << ": \"" << label->Caption()
                                        << "\"";
    }
  }
}

}  // namespace
