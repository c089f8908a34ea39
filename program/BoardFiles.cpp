/*
 * Loads, checks and saves wiring boards as text files. contentOf reads a file up to the size limit
 * and ReadBoard parses it; trouble in either step becomes a BoardFileUnread that names the path.
 * CheckBoardFile and StartingBoard share this route, and SaveBoard writes its board through
 * ReplaceFile.
 */
#include "program/BoardFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "circuit/board/BoardCheck.h"
#include "circuit/board/BoardFile.h"
#include "platform/system/ReplaceFile.h"
#include "platform/text/ShownText.h"
#include "translation/Translation.h"

namespace {

std::string unread(const std::string& path, const std::string& why) { return trf("„%1“: %2", {ShownPath(path), why}); }

std::string readReason(int error) {
  switch (error) {
    case ENOENT: return tr("Die Datei gibt es nicht.");
    case EACCES:
    case EPERM: return tr("Sie darf nicht gelesen werden.");
    default: return std::strerror(error);
  }
}

std::string contentOf(const std::string& path) {
  // The char8_t pointer makes std::filesystem take the bytes as UTF-8 instead of the system's
  // narrow encoding.
  const std::filesystem::path file(reinterpret_cast<const char8_t*>(path.c_str()));
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) throw BoardFileUnread(unread(path, tr("Das ist ein Ordner.")));
  // Cleared so that no older error is reported; if opening fails without setting it, ENOENT stands
  // in.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BoardFileUnread(unread(path, readReason(errno != 0 ? errno : ENOENT)));
  // Read at most one byte past the limit: a pipe, a FIFO or a device has no size to ask first,
  // and /dev/zero never ends.
  std::string text(kLargestBoardText + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file below the limit ends early and sets failbit, which is the normal case, so only badbit
  // counts.
  if (in.bad()) throw BoardFileUnread(unread(path, readReason(errno)));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestBoardText)
    throw BoardFileUnread(unread(path, tr("Die Datei ist zu groß für eine Aufgabe.")));
  return text;
}

}  // namespace

CheckedBoard CheckBoardFile(const std::string& path) {
  const std::string text = contentOf(path);
  try {
    const BoardVerdict verdict = CheckBoard(ReadBoard(text));
    return {verdict.right, verdict.words};
  } catch (const BadBoardFile& bad) {
    throw BoardFileUnread(unread(path, bad.what()));
  }
}

Board StartingBoard(const std::string& value) {
  // A circuit's name wins over a file of the same name.
  if (const Circuit* task = CircuitCalled(value)) return EmptyBoard(*task);
  const std::string text = contentOf(value);
  try {
    return ReadBoard(text);
  } catch (const BadBoardFile& bad) {
    throw BoardFileUnread(unread(value, bad.what()));
  }
}

void SaveBoard(const CommandLine& line) {
  const Board board = line.wiring ? StartingBoard(*line.wiring) : SolvedBoard(*line.circuit);
  ReplaceFile(line.file, BoardText(board));
}
