/*
 * Judges a pupil's guess by replaying the observations made so far on circuits that each carry one
 * supposed fault. FaultsAt narrows the fault table to the guessed place, and Diagnose compares
 * those faults with the hidden one. A right guess counts only once the observations rule out the
 * distinguishable faults elsewhere. For a wrong one, Diagnose either quotes an observation that
 * contradicts it or names the kind of measurement still needed. Nothing is kept between calls, and
 * the order of the observations decides which one is quoted.
 */
#include "circuit/faults/Diagnosis.h"

#include <algorithm>

#include "circuit/LessonTexts.h"
#include "circuit/netlist/TerminalNames.h"
#include "translation/Translation.h"

namespace {

// The marks are tried in the order fuse, wire, terminal, part, and the first one set decides
// alone.
bool at(const Fault& fault, const Guess& guess) {
  // A blown fuse carries the cell as its part, so without this line a guess at the cell would
  // match it too. Here fuse and fuse guess match each other and nothing else.
  if (guess.fuse || fault.kind == Fault::Kind::BlownFuse) return guess.fuse && fault.kind == Fault::Kind::BlownFuse;
  // Faults other than a broken wire leave their wire empty, and an empty optional never equals a
  // set one.
  if (guess.wire) return fault.wire == guess.wire;
  // A swap lies at both of its terminals: the one between terminals 0 and 1 of a switch is matched
  // by a guess at either, while a guess at terminal 0 matches the swap with 2 as well.
  if (guess.terminal)
    return fault.kind != Fault::Kind::BrokenWire &&
           (fault.terminal == guess.terminal ||
            (fault.kind == Fault::Kind::SwappedTerminals && fault.other == *guess.terminal));
  // A loose terminal also carries its part but has to be marked at the terminal itself. A broken
  // wire has part -1, as an empty guess does, and must not match that.
  return fault.part == guess.part && fault.kind != Fault::Kind::LooseTerminal && fault.kind != Fault::Kind::BrokenWire;
}

// "Wenn diese Leitung unterbrochen wäre", as the start of a sentence.
std::string supposing(const Circuit& circuit, const Fault& fault) {
  switch (fault.kind) {
    case Fault::Kind::BrokenWire: return tr("Wenn diese Leitung unterbrochen wäre");
    case Fault::Kind::LooseTerminal:
      return trf("Wenn die Klemme %1 lose wäre", {TerminalName(circuit, *fault.terminal)});
    case Fault::Kind::SwappedTerminals:
      return trf(
          "Wenn an %1 die Leitungen von %2 und %3 vertauscht wären",
          {PartName(circuit, fault.part), TerminalName(circuit, *fault.terminal), TerminalName(circuit, fault.other)});
    case Fault::Kind::ContactNeverCloses:
      // A contact fault without a terminal belongs to an intermediate switch, where position 0 is
      // the straight connection and 1 the crossed one.
      if (!fault.terminal && fault.position == 0)
        return trf("Wenn %1 gerade nie verbinden würde", {PartName(circuit, fault.part)});
      if (!fault.terminal) return trf("Wenn %1 gekreuzt nie verbinden würde", {PartName(circuit, fault.part)});
      // An on/off switch has a single contact, so the sentence names the switch; a changeover
      // switch has two and needs the terminal's name.
      if (circuit.netlist.parts[static_cast<size_t>(fault.part)].kind == PartKind::OnOffSwitch)
        return trf("Wenn der Schalter %1 nie schließen würde", {PartName(circuit, fault.part)});
      return trf("Wenn der Kontakt %1 nie schließen würde", {TerminalName(circuit, *fault.terminal)});
    case Fault::Kind::BrokenFilament:
      return trf("Wenn der Glühfaden von %1 durchgebrannt wäre", {PartName(circuit, fault.part)});
    case Fault::Kind::FlatCell: return trf("Wenn die Spannungsquelle %1 leer wäre", {PartName(circuit, fault.part)});
    case Fault::Kind::BlownFuse: return tr("Wenn die Sicherung F1 durchgebrannt wäre");
  }
  return "";
}

// What the supposed fault would have shown, then what the pupil saw, two sentences.
std::string contradiction(const Circuit& circuit, const Fault& supposed, const Observation& would,
                          const Observation& saw) {
  const std::string setting = lesson::SettingPhrase(circuit, saw.setting);
  // An observation without terminals has a negative part. It gets empty names here, since
  // TerminalName would otherwise be asked for a part that does not exist.
  const std::string a = saw.a.part < 0 ? "" : TerminalName(circuit, saw.a),
                    b = saw.b.part < 0 ? "" : TerminalName(circuit, saw.b);
  const std::string suppose = supposing(circuit, supposed);
  // The two results must differ. The lamp and continuity sentences read only what the fault would
  // have shown and take the pupil's result to be the opposite. A voltage can differ in more than
  // one way, so both values are passed.
  switch (saw.kind) {
    case Observation::Kind::Lamp:
      return would.lit
                 ? trf("%1, würde die Lampe bei %2 leuchten. Du hast sie dort dunkel gesehen.", {suppose, setting})
                 : trf("%1, würde die Lampe bei %2 dunkel bleiben. Du hast sie dort leuchten sehen.",
                       {suppose, setting});
    case Observation::Kind::Voltage:
      return trf("%1, würde der Spannungsprüfer bei %2 zwischen %3 und %4 %5 zeigen. Du hast %6 gemessen.",
                 {suppose, setting, a, b, lesson::TesterShows(would.volts), lesson::TesterShows(saw.volts)});
    case Observation::Kind::Continuity:
      // The placeholders are numbered by their place in the list, not in the sentence, so the
      // terminals %3 and %4 can stand before the setting %2.
      return would.continuity ? trf("%1, hätten %3 und %4 bei %2 Durchgang. Du hast dort keinen Durchgang gemessen.",
                                    {suppose, setting, a, b})
                              : trf("%1, hätten %3 und %4 bei %2 keinen Durchgang. Du hast dort Durchgang gemessen.",
                                    {suppose, setting, a, b});
  }
  return "";
}

// How the pupil's observations showed the fault: the first that differs from the intact circuit.
std::string shownBy(const Circuit& circuit, const std::vector<Observation>& seen) {
  const TestedCircuit intact(circuit, std::nullopt);
  for (const Observation& saw : seen) {
    // The same observation is repeated on the circuit without a fault; the first one whose result
    // differs is the one quoted.
    const Observation should = intact.observe(saw);
    if (should.sameResult(saw)) continue;
    const std::string setting = lesson::SettingPhrase(circuit, saw.setting);
    switch (saw.kind) {
      case Observation::Kind::Lamp:
        return saw.lit ? trf("Bei %1 hat die Lampe geleuchtet, wo sie dunkel bleiben müsste.", {setting})
                       : trf("Bei %1 blieb die Lampe dunkel, wo sie leuchten müsste.", {setting});
      case Observation::Kind::Voltage:
        return trf("Zwischen %1 und %2 hast du bei %3 %4 gemessen, wo %5 sein müssten.",
                   {TerminalName(circuit, saw.a), TerminalName(circuit, saw.b), setting, lesson::TesterShows(saw.volts),
                    lesson::TesterShows(should.volts)});
      case Observation::Kind::Continuity:
        return saw.continuity
                   ? trf("Zwischen %1 und %2 hast du bei %3 Durchgang gemessen, wo keiner sein dürfte.",
                         {TerminalName(circuit, saw.a), TerminalName(circuit, saw.b), setting})
                   : trf("Zwischen %1 und %2 hast du bei %3 keinen Durchgang gemessen, wo einer sein müsste.",
                         {TerminalName(circuit, saw.a), TerminalName(circuit, saw.b), setting});
    }
  }
  // Reached when every observation matches the intact circuit. They can still have ruled out the
  // faults elsewhere, so a found fault may end up with this sentence.
  return tr("Deine Beobachtungen hatten das noch nicht gezeigt.");
}

std::string notDecidedYet() {
  return tr("Deine Beobachtungen widerlegen das noch nicht, beweisen es aber auch nicht.");
}

// Which kind of observation would tell the supposed fault from the hidden one.
std::string whatWouldDecide(const Circuit& circuit, const Fault& supposed, const Fault& hidden) {
  // Only the kind of the telling observation goes into the answer. Its setting and terminals stay
  // unsaid, so the pupil still has to find them.
  const std::optional<Observation> telling = Telling(circuit, supposed, hidden);
  const std::string open = notDecidedYet();
  if (!telling) return open;
  switch (telling->kind) {
    case Observation::Kind::Lamp: return open + " " + tr("Probiere weitere Stellungen der Schalter aus.");
    case Observation::Kind::Voltage:
      return open + " " + tr("Eine Messung mit dem Spannungsprüfer kann es entscheiden.");
    case Observation::Kind::Continuity:
      return open + " " + tr("Eine Messung mit dem Durchgangsprüfer kann es entscheiden.");
  }
  return open;
}

// Whether what the pupil has seen tells the hidden fault from every fault that lies elsewhere
// than the guess, but those that no measurement tells from it.
bool toldFromEveryOther(const Circuit& circuit, const Fault& hidden, const Guess& guess,
                        const std::vector<Observation>& seen) {
  for (const Fault& other : FaultsOf(circuit)) {
    // Faults at the guessed place need not be told apart from each other: the guess claims the
    // place, not the kind of fault.
    if (at(other, guess)) continue;
    const TestedCircuit would(circuit, other);
    // With no observations yet this is true for every fault, so a lucky first guess fails the
    // proof as soon as one distinguishable fault lies elsewhere.
    const bool fits = std::all_of(seen.begin(), seen.end(),
                                  [&](const Observation& saw) { return would.observe(saw).sameResult(saw); });
    if (fits && Telling(circuit, other, hidden)) return false;
  }
  return true;
}

}  // namespace

std::vector<Fault> FaultsAt(const Circuit& circuit, const Guess& guess) {
  // This vector hides the function of the same name, hence the ::at in the loop.
  std::vector<Fault> at;
  for (const Fault& fault : FaultsOf(circuit))
    if (::at(fault, guess)) at.push_back(fault);
  return at;
}

DiagnosisVerdict Diagnose(const Circuit& circuit, const Fault& hidden, const Guess& guess,
                          const std::vector<Observation>& seen) {
  const std::vector<Fault> supposed = FaultsAt(circuit, guess);
  // Right where the guess names the fault, or one that no measurement tells from it; found only
  // where the pupil's own observations show it: a lucky guess is asked for its proof.
  for (const Fault& fault : supposed)
    if (fault.name == hidden.name || !Telling(circuit, fault, hidden)) {
      // found stays false here, although the place is right.
      if (!toldFromEveryOther(circuit, hidden, guess, seen))
        return {.words = tr("Richtig vermutet – belege es mit einer Messung.")};
      // The sentence describes the hidden fault, which can be another than the guessed one where
      // no measurement tells the two apart.
      return {.found = true, .words = trf("Gefunden! %1 %2", {FaultSentence(circuit, hidden), shownBy(circuit, seen)})};
    }
  // Every place has faults of its own; a place that had none would still not be given away.
  if (supposed.empty()) return {.words = notDecidedYet()};
  // Wrong: what the pupil has seen contradicts every fault that could lie there, or not yet. Of
  // several, the one that held out longest is explained.
  const Fault* latest = nullptr;
  std::size_t latestAt = 0;
  for (const Fault& fault : supposed) {
    const TestedCircuit would(circuit, fault);
    // Looks for the first observation that this fault would not have produced.
    const auto contradicting = std::find_if(
        seen.begin(), seen.end(), [&](const Observation& saw) { return !would.observe(saw).sameResult(saw); });
    // One supposed fault that fits everything seen is enough to keep the guess open, so the
    // remaining ones are not looked at.
    if (contradicting == seen.end()) return {.words = whatWouldDecide(circuit, fault, hidden)};
    const auto at = static_cast<std::size_t>(contradicting - seen.begin());
    // The null test lets the first fault in even when it is contradicted at index 0, which is not
    // greater than the starting latestAt. With contradictions at 0, 3 and 3, the second fault is
    // explained, since a tie keeps the earlier one. The pointer stays valid because supposed no
    // longer changes.
    if (latest == nullptr || at > latestAt) latest = &fault, latestAt = at;
  }
  // At this point supposed was not empty and each of its faults met a contradiction, so latest is
  // set and latestAt is a valid index.
  const Observation& saw = seen[latestAt];
  return {.words = contradiction(circuit, *latest, TestedCircuit(circuit, *latest).observe(saw), saw)};
}
