// A form of the layer on the real window system whose button fails, for the error box that the
// layer makes of its own controls. Each click on the left paint box draws a disc on it at once,
// red and yellow in turn; clicks that the box keeps from the form draw nothing.
#include <stdexcept>

#include "platform/backend/NativeBackend.h"
#include "platform/controls/Application.h"
#include "support/SampleForm.h"

namespace {

class FailingForm : public SampleForm {
 public:
  explicit FailingForm(TFormOwner* owner) : SampleForm(owner) {
    SetBounds(100, 100, 800, 520);
    Button->OnClick = TNotifyEvent(this, &FailingForm::ButtonClick);
    Left_->OnClick = TNotifyEvent(this, &FailingForm::LeftClick);
  }

 private:
  void ButtonClick(TObject*) { throw std::runtime_error("Der Knopf schlug fehl."); }

  void LeftClick(TObject*) {
    TCanvas& canvas = *Left_->Canvas();
    canvas.Brush.Color = (clicks_++ % 2 == 0) ? clRed : clYellow;
    canvas.Ellipse(0, 0, Left_->Width, Left_->Height);
  }

  int clicks_ = 0;
};

}  // namespace

int main() {
  TApplication application(OpenNativeBackend(nullptr, nullptr));
  application.Title = "Fehler";
  FailingForm* form = nullptr;
  application.CreateForm(form);
  application.Run();
  return 0;
}
