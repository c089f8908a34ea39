// How long the solver takes on a netlist of 10, 100 and 1,000 wires: a ladder of lamps between
// two rails, each rung a closed on/off switch and a lamp, the rails fed by the cell.
#include <benchmark/benchmark.h>

#include <vector>

#include "circuit/netlist/NodalAnalysis.h"

namespace {

struct Ladder {
  std::vector<Part> parts;
  std::vector<Wire> wires;

  // About wires wires: five a rung (two along the rails, one to the switch, one between switch and
  // lamp, one from the lamp).
  explicit Ladder(int wantedWires) {
    parts.push_back({PartKind::Cell, {0, 0}});
    const int rungs = std::max(1, wantedWires / 5);
    Terminal top{0, 0}, bottom{0, 1};
    for (int r = 0; r < rungs; ++r) {
      const int junctionTop = static_cast<int>(parts.size());
      parts.push_back({PartKind::Junction, {10 * r, 0}});
      parts.push_back({PartKind::Junction, {10 * r, 100}});
      parts.push_back({PartKind::OnOffSwitch, {10 * r, 40}, Lever::Left});
      parts.push_back({PartKind::Lamp, {10 * r, 70}});
      wires.push_back({top, {junctionTop, 0}});
      wires.push_back({bottom, {junctionTop + 1, 0}});
      wires.push_back({{junctionTop, 0}, {junctionTop + 2, 0}});
      wires.push_back({{junctionTop + 2, 1}, {junctionTop + 3, 0}});
      wires.push_back({{junctionTop + 3, 1}, {junctionTop + 1, 0}});
      top = {junctionTop, 0};
      bottom = {junctionTop + 1, 0};
    }
  }
  Netlist netlist() const { return {parts, wires}; }
};

void SolveLadder(benchmark::State& state) {
  const Ladder ladder(static_cast<int>(state.range(0)));
  const Positions closed{.left = 1};
  for (auto _ : state) benchmark::DoNotOptimize(Solve(ladder.netlist(), closed));
  state.counters["wires"] = static_cast<double>(ladder.wires.size());
  state.SetComplexityN(static_cast<benchmark::IterationCount>(ladder.wires.size()));
}
BENCHMARK(SolveLadder)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
