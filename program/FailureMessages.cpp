/*
 * Turns failures into text in the program's language. FailureMessage chooses the wording by the
 * exception's dynamic type, passing a file's error number to reason and a display failure to
 * DisplayUnavailableMessage. The two Say functions write to stderr themselves with the program's
 * name in front, while the others return text without it and leave the output to the caller.
 */
#include "program/FailureMessages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/backend/NativeBackend.h"
#include "platform/system/ReplaceFile.h"
#include "platform/text/ShownText.h"
#include "translation/Translation.h"

namespace {

// The usual reasons in the program's language; the system's words for the rare ones.
std::string reason(int error) {
  switch (error) {
    case ENOENT: return tr("Den Ordner gibt es nicht.");
    case EACCES:
    case EPERM: return tr("Dort darf nicht geschrieben werden.");
    case EISDIR: return tr("Das ist ein Ordner.");
    case ENOSPC: return tr("Der Speicherplatz reicht nicht.");
    case EROFS: return tr("Der Datenträger ist schreibgeschützt.");
    // Not an errno value but FileNotWritten's own constant in the same number space, so it has to
    // differ from the errno values above.
    case FileNotWritten::kNotAPlainFile: return tr("Dort steht keine gewöhnliche Datei.");
    default: return std::strerror(error);
  }
}

}  // namespace

std::string DisplayUnavailableMessage(const DisplayUnavailable& failure) {
  switch (failure.reason()) {
    case DisplayUnavailable::Reason::Refused: return trf("Keine grafische Anzeige verfügbar: %1", {failure.detail()});
    case DisplayUnavailable::Reason::Unsupported:
      return trf("Diese grafische Anzeige kann wechselschalter nicht bedienen: %1", {failure.detail()});
    // Leaves the switch for the sentence below, the only one without a detail from the failure.
    case DisplayUnavailable::Reason::NoneNamed: break;
  }
  return tr("Keine grafische Anzeige verfügbar (ist DISPLAY gesetzt?)");
}

std::string FailureMessage(const std::exception& failure) {
  // The casts look at the object actually thrown, so callers must pass the caught reference and
  // not a sliced copy.
  if (const auto* file = dynamic_cast<const FileNotWritten*>(&failure))
    return trf("Die Datei „%1“ kann nicht geschrieben werden. %2",
               {ShownPath(file->path()), reason(file->errorNumber())});
  if (const auto* display = dynamic_cast<const DisplayUnavailable*>(&failure))
    return DisplayUnavailableMessage(*display);
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return tr("Der Arbeitsspeicher reicht nicht.");
  // A picture not made: the drawing library's own reason.
  return failure.what();
}

std::string LostOutputMessage(int errorNumber) {
  // The number is a parameter because calls made since the failure may have changed errno.
  return trf("Die Ausgabe kann nicht geschrieben werden: %1", {std::strerror(errorNumber)});
}

void SayDisplayError(const std::string& detail) {
  std::fputs(("wechselschalter: " + trf("Die grafische Anzeige meldet einen Fehler: %1", {detail}) + "\n").c_str(),
             stderr);
}

void SayDisplayLost() {
  std::fputs(("wechselschalter: " + tr("Die Verbindung zur grafischen Anzeige ist abgebrochen.") + "\n").c_str(),
             stderr);
}
