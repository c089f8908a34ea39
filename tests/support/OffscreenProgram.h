#pragma once

#include <memory>

#include "platform/backend/offscreen/OffscreenBackend.h"
#include "platform/controls/Application.h"
#include "window/Form1.h"

// Starts the program off-screen as the message loop would start it: the main window created,
// shown and focused, and the events that showing caused delivered.
inline TForm1* StartProgram(TApplication& app) {
  TForm1* form = nullptr;
  app.CreateForm(form);
  form->Show();
  form->FocusFirstControl();
  app.ProcessMessages();
  return form;
}

// The started program with the off-screen window system it runs on, where no test fixture
// holds them: the fuzz test's runs and the benchmarks.
struct OffscreenProgram {
  OffscreenBackend* backend = new OffscreenBackend;
  TApplication app{std::unique_ptr<Backend>(backend)};
  TForm1* form = StartProgram(app);
};
