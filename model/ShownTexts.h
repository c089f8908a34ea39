#pragma once

#include <string>

#include "model/Model.h"

// The words that the window and the page both show of the model, in the current language.
namespace shown {

// The line under the picture: the circuit's, or the prediction's task.
std::string Instruction(const Model& model);
// On the wiring board, before a check: what to wire; and while the fuse has tripped, in which
// setting the current bypassed the lamp.
std::string WiringTask(const Model& model);
std::string FuseTripped(const Model& model);
// A terminal of the board as a screen reader says it: "S1 L", "G1 Plus".
std::string SpokenTerminal(const Circuit& task, Terminal terminal);
// The board's buttons for a screen reader: a terminal with what its wires join it to, or that a
// wire starts from it, or that it is free; a wire's, which removes it.
std::string BoardTerminalButton(const Board& board, Terminal terminal, bool wireStartsHere);
std::string RemoveWireButton(const Circuit& task, const Wire& wire);
// Why "Leitung entfernen" removed nothing.
std::string NoWireSelected();
// What a screen reader hears as a wire is begun at a terminal.
std::string WireBegun(const Circuit& task, Terminal from);
// What a screen reader hears as a wire is laid or taken away.
std::string WireLaid(const Circuit& task, const Wire& wire);
std::string WireRemoved(const Circuit& task, const Wire& wire);
// The fault finding's lines beside the picture: what is sought, how many settings, measurements
// and guesses, whether the circuit is switched off, what is marked, and the verdict or a notice.
std::string FaultPanel(const Model& model, const std::string& notice);
// What the pupil has marked as faulty, while a guess is marked.
std::string Marked(const Model& model);
// A screen reader's button that marks a place as faulty: "Markieren: die Leitung S1.1 – S2.1".
std::string MarkButton(const Circuit& circuit, const Guess& place);
// The line under the picture while the pupil marks what is faulty.
std::string MarkingInstruction();
// Why the continuity tester does not come while the circuit is live.
std::string SwitchOffFirst();
// The prediction's question or task.
std::string Question(const Model& model);
// The verdict on the last answer and why; empty while a round waits.
std::string Verdict(const Model& model);
// Why "Weiter" waits while a round is asked: the answer or the check comes first.
std::string WhyNextWaits(const Model& model);
// What a screen reader hears before the truth table's row of the levers as they rest.
std::string CurrentRowMark();
// Why the truth table's button does nothing while a prediction runs.
std::string WhyTableWaits();
std::string Score(const Model& model);
// Whether the lamp lights, as a sentence; empty while a prediction covers it.
std::string LampStatus(const Model& model);
// The tester's reading: terminals to choose, the volts between its probes, or that either
// probe is open.
std::string TesterReading(const Model& model);
// A terminal as the tester's list names it: its name, and the probe on it.
std::string TerminalButton(const Model& model, Terminal terminal);

}  // namespace shown
