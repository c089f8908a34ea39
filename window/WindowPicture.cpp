/*
 * Sets up a main window on an offscreen backend and hands out its picture as a size, a circuit and
 * a drawing function that borrows the form.
 */
#include "window/WindowPicture.h"

#include "model/Model.h"
#include "platform/backend/offscreen/OffscreenBackend.h"
#include "window/Form1.h"

PictureOfWindow PictureOf(TForm1& form) {
  const TRect area = form.PictureArea();
  // Width, height and circuit are read once here, while each drawing asks the form for its area
  // again; the form is captured by reference and must outlive the result.
  return {area.Width(), area.Height(), &form.ShownCircuit(),
          [&form](Painter& painter, const Positions& positions, bool withCurrent) {
            // Holds only for the paint below; the nullopt afterwards ends it.
            form.DrawForFile(TForm1::ForFile{positions, withCurrent});
            form.PaintTo(painter, form.PictureArea());
            form.DrawForFile(std::nullopt);
          }};
}

WindowPicture::WindowPicture(const Circuit& circuit, ShownViews views)
    : application_(std::make_unique<TApplication>(std::make_unique<OffscreenBackend>())) {
  // Must come first, as the next lines use Form1.
  application_->CreateForm(Form1);
  Form1->ShowCircuit(circuit);
  Form1->ShowClearView(views.clearView);
  TheModel().ShowVoltage(views.voltage);
}

WindowPicture::WindowPicture(const Board& board)
    : application_(std::make_unique<TApplication>(std::make_unique<OffscreenBackend>())) {
  application_->CreateForm(Form1);
  TheModel().StartWiring(board);
}

WindowPicture::~WindowPicture() = default;

PictureOfWindow WindowPicture::picture() const { return PictureOf(*Form1); }
