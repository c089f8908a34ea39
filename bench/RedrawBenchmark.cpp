// How long one full redraw of the schematic takes, a whole click from event to the presented
// pixels, and a window repaint, off-screen. The window is maximized on a whiteboard's 1900 x 1080
// device pixels at the scale the benchmark's argument gives in hundredths (250 is 2.5).
#include <benchmark/benchmark.h>

#include <memory>

#include "support/CircuitProbes.h"
#include "support/OffscreenProgram.h"

namespace {

// Written against the layer's plain fields only, so that bench/scale_figures.sh can build it
// against an earlier version of the program too.
struct ProgramAtScale {
  explicit ProgramAtScale(const benchmark::State& state) {
    backend->screenWidth = 1900;
    backend->screenHeight = 1080;
    ScaleRequest request;
    request.scale = state.range(0) / 100.0;
    request.explicitly = true;
    app.Scale = request;
    form = StartProgram(app);
  }
  OffscreenBackend* backend = new OffscreenBackend;
  TApplication app{std::unique_ptr<Backend>(backend)};
  TForm1* form = nullptr;
};

void FullRedraw(benchmark::State& state) {
  ProgramAtScale program(state);
  for (auto _ : state) program.form->FormPaint(nullptr);
}
BENCHMARK(FullRedraw)->Arg(100)->Arg(200)->Arg(250)->Arg(300)->Unit(benchmark::kMicrosecond);

void ClickToScreen(benchmark::State& state) {
  ProgramAtScale program(state);
  for (auto _ : state) {
    const TPoint at = probe::kLeftSwitch;
    program.backend->post({.type = Event::MouseDown, .x = at.X, .y = at.Y});
    program.backend->post({.type = Event::MouseUp, .x = at.X, .y = at.Y});
    program.app.ProcessMessages();
  }
}
BENCHMARK(ClickToScreen)->Arg(100)->Arg(200)->Arg(250)->Arg(300)->Unit(benchmark::kMicrosecond);

void WindowRepaint(benchmark::State& state) {
  ProgramAtScale program(state);
  for (auto _ : state) {
    program.backend->window()->expose();
    program.app.ProcessMessages();
  }
}
BENCHMARK(WindowRepaint)->Arg(100)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
