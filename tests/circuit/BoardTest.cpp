/*
 * Tests boards, meaning a task circuit with a list of wires between its terminals, from two sides:
 * the verdict CheckBoard gives on a wiring, and what ReadBoard makes of a board's text. The
 * verdict tests build boards from terminal names, or take the family's own solution, and compare
 * the German sentences word for word, so a reworded message has to be changed here too. The file
 * tests feed text straight to ReadBoard and expect a board or a BadBoardFile with an exact
 * message. The two sides meet in the first test, which writes solved boards with BoardText and
 * reads them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "circuit/board/BoardCheck.h"
#include "circuit/board/BoardFile.h"
#include "circuit/netlist/TerminalNames.h"

namespace {

// A board of the task from wires named as the readings name terminals.
Board wired(const Circuit& task, const std::vector<std::pair<const char*, const char*>>& wires) {
  Board board = EmptyBoard(task);
  for (const auto& [from, to] : wires) {
    // A name the task lacks gives an empty optional. That fails the test at the next line but does
    // not end it, so the wire is left out below instead of an empty optional being dereferenced.
    const auto a = TerminalNamed(task, from), b = TerminalNamed(task, to);
    EXPECT_TRUE(a && b) << from << " " << to;
    if (a && b) board.wires.push_back({*a, *b});
  }
  return board;
}

// The family's own wiring of each circuit is right, and the board's file gives it back.
TEST(Board, EveryCircuitWiredAsTheFamilyWiresItIsRightAndSurvivesItsFile) {
  for (const Circuit* circuit : CircuitFamily()) {
    const Board solved = SolvedBoard(*circuit);
    EXPECT_TRUE(solved.unwired().empty()) << circuit->keyword;
    const BoardVerdict verdict = CheckBoard(solved);
    EXPECT_TRUE(verdict.right) << circuit->keyword << ": " << verdict.words;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the words begin with "Richtig!".
    EXPECT_EQ(verdict.words.rfind("Richtig!", 0), 0u) << verdict.words;
    // A right verdict may still carry the advice about the Außenleiter, as the case with the
    // switches in the minus line shows. The family's own wirings must not earn it.
    EXPECT_EQ(verdict.words.find("Außenleiter"), std::string::npos) << "switched in plus, as in a house";
    const Board read = ReadBoard(BoardText(solved));
    // Compares addresses: reading has to lead back to the family's own circuit object, not to an
    // equal copy.
    EXPECT_EQ(read.task, circuit);
    // Stops the test here on a mismatch, since the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(read.wires.size(), solved.wires.size()) << circuit->keyword;
    // The file keeps the order of the wires and the direction of each, not merely the same
    // connections.
    for (size_t i = 0; i < read.wires.size(); ++i) {
      EXPECT_EQ(read.wires[i].from, solved.wires[i].from);
      EXPECT_EQ(read.wires[i].to, solved.wires[i].to);
    }
    EXPECT_FALSE(CheckBoard(EmptyBoard(*circuit)).right);
  }
}

TEST(Board, WhatACheckSaysOfEachWiring) {
  struct Case {
    const char* what;
    const Circuit& task;
    std::vector<std::pair<const char*, const char*>> wires;
    bool right;
    std::string words;
  };
  // Plus to the first switch, the second switch to the lamp, the lamp to minus. What remains open
  // in the two-way circuit is S1.1, S1.2, S2.1 and S2.2, which the cases wire differently.
  const std::vector<std::pair<const char*, const char*>> supply{{"G1.+", "S1.L"}, {"S2.L", "E1.1"}, {"E1.2", "G1.-"}};
  // Takes its list by value and puts the supply in front of it, so the crossed travellers become a
  // board of five wires.
  const auto with = [&](std::vector<std::pair<const char*, const char*>> more) {
    more.insert(more.begin(), supply.begin(), supply.end());
    return more;
  };
  // The settings in the words can be traced by hand. With both travellers on S2.1 and S2.2 bridged
  // to it, S2.L is reached however the levers stand, so the lamp is lit already with both down,
  // and S1 cannot put it out.
  const Case cases[] = {
      {"crossed travellers", TwoWayCircuit(), with({{"S1.1", "S2.2"}, {"S1.2", "S2.1"}}), true,
       "Richtig! Jeder der beiden Schalter schaltet die Lampe ein und aus, wie der andere auch steht."},
      // Right in a battery circuit, but not as a house is wired: the switches in the minus line.
      {"the switches in the minus line",
       TwoWayCircuit(),
       {{"G1.-", "S1.L"}, {"S2.L", "E1.1"}, {"E1.2", "G1.+"}, {"S1.1", "S2.1"}, {"S1.2", "S2.2"}},
       true,
       "Richtig! Jeder der beiden Schalter schaltet die Lampe ein und aus, wie der andere auch steht. Im Haus gehört "
       "der Schalter aber in den Außenleiter L, hier an Plus."},
      {"three places",
       Kreuzschaltung(),
       {},
       true,
       "Richtig! Jeder Schalter schaltet die Lampe ein und aus, wie die anderen auch stehen."},
      {"a contact left out", TwoWayCircuit(), with({{"S1.1", "S2.2"}, {"S1.2", "S2.2"}}), false,
       "S2.1 ist mit nichts verbunden."},
      {"both travellers to one contact", TwoWayCircuit(), with({{"S1.1", "S2.1"}, {"S1.2", "S2.1"}, {"S2.2", "S2.1"}}),
       false, "Steht S1 unten und S2 unten, leuchtet die Lampe: von S1 aus lässt sie sich dann nicht ausschalten."},
      {"the lamp beside the second switch",
       TwoWayCircuit(),
       {{"G1.+", "S1.L"}, {"S1.1", "E1.1"}, {"E1.2", "G1.-"}, {"S1.2", "S2.1"}, {"S2.L", "S2.2"}},
       false,
       "Steht S1 unten und S2 unten, bleibt die Lampe dunkel: von S2 aus lässt sie sich dann nicht einschalten."},
      {"a traveller to the minus plate", TwoWayCircuit(), with({{"S1.1", "S2.1"}, {"S1.2", "S2.2"}, {"S1.1", "G1.-"}}),
       false, "Bei S1 oben und S2 unten fließt der Strom an der Lampe vorbei: Kurzschluss."},
      {"one switch",
       Ausschaltung(),
       {{"G1.+", "S1.L"}, {"S1.1", "E1.1"}, {"E1.2", "G1.-"}},
       true,
       "Richtig! Der Schalter schaltet die Lampe ein und aus."},
      {"series wired in parallel",
       Reihenschaltung(),
       {{"G1.+", "S1.L"}, {"G1.+", "S2.L"}, {"S1.1", "E1.1"}, {"S2.1", "E1.1"}, {"E1.2", "G1.-"}},
       false,
       "Ist S1 offen und S2 geschlossen, leuchtet die Lampe: in Reihe darf sie nur leuchten, wenn beide Schalter "
       "geschlossen sind."},
      {"parallel wired in series",
       Parallelschaltung(),
       {{"G1.+", "S1.L"}, {"S1.1", "S2.L"}, {"S2.1", "E1.1"}, {"E1.2", "G1.-"}},
       false,
       "Ist S1 offen und S2 geschlossen, bleibt die Lampe dunkel: parallel muss sie leuchten, sobald einer der "
       "Schalter geschlossen ist."},
  };
  for (const Case& c : cases) {
    // No wires given: the task's own wiring.
    const BoardVerdict verdict = CheckBoard(c.wires.empty() ? SolvedBoard(c.task) : wired(c.task, c.wires));
    EXPECT_EQ(verdict.right, c.right) << c.what;
    EXPECT_EQ(verdict.words, c.words) << c.what;
    // A wrong wiring that fails in one setting shows it.
    const bool inOneSetting = !c.right && c.words.find("verbunden") == std::string::npos;
    // A contact left unwired is wrong in no particular setting, so no setting is expected there,
    // nor for a right wiring. The two kinds are told apart by the word "verbunden" in the expected
    // text, which a new case's message has to respect.
    EXPECT_EQ(verdict.failedIn.has_value(), inOneSetting) << c.what;
  }
}

// A file that is not a board says in one line where and why; the rest counts for nothing.
TEST(BoardFile, ABadFileNamesItsLineAndWhatIsWrongInIt) {
  const std::string head = "wechselschalter-aufgabe 1\naufgabe wechsel\n";
  // The UTF-16 cases give their length of 6 bytes because a plain literal would end at its first
  // zero byte. The last case is one long comment, harmless but for its length, which exceeds the
  // limit by the length of the head.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Die Datei ist leer: Eine Aufgabe beginnt mit „wechselschalter-aufgabe 1“."},
      {"\n# nur ein Kommentar\n", "Die Datei ist leer: Eine Aufgabe beginnt mit „wechselschalter-aufgabe 1“."},
      {"hallo welt\n",
       "Zeile 1: Das ist keine Aufgabe für den Wechselschalter: Sie beginnt mit „wechselschalter-aufgabe 1“."},
      {"wechselschalter-aufgabe 2\n",
       "Zeile 1: Diese Aufgabe ist für eine andere Fassung des Programms (es liest „wechselschalter-aufgabe 1“)."},
      {"wechselschalter-aufgabe 1\n", "Die Datei nennt keine Aufgabe („aufgabe wechsel“)."},
      {"wechselschalter-aufgabe 1\naufgabe treppe\n", "Zeile 2: Die Aufgabe „treppe“ gibt es nicht."},
      {"wechselschalter-aufgabe 1\nleitung S1.L G1.+\n",
       "Zeile 2: vor der ersten Leitung muss die Aufgabe stehen („aufgabe wechsel“)."},
      {head + "\n# die Versorgung\nleitung S9.L G1.+\n", "Zeile 5: S9.L gibt es in dieser Aufgabe nicht."},
      {head + "leitung S1.L\n", "Zeile 3: eine Leitung verbindet genau zwei Anschlüsse, etwa „leitung S1.L G1.+“."},
      {head + "leitung S1.L S1.L\n", "Zeile 3: die Leitung führt von S1.L zu sich selbst."},
      {head + "kabel S1.L G1.+\n",
       "Zeile 3: „kabel“ ist kein Wort einer Aufgabe; eine Zeile beginnt mit „aufgabe“ oder „leitung“."},
      {head + "aufgabe kreuz\n", "Zeile 3: die Aufgabe steht schon weiter oben."},
      {"wechselschalter-aufgabe 1\naufgabe parallel\nleitung X1.1 G1.+\n",
       "Zeile 3: X1.1 gibt es in dieser Aufgabe nicht."},
      // Saved as "Unicode" by an editor on Windows, with its mark or without.
      {std::string("\xFF\xFEw\0e\0", 6),
       "Zeile 1: Die Datei ist in UTF-16 gespeichert; speichere sie als UTF-8, "
       "dann lässt sie sich öffnen."},
      {std::string("w\0e\0c\0", 6),
       "Zeile 1: Die Datei ist in UTF-16 gespeichert; speichere sie als UTF-8, "
       "dann lässt sie sich öffnen."},
      // As a link brings it, without a file's size to refuse it by first.
      {head + std::string(kLargestBoardText, '#'), "Der Text ist zu lang für eine Aufgabe."},
  };
  for (const auto& [text, message] : cases) {
    try {
      ReadBoard(text);
      // Reached only when ReadBoard returns without throwing, which would otherwise let a bad text
      // pass unnoticed.
      ADD_FAILURE() << "read: " << text;
    } catch (const BadBoardFile& bad) {
      // The text is cut to 80 bytes in the failure output because the longest case exceeds
      // kLargestBoardText.
      EXPECT_EQ(bad.what(), message) << text.substr(0, 80);
    }
  }
}

// UTF-8's mark before the text, Windows' line ends, spaces, comments after the words and the
// English task names are read; a wire laid twice, either way, is one wire.
TEST(BoardFile, ReadsWhatATeachersEditorWrites) {
  // The three wire lines join the same two terminals: first from S1.L, then from G1.+, then as the
  // first again.
  const Board board = ReadBoard(
      "\xEF\xBB\xBFwechselschalter-aufgabe 1\r\n  aufgabe   two-way # the staircase\r\n\r\nleitung S1.L\tG1.+\r\n"
      "leitung G1.+ S1.L\nleitung S1.L G1.+\n");
  EXPECT_EQ(board.task, &TwoWayCircuit());
  ASSERT_EQ(board.wires.size(), 1u);
  // The first laying decides the direction: the reversed line after it does not turn the wire
  // round.
  EXPECT_EQ(TerminalName(TwoWayCircuit(), board.wires[0].from), "S1.L");
  EXPECT_EQ(TerminalName(TwoWayCircuit(), board.wires[0].to), "G1.+");
}

}  // namespace
