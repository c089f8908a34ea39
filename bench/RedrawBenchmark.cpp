// How long one full redraw of the schematic takes, and a whole click from event to screen.
#include <benchmark/benchmark.h>

#include "support/CircuitProbes.h"
#include "support/OffscreenProgram.h"

namespace {

void FullRedraw(benchmark::State& state) {
  OffscreenProgram program;
  for (auto _ : state) program.form->FormPaint(nullptr);
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

void ClickToScreen(benchmark::State& state) {
  OffscreenProgram program;
  for (auto _ : state) {
    const TPoint at = probe::kLeftSwitch;
    program.backend->post({.type = Event::MouseDown, .x = at.X, .y = at.Y});
    program.backend->post({.type = Event::MouseUp, .x = at.X, .y = at.Y});
    program.app.ProcessMessages();
  }
}
BENCHMARK(ClickToScreen)->Unit(benchmark::kMicrosecond);

void WindowRepaint(benchmark::State& state) {
  OffscreenProgram program;
  for (auto _ : state) {
    program.backend->window()->expose();
    program.app.ProcessMessages();
  }
}
BENCHMARK(WindowRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
