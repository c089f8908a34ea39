/*
 * Judges a pupil's wiring and words the result. The check runs from the cheapest fault to the
 * subtlest: a bare terminal, then a short circuit in some setting, then a setting in which the
 * lamp breaks the task's rule, and the first fault found ends it. The rule picked for the task
 * steers the test as well as the words for the goal and for success. The board is solved afresh
 * for each setting looked at, and nothing is kept between checks.
 */
#include "circuit/board/BoardCheck.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "circuit/LessonTexts.h"
#include "circuit/netlist/NodalAnalysis.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace {

enum class Rule { EveryFlipSwitches, AllClosed, AnyClosed };

// Tasks are told apart by address, not by content: a copy of the series or parallel circuit would
// be checked by the rule for every flip. The board must therefore point at the shared circuit
// itself.
Rule ruleOf(const Circuit& task) {
  if (&task == &Reihenschaltung()) return Rule::AllClosed;
  if (&task == &Parallelschaltung()) return Rule::AnyClosed;
  return Rule::EveryFlipSwitches;
}

std::string rightWords(const Circuit& task) {
  switch (ruleOf(task)) {
    case Rule::AllClosed: return tr("Richtig! Die Lampe leuchtet nur, wenn beide Schalter geschlossen sind.");
    case Rule::AnyClosed: return tr("Richtig! Die Lampe leuchtet, sobald einer der Schalter geschlossen ist.");
    case Rule::EveryFlipSwitches: break;
  }
  switch (task.levers().size()) {
    case 1: return tr("Richtig! Der Schalter schaltet die Lampe ein und aus.");
    case 2: return tr("Richtig! Jeder der beiden Schalter schaltet die Lampe ein und aus, wie der andere auch steht.");
    default: return tr("Richtig! Jeder Schalter schaltet die Lampe ein und aus, wie die anderen auch stehen.");
  }
}

std::string goalWords(const Circuit& task) {
  switch (ruleOf(task)) {
    case Rule::AllClosed: return tr("Die Lampe soll nur leuchten, wenn beide Schalter geschlossen sind.");
    case Rule::AnyClosed: return tr("Die Lampe soll leuchten, sobald einer der Schalter geschlossen ist.");
    case Rule::EveryFlipSwitches: break;
  }
  switch (task.levers().size()) {
    case 1: return tr("Der Schalter soll die Lampe ein- und ausschalten.");
    case 2: return tr("Jeder der beiden Schalter soll die Lampe ein- und ausschalten, wie der andere auch steht.");
    default: return tr("Jeder Schalter soll die Lampe ein- und ausschalten, wie die anderen auch stehen.");
  }
}

// As in a house, where N runs straight to the lamp and only L is switched: one of each lamp's
// terminals is wired straight to the cell's − plate, by wires alone.
bool switchedInPlus(const Board& board) {
  const std::vector<Terminal> terminals = board.terminals();
  // A terminal's number is its place in the list, which also indexes root. A wire that ended at a
  // junction would not be found there and would get the list's size, one past the end of root, so
  // the board's wires must end at the parts' own terminals.
  const auto number = [&](Terminal t) {
    return static_cast<int>(std::find(terminals.begin(), terminals.end(), t) - terminals.begin());
  };
  std::vector<int> root(terminals.size());
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](int i) {
    while (root[static_cast<size_t>(i)] != i) i = root[static_cast<size_t>(i)];
    return i;
  };
  // Each wire merges the groups of its two ends, so afterwards two terminals share a root exactly
  // when wires alone lead from one to the other. Switches do not merge their terminals, whatever
  // their setting; otherwise a lamp behind a closed switch would count as wired straight to the
  // plate.
  for (const Wire& w : board.wires) root[static_cast<size_t>(find(number(w.from)))] = find(number(w.to));
  const auto joined = [&](Terminal a, Terminal b) { return find(number(a)) == find(number(b)); };
  const auto& parts = board.task->netlist.parts;
  for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
    if (parts[static_cast<size_t>(p)].kind != PartKind::Cell) continue;
    // Terminal 0 of the cell is its − plate. Either end of the lamp will do, as a lamp may be
    // wired in both ways round, but one lamp with neither end there is enough to fail.
    for (int q = 0; q < static_cast<int>(parts.size()); ++q)
      if (parts[static_cast<size_t>(q)].kind == PartKind::Lamp && !joined({q, 0}, {p, 0}) && !joined({q, 1}, {p, 0}))
        return false;
  }
  return true;
}

class Checker {
 public:
  explicit Checker(const Board& board) : board_(board), task_(*board.task) {}

  BoardVerdict verdict() const {
    const std::vector<Terminal> open = board_.unwired();
    // Only the first bare terminal is named, so the pupil mends them one at a time. No setting
    // goes with it, because the wire is lacking in all of them.
    if (!open.empty())
      return {.words = trf("%1 ist mit nichts verbunden.", {TerminalName(task_, open.front())}), .failedIn = {}};
    const std::vector<Positions> settings = task_.allPositions();
    // All settings are searched for a short circuit before the rule is tried in any of them. A
    // short in the last setting is thus reported ahead of a lamp that misbehaves in the first, and
    // the rule is tested only on boards that passed this.
    for (const Positions& setting : settings)
      if (Solve(board_.netlist(), setting).shortCircuit)
        return {.words = trf("Bei %1 fließt der Strom an der Lampe vorbei: Kurzschluss.", {phrase(setting)}),
                .failedIn = setting};
    const Rule rule = ruleOf(task_);
    for (const Positions& setting : settings)
      if (std::optional<BoardVerdict> failed = failing(rule, setting)) return *failed;
    std::string words = rightWords(task_);
    // Appended piece by piece: g++ 12's optimiser takes " " + a temporary for an overlap.
    if (!switchedInPlus(board_)) {
      words += ' ';
      words += tr("Im Haus gehört der Schalter aber in den Außenleiter L, hier an Plus.");
    }
    // A switch in the minus lead still counts as right: the sentence about the house is only added
    // to the praise.
    return {.right = true, .words = words, .failedIn = {}};
  }

 private:
  std::string phrase(const Positions& setting) const { return lesson::SettingPhrase(task_, setting); }
  // "Steht S1 oben und S2 unten", but "Ist S1 geschlossen": an on/off switch is, it does not
  // stand.
  std::string when(const Positions& setting) const {
    const std::vector<Lever> levers = task_.levers();
    // One switch of another kind among them is enough for the wording with "Steht".
    const bool onOff = std::all_of(levers.begin(), levers.end(),
                                   [&](Lever lever) { return task_.switchOn(lever)->kind == PartKind::OnOffSwitch; });
    return onOff ? trf("Ist %1", {phrase(setting)}) : trf("Steht %1", {phrase(setting)});
  }

  bool lit(const Positions& setting) const {
    const Solution solution = Solve(board_.netlist(), setting);
    // With several lamps, one that lights is enough for the setting to count as lit.
    for (size_t part = 0; part < task_.netlist.parts.size(); ++part)
      if (task_.netlist.parts[part].kind == PartKind::Lamp && solution.lights(static_cast<int>(part))) return true;
    return false;
  }

  std::optional<BoardVerdict> failing(Rule rule, const Positions& setting) const {
    const bool isLit = lit(setting);
    if (rule == Rule::EveryFlipSwitches) {
      // Every lever is flipped alone from this setting, and the lamp must change each time. Say
      // both levers are at 0 and the lamp is lit: if it is still lit with the first at 1 and the
      // second at 0, that first lever cannot switch it off, and the words name it. Positions are 0
      // or 1, so 1 minus the position is the other one.
      for (const Lever lever : task_.levers()) {
        Positions flipped = setting;
        At(flipped, lever) = 1 - At(flipped, lever);
        if (lit(flipped) != isLit) continue;
        const std::string words =
            isLit ? trf("%1, leuchtet die Lampe: von %2 aus lässt sie sich dann nicht ausschalten.",
                        {when(setting), lesson::Heading(task_, lever)})
                  : trf("%1, bleibt die Lampe dunkel: von %2 aus lässt sie sich dann nicht einschalten.",
                        {when(setting), lesson::Heading(task_, lever)});
        // The setting reported is the one before the flip, which is also the one the sentence
        // describes.
        return BoardVerdict{.words = words, .failedIn = setting};
      }
      return std::nullopt;
    }
    // Position 1 is closed. With levers at 1 and 0, all ends false and any true: the series lamp
    // must be dark there and the parallel one lit. A lamp that disagrees fails in either
    // direction, lit or dark, with words of its own.
    bool all = true, any = false;
    for (const Lever lever : task_.levers()) {
      all = all && At(setting, lever) == 1;
      any = any || At(setting, lever) == 1;
    }
    const bool shouldLight = rule == Rule::AllClosed ? all : any;
    if (isLit == shouldLight) return std::nullopt;
    std::string words;
    if (rule == Rule::AllClosed)
      words = isLit ? trf("%1, leuchtet die Lampe: in Reihe darf sie nur leuchten, wenn beide Schalter "
                          "geschlossen sind.",
                          {when(setting)})
                    : trf("%1, bleibt die Lampe dunkel: in Reihe muss sie leuchten, wenn beide Schalter "
                          "geschlossen sind.",
                          {when(setting)});
    else
      words = isLit ? trf("%1, leuchtet die Lampe: parallel darf sie nur leuchten, wenn einer der Schalter "
                          "geschlossen ist.",
                          {when(setting)})
                    : trf("%1, bleibt die Lampe dunkel: parallel muss sie leuchten, sobald einer der "
                          "Schalter geschlossen ist.",
                          {when(setting)});
    return BoardVerdict{.words = words, .failedIn = setting};
  }

  // Both are references, so a checker must not outlive the board or its task; CheckBoard uses it
  // up within one expression.
  const Board& board_;
  const Circuit& task_;
};

}  // namespace

BoardVerdict CheckBoard(const Board& board) { return Checker(board).verdict(); }

std::string WiringGoal(const Circuit& task) {
  return goalWords(task) + " " +
         tr("Jeder Anschluss braucht eine Leitung, und in keiner Stellung darf ein Kurzschluss entstehen.");
}
