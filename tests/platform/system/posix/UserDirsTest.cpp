// The documents folder read from user-dirs.dirs as the shell reads what xdg-user-dirs writes and
// users edit, and the file read only where it is a plain one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/posix/UserDirsPosix.h"

namespace {

const std::string kHome = "/home/anna";

TEST(UserDirs, ReadsTheDocumentsFolderAsTheShellWould) {
  const struct {
    const char* text;
    std::optional<std::string> folder;
  } cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", kHome + "/Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"${HOME}/Dokumente\"\n", kHome + "/Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", kHome},
      {"XDG_DOCUMENTS_DIR=\"/srv/schule/dokumente\"\n", "/srv/schule/dokumente"},
      // Written on Windows, indented, commented.
      {"# xdg-user-dirs\r\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\r\n", kHome + "/Dokumente"},
      {"  \tXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"  # mine\n", kHome + "/Dokumente"},
      // Quoted characters are plain; the last assignment wins.
      {"XDG_DOCUMENTS_DIR=\"$HOME/Mein \\\"Ordner\\\" \\$x\"\n", kHome + "/Mein \"Ordner\" $x"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/alt\"\nXDG_DOCUMENTS_DIR=\"$HOME/neu\"\n", kHome + "/neu"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/neu\"\nXDG_DOCUMENTS_DIR=\"Dokumente\"\n", kHome + "/neu"},
      // Another variable, a relative path, an escaped $HOME, quotes left open, something after
      // them, another key, a commented line: none names a folder.
      {"XDG_DOCUMENTS_DIR=\"$HOMEevil\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"Dokumente\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"\\$HOME/Dokumente\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"b\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$(rm -rf ~)\"\n", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", std::nullopt},
      {"#XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DocumentsFolderIn(c.text, kHome), c.folder) << c.text;
}

TEST(UserDirs, ReadsOnlyAPlainFileAndOnlyAsMuchAsSuchAFileHolds) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("user-dirs-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "plain") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(ReadUserDirs(dir / "plain"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  // A named pipe that nobody writes to would hold a plain open up for ever.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadUserDirs(dir / "pipe"), "");
  std::filesystem::create_symlink("/dev/zero", dir / "zeros");
  EXPECT_EQ(ReadUserDirs(dir / "zeros"), "");
  EXPECT_EQ(ReadUserDirs(dir / "missing"), "");
  std::ofstream(dir / "huge") << std::string(10 << 20, '#');
  EXPECT_LE(ReadUserDirs(dir / "huge").size(), 64u * 1024);
  std::filesystem::remove_all(dir);
}

}  // namespace
