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
#include "model/WiringBoard.h"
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

// The ways of a board's wires, laid anew on every change: the three-place task as it is wired,
// and the largest board it allows, every terminal joined to every other (91 wires).
void LayTheThreePlaceTasksWires(benchmark::State& state) {
  const Board board = SolvedBoard(Kreuzschaltung());
  for (auto _ : state) benchmark::DoNotOptimize(WiringBoard(board).netlist());
}
BENCHMARK(LayTheThreePlaceTasksWires)->Unit(benchmark::kMillisecond);

void LayEveryWireTheThreePlaceTaskAllows(benchmark::State& state) {
  Board board = EmptyBoard(Kreuzschaltung());
  const std::vector<Terminal> terminals = board.terminals();
  for (size_t a = 0; a < terminals.size(); ++a)
    for (size_t b = a + 1; b < terminals.size(); ++b) board.wires.push_back({terminals[a], terminals[b]});
  state.counters["wires"] = static_cast<double>(board.wires.size());
  for (auto _ : state) benchmark::DoNotOptimize(WiringBoard(board).netlist());
}
BENCHMARK(LayEveryWireTheThreePlaceTaskAllows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
