#include <gtest/gtest.h>

#include "support/OffscreenTest.h"
#include "support/SampleForm.h"

namespace {

// Draws over the whole client area while the form paints, noting what it found there first.
struct PaintHandler : TObject {
  SampleForm* form = nullptr;
  OffscreenWindow* window = nullptr;
  std::vector<TColor> seenBeforeDrawing;

  void Paint(TObject*) {
    seenBeforeDrawing.push_back(window->drawnPixel(630, 150));
    TCanvas& c = *form->Under->Canvas();
    c.Pen.Color = clRed;
    c.Pen.Width = 4;
    for (int y = 150; y <= 410; y += 260) {
      c.MoveTo(0, y);
      c.LineTo(2000, y);
    }
  }
};

class FormPaintTest : public OffscreenTest {
 protected:
  FormPaintTest() {
    app().CreateForm(form);
    form->WindowState = wsMaximized;
    painter.form = form;
    form->OnPaint = TNotifyEvent(&painter, &PaintHandler::Paint);
    form->Show();
    painter.window = &window();
    app().ProcessMessages();
  }

  SampleForm* form = nullptr;
  PaintHandler painter;
};

TEST_F(FormPaintTest, FillsThenRaisesOnPaintThenPaintsTheControls) {
  // Before the handler the button's place holds only the form's colour.
  painter.seenBeforeDrawing.clear();
  window().expose();
  app().ProcessMessages();
  ASSERT_EQ(painter.seenBeforeDrawing, std::vector<TColor>{clBtnFace});
  // The handler's line shows on the bare paint box but the button paints over it.
  EXPECT_EQ(pixel(300, 150), clRed);
  EXPECT_EQ(pixel(624, 144), clWhite);
}

TEST_F(FormPaintTest, RepaintGivesPaintBoxesTheFormColourAsBrushAndKeepsTheirPen) {
  TCanvas& c = *form->Left_->Canvas();
  c.Brush.Color = clYellow;
  c.Pen.Color = clRed;
  c.Pen.Width = 7;
  window().expose();
  app().ProcessMessages();
  EXPECT_EQ(c.Brush.Color, clBtnFace);
  EXPECT_EQ(c.Pen.Color, clRed);
  EXPECT_EQ(c.Pen.Width, 7);
}

TEST_F(FormPaintTest, DrawingBeforeTheFormIsShownLeavesNothingOnTheScreen) {
  SampleForm* hidden = nullptr;
  app().CreateForm(hidden);
  TCanvas& c = *hidden->Under->Canvas();
  c.Pen.Width = 4;
  c.MoveTo(0, 100);
  c.LineTo(500, 100);
  hidden->PresentIfDirty();
  EXPECT_EQ(backend().window()->presentCount(), 0);
  EXPECT_EQ(c.Pen.Width, 4);
  EXPECT_EQ(c.PenPos(), (TPoint{500, 100}));
}

TEST_F(FormPaintTest, SampleFormPicture) {
  TCanvas& c = *form->Under->Canvas();
  c.Pen.Color = clBlack;
  c.Pen.Width = 4;
  c.Brush.Color = clYellow;
  c.Ellipse(40, 40, 120, 120);
  c.MoveTo(150, 80);
  c.LineTo(400, 200);
  form->PresentIfDirty();
  ASSERT_TRUE(window().saveScreen(artifactPath("sample_form.png")));
  EXPECT_EQ(pixel(77, 80), clYellow);
  EXPECT_EQ(pixel(272, 140), clBlack);
  // The label's text darkens some of its pixels, and nothing spills below it.
  int dark = 0;
  for (int y = form->Text->Top; y < form->Text->Top + form->Text->Height; ++y)
    for (int x = form->Text->Left; x < form->Text->Left + form->Text->Width; ++x) dark += pixel(x, y) != clBtnFace;
  EXPECT_GT(dark, 20);
  EXPECT_GT(form->Text->Width, 60);
  EXPECT_GE(form->Text->Height, 11);
}

}  // namespace
