#include "window/WindowPicture.h"

#include "circuit/SwitchPositions.h"
#include "platform/backend/offscreen/OffscreenBackend.h"
#include "window/Form1.h"

PictureOfWindow PictureOf(TForm1& form) {
  const TRect area = form.PictureArea();
  return {area.Width(), area.Height(), [&form](Painter& painter, int left, int right) {
            const int shownLeft = Stellung_l, shownRight = Stellung_r;
            Stellung_l = left;
            Stellung_r = right;
            form.PaintTo(painter, form.PictureArea());
            Stellung_l = shownLeft;
            Stellung_r = shownRight;
          }};
}

WindowPicture::WindowPicture() : application_(std::make_unique<TApplication>(std::make_unique<OffscreenBackend>())) {
  application_->CreateForm(Form1);
}

WindowPicture::~WindowPicture() = default;

PictureOfWindow WindowPicture::picture() const { return PictureOf(*Form1); }
