#include "program/FailureMessages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/backend/NativeBackend.h"
#include "platform/formats/PictureFile.h"
#include "platform/system/ReplaceFile.h"
#include "program/ShownText.h"

namespace {

// The usual reasons in the program's language; the system's words for the rare ones.
std::string reason(int error) {
  switch (error) {
    case ENOENT: return "Den Ordner gibt es nicht.";
    case EACCES:
    case EPERM: return "Dort darf nicht geschrieben werden.";
    case EISDIR: return "Das ist ein Ordner.";
    case ENOSPC: return "Der Speicherplatz reicht nicht.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    default: return std::strerror(error);
  }
}

}  // namespace

std::string DisplayUnavailableMessage(const DisplayUnavailable& failure) {
  if (failure.reason() == DisplayUnavailable::Reason::Refused)
    return "Keine grafische Anzeige verfügbar: " + failure.detail();
  return "Keine grafische Anzeige verfügbar (ist DISPLAY gesetzt?)";
}

std::string FailureMessage(const std::exception& failure) {
  if (const auto* file = dynamic_cast<const FileNotWritten*>(&failure))
    return "Die Datei „" + ShownPath(file->path()) + "“ kann nicht geschrieben werden. " + reason(file->errorNumber());
  if (dynamic_cast<const PicturesUnavailable*>(&failure) != nullptr)
    return "Bilder und Arbeitsblätter schreibt wechselschalter nur unter Linux.";
  if (const auto* display = dynamic_cast<const DisplayUnavailable*>(&failure))
    return DisplayUnavailableMessage(*display);
  // A picture not made: the drawing library's own reason.
  return failure.what();
}

std::string LostOutputMessage(int errorNumber) {
  return std::string("Die Ausgabe kann nicht geschrieben werden: ") + std::strerror(errorNumber);
}

void SayDisplayLost() {
  std::fputs("wechselschalter: Die Verbindung zur grafischen Anzeige ist abgebrochen.\n", stderr);
}
