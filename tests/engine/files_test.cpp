/*
 * Checks that a failed write leaves the old file whole, and that cleaning up removes abandoned
 * temporary files but spares the rest. Both tests work on real files in a temporary folder and
 * compare the names left in it. The number in a temporary name is taken as the process that was
 * writing it.
 */
#include "engine/base/files.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

class Files : public support::EngineTest {
 protected:
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(_folder.Path()))
      if (file.is_regular_file()) names.push_back(std::filesystem::relative(file, _folder.Path()));
    return names;
  }

  support::TempFolder _folder;
};

// A process number that nothing uses now.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still holds its number and would pass for a running
  // process.
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(Files, AWriteThatTakesNoBytesFailsInsteadOfAskingForEver) {
  WriteFile(_folder.PathOf("a.json"), "old");
  int calls = 0;
  // Enough to tell a failure from a loop that gives up on its own; the disk then takes the bytes.
  SetWriteCall([&](int file, const void* bytes, std::size_t count) {
    return ++calls < 1000 ? 0 : write(file, bytes, count);
  });
  EXPECT_THAT([&] { WriteFile(_folder.PathOf("a.json"), "new"); },
              ThrowsMessage<IoError>(HasSubstr("a.json")));
  // The first answer of zero bytes must already count as failure.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ReadFile(_folder.PathOf("a.json")), "old");
  EXPECT_THAT(Left(), UnorderedElementsAre("a.json"));
}

TEST_F(Files, OnlyWritesThatCanNeverEndAreCleanedUp) {
  const auto old = [](const std::string& path) {
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // The first name belongs to the live parent process and is fresh, so its write may still be
  // going on. The others carry no valid process number and are made an hour old, so age alone must
  // not condemn them.
  const struct {
    std::string name;
    bool isFresh;
  } kept[] = {
      {fmt::format("running.json.{}.tmp", getppid()), true},
      {"notes.tmp", false},
      {"x.json.1a.tmp", false},
      {"x.json.0.tmp", false},
      {"x.json.-1.tmp", false},
  };
  const std::string removed[] = {
      fmt::format("preferences.json.{}.tmp", getpid()),
      fmt::format("kept-bundles/dollsdressup/luna.bundle.{}.tmp", EndedProcess()),
      fmt::format("long.json.{}.tmp", getppid()),
  };
  for (const auto& [name, isFresh] : kept) {
    WriteFile(_folder.PathOf(name), "kept");
    if (!isFresh) old(_folder.PathOf(name));
  }
  for (const std::string& name : removed) WriteFile(_folder.PathOf(name), "left");
  // This one names the live parent too, so only its age shows that the write is over. The index
  // follows the order of the list above.
  old(_folder.PathOf(removed[2]));

  RemoveUnfinishedWrites(_folder.Path());
  std::vector<std::string> keptNames;
  for (const auto& each : kept) keptNames.push_back(each.name);
  EXPECT_THAT(Left(), testing::UnorderedElementsAreArray(keptNames));
  RemoveUnfinishedWrites(_folder.PathOf("missing"));
}

}  // namespace
}  // namespace engine
