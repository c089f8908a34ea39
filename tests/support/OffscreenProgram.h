#pragma once

#include <memory>

#include "platform/Application.h"
#include "platform/OffscreenBackend.h"
#include "window/Form1.h"

// The whole program started off-screen as the message loop would start it: the main window
// created, shown and focused, and the events that showing caused delivered.
struct OffscreenProgram {
  OffscreenBackend* backend = new OffscreenBackend;
  TApplication app{std::unique_ptr<Backend>(backend)};
  TForm1* form = nullptr;

  OffscreenProgram() {
    app.CreateForm(form);
    form->Show();
    form->FocusFirstControl();
    app.ProcessMessages();
  }
};
