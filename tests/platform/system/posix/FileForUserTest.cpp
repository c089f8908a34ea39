// A file handed to the user from the window: a name of the user's holds all of it or nothing,
// also when the program is killed while it writes, and what such a kill left is cleared the
// next time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/ExecutableName.h"
#include "platform/system/FileForUser.h"

namespace {

namespace fs = std::filesystem;

// A home folder of its own, with the documents folder that user-dirs.dirs names in it.
class FileForUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::temp_directory_path() / ("file-for-user-" + std::to_string(getpid()));
    fs::create_directories(home / ".config");
    fs::create_directories(documents);
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override { fs::remove_all(home); }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(documents)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path home;
  fs::path documents = fs::temp_directory_path() / ("file-for-user-" + std::to_string(getpid())) / "Dokumente";
};

TEST_F(FileForUserTest, ANameOfTheUsersHoldsTheWholeFileEvenWhenTheProgramIsKilledWritingIt) {
  const FileForUser large{"Bild.png", "PNG", "image/png", std::string(300 << 20, 'x')};
  const pid_t writer = fork();
  if (writer == 0) {
    HandFileToUser(large);
    _exit(0);
  }
  // Killed as soon as anything appears in the folder, while the bytes are still being written.
  bool appeared = false;
  for (int i = 0; i < 20000 && !appeared; ++i) {
    appeared = !fs::is_empty(documents);
    if (!appeared) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  ASSERT_TRUE(appeared);
  if (fs::exists(documents / "Bild.png")) {
    EXPECT_EQ(fs::file_size(documents / "Bild.png"), large.bytes.size());
  }
  const std::vector<std::string> left = names();
  ASSERT_EQ(left.size(), 1u);

  // What the killed writer left goes with the next file, once it is old enough to be sure that
  // no write is still going on; another program's file and a living process's temporary stay.
  std::string program(1, '.');
  program += ExecutableName() + "-";
  const std::vector<std::string> kept = {".anders-" + std::to_string(writer) + "-abcdefgh.tmp",
                                         program + std::to_string(getpid()) + "-abcdefgh.tmp"};
  for (const std::string& name : kept) std::ofstream(documents / name) << "x";
  for (const std::string& name : names())
    fs::last_write_time(documents / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  const auto handed = HandFileToUser({"Bild.png", "PNG", "image/png", "klein"});
  ASSERT_TRUE(handed.has_value());
  std::vector<std::string> expected = kept;
  expected.push_back(fs::path(handed->where).filename());
  if (left[0] == "Bild.png") expected.push_back("Bild.png");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(fs::file_size(handed->where), 5u);
}

TEST_F(FileForUserTest, NamesReplaceNothingAndAnOddUserDirsFileIsPassedOver) {
  for (const char* expected : {"Bild.png", "Bild-2.png", "Bild-3.png"}) {
    const auto handed = HandFileToUser({"Bild.png", "PNG", "image/png", expected});
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->where, (documents / expected).string());
  }
  for (const char* expected : {"Bild.png", "Bild-2.png", "Bild-3.png"}) {
    std::ifstream in(documents / expected);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
  }
  // A named pipe in place of user-dirs.dirs: the home folder, at once.
  fs::remove(home / ".config" / "user-dirs.dirs");
  ASSERT_EQ(mkfifo((home / ".config" / "user-dirs.dirs").c_str(), 0600), 0);
  const auto handed = HandFileToUser({"Bild.png", "PNG", "image/png", "x"});
  ASSERT_TRUE(handed.has_value());
  EXPECT_EQ(handed->where, (home / "Bild.png").string());
}

}  // namespace
