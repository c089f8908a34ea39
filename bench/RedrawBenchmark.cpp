// How long one full redraw of the schematic takes, and a whole click from event to screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Application.h"
#include "platform/OffscreenBackend.h"
#include "window/Form1.h"

namespace {

struct Program {
  OffscreenBackend* backend = new OffscreenBackend;
  TApplication app{std::unique_ptr<Backend>(backend)};
  TForm1* form = nullptr;

  Program() {
    app.CreateForm(form);
    form->Show();
    app.ProcessMessages();
  }
};

void FullRedraw(benchmark::State& state) {
  Program program;
  for (auto _ : state) program.form->FormPaint(nullptr);
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

void ClickToScreen(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    program.backend->post({.type = Event::MouseDown, .x = 130, .y = 330});
    program.backend->post({.type = Event::MouseUp, .x = 130, .y = 330});
    program.app.ProcessMessages();
  }
}
BENCHMARK(ClickToScreen)->Unit(benchmark::kMicrosecond);

void WindowRepaint(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    program.backend->window()->expose();
    program.app.ProcessMessages();
  }
}
BENCHMARK(WindowRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
