/*
 * Checks that preferences survive restarts, failed writes, failed reads and damaged files. Changes
 * gather in memory and reach the file on a save, on a pause or when the run ends. The tests
 * compare the store in use with a second one read from the same path, and inject faults into file
 * access to stop a save or a load midway.
 */
#include "device/preferences.h"

#include <filesystem>

#include "device/lifecycle.h"
#include "engine/base/files.h"
#include "support/device_test.h"

namespace device {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PreferenceStore : public support::DeviceTest {
 protected:
  static Preferences& Store() { return Preferences::Current(); }
  // Reads the file afresh, so it shows what was written and not what the running store holds in
  // memory.
  Preferences OnDisk() const { return Preferences(_path); }

  std::string _path = dataFolder.PathOf(Preferences::kFileName);
};

TEST_F(PreferenceStore, ChangesReachTheDiskOnSaveOnPauseAndAtTheEnd) {
  Store().SetInt("music", -1);
  Store().SetString("name", "Мира \"ミラ\"");
  // This byte is not valid UTF-8, and the save must succeed all the same.
  Store().SetString("bytes", "\xff");
  EXPECT_FALSE(engine::FileExists(_path));
  EXPECT_TRUE(Store().Save());
  EXPECT_EQ(OnDisk().GetInt("music"), -1);

  Store().DeleteKey("music");
  Lifecycle::Current().SetPaused(true);
  EXPECT_FALSE(OnDisk().HasKey("music"));

  Store().SetInt("late", 3);
  RestartDevice();
  EXPECT_EQ(Store().GetInt("late"), 3);
  EXPECT_EQ(Store().GetString("name"), "Мира \"ミラ\"");
  // A key that holds another type counts as missing and gives the fallback.
  EXPECT_EQ(Store().GetInt("name", 7), 7);
  EXPECT_EQ(Store().GetString("late", "other type"), "other type");
}

TEST_F(PreferenceStore, AWriteFailingAtAnyStepLeavesTheOldFileAndIsTriedAgain) {
  Store().SetInt("age", 1);
  Store().Save();
  const std::string old = engine::ReadFile(_path);
  const std::string saved = "{\n  \"age\": 2\n}\n";
  Store().SetInt("age", 2);

  std::vector<std::string> leftByFailure;
  // Turn n lets n steps of the save pass and fails the next. Once n exceeds the number of steps,
  // the save succeeds and the loop ends.
  for (int failingStep = 0;; ++failingStep) {
    engine::SetWriteFault([&, step = 0](const std::string&) mutable {
      // Before every step the file must hold the whole old text or the whole new one, never a
      // part.
      EXPECT_THAT(engine::ReadFile(_path), AnyOf(old, saved)) << "a crash here would damage the file";
      return step++ == failingStep;
    });
    if (Store().Save()) break;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(_path)));
    leftByFailure.push_back(engine::ReadFile(_path));
    // One entry in the folder means that the failed save left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
  }
  // The fault refers to the loop's counter, which is gone by now, so it must be removed before
  // anything else is written.
  engine::SetWriteFault({});
  // Only the flush of the folder comes after the rename: until it is done, a power cut may undo that.
  ASSERT_GE(leftByFailure.size(), 5u);
  EXPECT_EQ(leftByFailure.back(), saved);
  leftByFailure.pop_back();
  EXPECT_THAT(leftByFailure, Each(old));
  EXPECT_EQ(OnDisk().GetInt("age"), 2);
}

TEST_F(PreferenceStore, AFileThatCannotBeReadIsNotWrittenOverButReadAgainAtTheNextSave) {
  Store().SetInt("age", 2);
  Store().SetInt("music", 0);
  Store().SetString("url", "http://x/me.png");
  Store().Save();
  const std::string old = engine::ReadFile(_path);
  RestartDevice();
  // Set after the restart and still in time, because the file is read when the store is first
  // used.
  engine::SetReadFault([](const std::string&) { return true; });

  EXPECT_FALSE(Store().HasKey("age"));
  // One added, one changed and one deleted key, all of which must be laid over the file once it
  // can be read.
  Store().SetInt("sounds", 0);
  Store().SetInt("music", 1);
  Store().DeleteKey("url");
  EXPECT_FALSE(Store().Save());
  // One error comes from the first load and one from the save, which tries to read again before it
  // would write.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(_path), HasSubstr(_path)));
  engine::SetReadFault({});
  EXPECT_EQ(engine::ReadFile(_path), old);
  EXPECT_FALSE(engine::FileExists(_path + ".damaged"));

  EXPECT_TRUE(Store().Save());
  EXPECT_EQ(Store().GetInt("age"), 2);
  const Preferences onDisk = OnDisk();
  EXPECT_EQ(onDisk.GetInt("age"), 2);
  EXPECT_EQ(onDisk.GetInt("music"), 1);
  // The fallback differs from the stored 0, so a missing key would show.
  EXPECT_EQ(onDisk.GetInt("sounds", 1), 0);
  EXPECT_FALSE(onDisk.HasKey("url"));
}

TEST_F(PreferenceStore, ADamagedFileIsLoggedAndKeptAside) {
  // One bad value spoils the whole file, so "a" is lost even where only "b" is wrong. 4294967296
  // is 2^32, too large for a 32-bit number, and the long row of brackets would exhaust the stack
  // of a reader that recurses without a limit.
  const std::vector<std::string> damaged = {"",
                                            R"({"a": 1, "b)",
                                            "[1]",
                                            R"({"a": 1, "b": 0.5})",
                                            R"({"a": 4294967296})",
                                            std::string(100'000, '[')};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    engine::WriteFile(_path, damaged[i]);
    // The turn before has saved its change, so nothing is left that this restart could write over
    // the damaged text.
    RestartDevice();
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(_path)));
    Store().SetInt("a", 2);
    EXPECT_TRUE(Store().Save());
    // The copies are named .damaged, .damaged2, .damaged3 and so on, so a later one does not
    // replace an earlier one.
    EXPECT_EQ(engine::ReadFile(_path + ".damaged" + (i == 0 ? "" : std::to_string(i + 1))), damaged[i]);
  }
}

}  // namespace
}  // namespace device
