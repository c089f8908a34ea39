#pragma once

#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"

// The error box that the application makes of its own controls where the window system has
// none: the message above an "OK" button, in the font and at the scale of the form it belongs
// to, centred over that form (if any). The button, Escape and the window's close button all close it.
class TErrorBox : public TForm {
 public:
  static constexpr int Margin = 12;
  static constexpr int ButtonWidth = 75;
  static constexpr int ButtonHeight = 25;
  // Wide enough for a title bar that shows the title beside the window manager's buttons.
  static constexpr int MinClientWidth = 240;

  TErrorBox(TFormOwner* owner, TForm* over, const std::string& title, const std::string& message);

  TLabel* Message = nullptr;
  TButton* Ok = nullptr;

 private:
  void OkClick(TObject* sender);
  void FormKeyDown(TObject* sender, TKeyPress& key);
};
