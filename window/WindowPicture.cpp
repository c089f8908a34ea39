#include "window/WindowPicture.h"

#include "circuit/SwitchPositions.h"
#include "platform/backend/offscreen/OffscreenBackend.h"
#include "window/Form1.h"

WindowPicture::WindowPicture() : application_(std::make_unique<TApplication>(std::make_unique<OffscreenBackend>())) {
  application_->CreateForm(Form1);
}

WindowPicture::~WindowPicture() = default;

int WindowPicture::width() const { return Form1->PictureArea().Width(); }

int WindowPicture::height() const { return Form1->PictureArea().Height(); }

void WindowPicture::draw(Painter& painter, int left, int right) {
  Stellung_l = left;
  Stellung_r = right;
  Form1->PaintTo(painter, Form1->PictureArea());
}
