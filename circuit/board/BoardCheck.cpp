#include "circuit/board/BoardCheck.h"

#include <vector>

#include "circuit/LessonTexts.h"
#include "circuit/netlist/NodalAnalysis.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace {

enum class Rule { EveryFlipSwitches, AllClosed, AnyClosed };

Rule ruleOf(const Circuit& task) {
  if (&task == &Reihenschaltung()) return Rule::AllClosed;
  if (&task == &Parallelschaltung()) return Rule::AnyClosed;
  return Rule::EveryFlipSwitches;
}

std::string rightWords(Rule rule) {
  switch (rule) {
    case Rule::AllClosed: return tr("Richtig! Die Lampe leuchtet nur, wenn beide Schalter geschlossen sind.");
    case Rule::AnyClosed: return tr("Richtig! Die Lampe leuchtet, sobald einer der Schalter geschlossen ist.");
    case Rule::EveryFlipSwitches: break;
  }
  return tr("Richtig! Jeder Schalter schaltet die Lampe um, wie die anderen auch stehen.");
}

std::string goalWords(const Circuit& task) {
  switch (ruleOf(task)) {
    case Rule::AllClosed: return tr("Die Lampe soll nur leuchten, wenn beide Schalter geschlossen sind.");
    case Rule::AnyClosed: return tr("Die Lampe soll leuchten, sobald einer der Schalter geschlossen ist.");
    case Rule::EveryFlipSwitches: break;
  }
  if (task.levers().size() == 1) return tr("Der Schalter soll die Lampe ein- und ausschalten.");
  return tr("Jeder Schalter soll die Lampe umschalten, wie die anderen auch stehen.");
}

class Checker {
 public:
  explicit Checker(const Board& board) : board_(board), task_(*board.task) {}

  BoardVerdict verdict() const {
    const std::vector<Terminal> open = board_.unwired();
    if (!open.empty())
      return {.words = trf("%1 ist mit nichts verbunden.", {TerminalName(task_, open.front())}), .failedIn = {}};
    const std::vector<Positions> settings = task_.allPositions();
    for (const Positions& setting : settings)
      if (Solve(board_.netlist(), setting).shortCircuit)
        return {.words = trf("Bei %1 fließt der Strom an der Lampe vorbei: Kurzschluss.", {phrase(setting)}),
                .failedIn = setting};
    const Rule rule = ruleOf(task_);
    for (const Positions& setting : settings)
      if (std::optional<BoardVerdict> failed = failing(rule, setting)) return *failed;
    return {.right = true, .words = rightWords(rule), .failedIn = {}};
  }

 private:
  std::string phrase(const Positions& setting) const { return lesson::SettingPhrase(task_, setting); }

  bool lit(const Positions& setting) const {
    const Solution solution = Solve(board_.netlist(), setting);
    for (size_t part = 0; part < task_.netlist.parts.size(); ++part)
      if (task_.netlist.parts[part].kind == PartKind::Lamp && solution.lights(static_cast<int>(part))) return true;
    return false;
  }

  std::optional<BoardVerdict> failing(Rule rule, const Positions& setting) const {
    const bool isLit = lit(setting);
    if (rule == Rule::EveryFlipSwitches) {
      for (const Lever lever : task_.levers()) {
        Positions flipped = setting;
        At(flipped, lever) = 1 - At(flipped, lever);
        if (lit(flipped) != isLit) continue;
        const std::string words =
            isLit ? trf("Steht %1, leuchtet die Lampe: von %2 aus lässt sie sich dann nicht ausschalten.",
                        {phrase(setting), lesson::Heading(task_, lever)})
                  : trf("Steht %1, bleibt die Lampe dunkel: von %2 aus lässt sie sich dann nicht einschalten.",
                        {phrase(setting), lesson::Heading(task_, lever)});
        return BoardVerdict{.words = words, .failedIn = setting};
      }
      return std::nullopt;
    }
    bool all = true, any = false;
    for (const Lever lever : task_.levers()) {
      all = all && At(setting, lever) == 1;
      any = any || At(setting, lever) == 1;
    }
    const bool shouldLight = rule == Rule::AllClosed ? all : any;
    if (isLit == shouldLight) return std::nullopt;
    std::string words;
    if (rule == Rule::AllClosed)
      words = isLit ? trf("Steht %1, leuchtet die Lampe: in Reihe darf sie nur leuchten, wenn beide Schalter "
                          "geschlossen sind.",
                          {phrase(setting)})
                    : trf("Steht %1, bleibt die Lampe dunkel: in Reihe muss sie leuchten, wenn beide Schalter "
                          "geschlossen sind.",
                          {phrase(setting)});
    else
      words = isLit ? trf("Steht %1, leuchtet die Lampe: parallel darf sie nur leuchten, wenn einer der Schalter "
                          "geschlossen ist.",
                          {phrase(setting)})
                    : trf("Steht %1, bleibt die Lampe dunkel: parallel muss sie leuchten, sobald einer der "
                          "Schalter geschlossen ist.",
                          {phrase(setting)});
    return BoardVerdict{.words = words, .failedIn = setting};
  }

  const Board& board_;
  const Circuit& task_;
};

}  // namespace

BoardVerdict CheckBoard(const Board& board) { return Checker(board).verdict(); }

std::string WiringGoal(const Circuit& task) {
  return goalWords(task) + " " +
         tr("Jeder Anschluss braucht eine Leitung, und in keiner Stellung darf ein Kurzschluss entstehen.");
}
