// The wiring board: a wire dragged across the board, from the pointer's event to the presented
// pixels, off-screen on a whiteboard's 1900 x 1080 device pixels at scale 2.5, as the median and
// the worst of 200 moves (aim: within 4 ms); and "Prüfen" on the three-place task and on a board
// of 200 wires (aim: below 10 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "circuit/board/Board.h"
#include "circuit/board/BoardCheck.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "support/OffscreenProgram.h"

namespace {

void DragAWire(benchmark::State& state) {
  auto* backend = new OffscreenBackend;
  backend->screenWidth = 1900;
  backend->screenHeight = 1080;
  TApplication app{std::unique_ptr<Backend>(backend)};
  app.Scale = {2.5, true};
  TForm1* form = StartProgram(app);
  TheModel().StartWiring(EmptyBoard(TwoWayCircuit()));
  app.ProcessMessages();
  const Terminal from = *TerminalNamed(TwoWayCircuit(), "S1.1");
  const TPoint start = form->WindowPoint(TerminalPoint(TwoWayCircuit().netlist.parts[from.part], from.index));
  backend->post({.type = Event::MouseDown, .x = start.X, .y = start.Y, .button = mbLeft});
  app.ProcessMessages();
  std::vector<double> times;
  int step = 0;
  for (auto _ : state) {
    // Across the board and back, as a hand draws.
    const TPoint to = form->WindowPoint({150 + (step * 7) % 300, 310 - (step * 3) % 200});
    ++step;
    const auto begun = std::chrono::steady_clock::now();
    backend->post({.type = Event::MouseMove, .x = to.X, .y = to.Y});
    app.ProcessMessages();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    state.SetIterationTime(took.count());
    times.push_back(took.count() * 1000);
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
}
BENCHMARK(DragAWire)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void CheckTheThreePlaceTask(benchmark::State& state) {
  const Board board = SolvedBoard(Kreuzschaltung());
  for (auto _ : state) benchmark::DoNotOptimize(CheckBoard(board));
}
BENCHMARK(CheckTheThreePlaceTask)->Unit(benchmark::kMillisecond);

// The three-place task wired right with each of its wires laid many times over, 200 in all: a
// board that the check must solve in each of its eight settings, as it stops at the first that
// fails.
void CheckABoardOf200Wires(benchmark::State& state) {
  const Board solved = SolvedBoard(Kreuzschaltung());
  Board board = solved;
  while (board.wires.size() < 200) board.wires.push_back(solved.wires[board.wires.size() % solved.wires.size()]);
  if (!CheckBoard(board).right) state.SkipWithError("the tangle is not right");
  for (auto _ : state) benchmark::DoNotOptimize(CheckBoard(board));
}
BENCHMARK(CheckABoardOf200Wires)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
