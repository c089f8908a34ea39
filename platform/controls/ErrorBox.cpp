/*
 * Lays the box out from the measured message outwards to the window size. The button and Escape
 * both end in Close(), which clears the showing state that the application's modal loop waits on.
 */
#include "platform/controls/ErrorBox.h"

#include <algorithm>

TErrorBox::TErrorBox(TFormOwner* owner, TForm* over, const std::string& title, const std::string& message)
    : TForm(owner) {
  PopupParent = over;
  Zooms = false;
  if (over != nullptr) {
    Font = over->Font;
    Color = over->Color;
  }
  SetCaption(title);
  Message = CreateControl<TLabel>();
  Message->SetBounds(Margin, Margin, 0, 0);
  Message->SetCaption(message);
  // A short message stands in the middle, as the button does.
  Message->Left = std::max(Margin, (MinClientWidth - Message->Width) / 2);
  const int clientWidth = std::max(Message->Width + 2 * Margin, MinClientWidth);
  Ok = CreateControl<TButton>();
  Ok->Caption = "OK";
  Ok->SetBounds((clientWidth - ButtonWidth) / 2, Message->Top + Message->Height + Margin, ButtonWidth, ButtonHeight);
  Ok->OnClick = TNotifyEvent(this, &TErrorBox::OkClick);
  const int clientHeight = Ok->Top + ButtonHeight + Margin;
  // Width and Height are outer sizes, from which the form subtracts frame and caption again.
  Width = clientWidth + 2 * FrameWidth;
  Height = clientHeight + 2 * FrameWidth + CaptionHeight;
  OnKeyDown = TKeyEvent(this, &TErrorBox::FormKeyDown);
}

void TErrorBox::OkClick(TObject*) { Close(); }

void TErrorBox::FormKeyDown(TObject*, TKeyPress& key) {
  if (key.key != Key::Escape) return;
  key.handled = true;
  Close();
}
