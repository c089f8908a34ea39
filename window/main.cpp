#include <cstdio>
#include <memory>

#include "platform/Application.h"
#include "platform/SdlBackend.h"
#include "window/Form1.h"
#include "window/MainIcon.h"

int main() {
  std::unique_ptr<SdlBackend> backend;
  try {
    backend = SdlBackend::Open();
  } catch (const DisplayUnavailable& error) {
    std::fprintf(stderr, "wechselschalter: %s\n", error.what());
    return 1;
  }
  TApplication application(std::move(backend));
  Application->Icon = MainIcon();
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
