/*
 * Packs bundles in memory, damages them in chosen ways and checks that opening, verifying or
 * checking them fails with an error that names the bundle. VerifyBundle has to find all the kinds
 * of damage listed, while CheckBundleFile answers from the table of contents alone and so reads
 * little of a large file. Damage is a FormatError and a file that can't be read an IoError.
 */
#include "engine/assets/bundle_archive.h"

#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "support/zip.h"

namespace engine {
namespace {

using support::Zip;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class BundleArchives : public support::EngineTest {
 protected:
  // Changes the unpacked size that the table of contents states for every entry.
  static std::string StatingSize(std::string zip, std::uint32_t size) {
    for (std::size_t at = zip.find("PK\1\2"); at != std::string::npos; at = zip.find("PK\1\2", at + 1)) {
      // In a zip's table of contents the unpacked size stands 24 bytes after the start of an
      // entry's record, lowest byte first.
      for (int i = 0; i < 4; ++i) zip[at + 24 + i] = static_cast<char>(size >> (8 * i));
    }
    return zip;
  }

  support::TempFolder _folder;
  std::string _path = _folder.PathOf("pets.bundle");
};

TEST_F(BundleArchives, OpenInALaterFrameAndIgnoreCase) {
  WriteFile(_path, Zip({{"Notes/Hello.txt", "hello"}, {"empty.txt", ""}}));
  const auto opening = OpenBundleFileAsync(_path);
  EXPECT_TRUE(opening.IsRunning());
  const auto bundle = Await(opening);
  // The contents must stay available once the bundle is open, even with its file gone. The same
  // path then serves as the missing file at the end.
  RemoveFile(_path);
  EXPECT_EQ(bundle->LoadText("notes/HELLO"), "hello");
  EXPECT_EQ(bundle->LoadText("empty"), "");
  EXPECT_EQ(bundle->LoadText("other"), std::nullopt);
  EXPECT_THAT([&] { Await(OpenBundleFileAsync(_path)); }, ThrowsMessage<IoError>(HasSubstr("pets.bundle")));
}

TEST_F(BundleArchives, HostileOnesAreErrorsThatNameTheBundle) {
  const std::string good = Zip({{"a.txt", std::string(5000, 'a')}});
  std::string altered = Zip({{"a.txt", "stored"}});
  // The byte lies shortly before the table of contents, which itself stays intact, so the damage
  // shows when the entry is unpacked.
  altered[altered.find("PK\1\2") - 3] ^= 1;
  std::vector<std::pair<std::string, std::string>> crowd;
  for (int i = 0; i <= 10'000; ++i) crowd.emplace_back(std::to_string(i), "");

  // "Huge in sum" has nine entries of 60 MiB each, 540 MiB together, and "one name twice" collides
  // because names ignore case.
  const std::map<std::string, std::string> cases = {
      {"empty", ""},
      {"a web page", "<html>Please log in</html>"},
      {"truncated", good.substr(0, good.size() - 10)},
      {"altered data", altered},
      {"a huge entry", StatingSize(good, 0xF0000000)},
      {"more data than stated", StatingSize(good, 10)},
      {"less data than stated", StatingSize(good, 9000)},
      {"huge in sum", StatingSize(Zip({crowd.begin(), crowd.begin() + 9}), 60 << 20)},
      {"too many entries", Zip(crowd)},
      {"one name twice", Zip({{"a.txt", "1"}, {"A.txt", "2"}})},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_THAT([&] { VerifyBundle(*OpenBundle("pets.bundle", bytes)); },
                ThrowsMessage<FormatError>(HasSubstr("pets.bundle")))
        << what;
  }
  // The table of contents tells these, without a look at the entries.
  for (const char* what : {"empty", "a web page", "truncated", "a huge entry", "huge in sum",
                           "too many entries", "one name twice"}) {
    WriteFile(_path, cases.at(what));
    EXPECT_THAT([&] { CheckBundleFile(_path); }, ThrowsMessage<FormatError>(HasSubstr("pets.bundle")))
        << what;
  }
}

// What this process has read from files so far, in bytes.
std::int64_t BytesRead() {
  // On Linux, rchar counts the bytes that read calls returned. The 6 skips the label itself.
  const std::string io = ReadFile("/proc/self/io");
  return std::stoll(io.substr(io.find("rchar:") + 6));
}

TEST_F(BundleArchives, AFileIsCheckedByItsTableOfContentsAndAFailedReadIsNoDamage) {
  // Of random bytes, which do not shrink when packed.
  std::string noise(8 << 20, '\0');
  std::uint32_t state = 1;
  for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  std::string altered = Zip({{"picture.png", noise}, {"pet.template.json", "{}"}});
  altered[altered.find("PK\1\2") - 3] ^= 1;
  WriteFile(_path, altered);

  const std::int64_t before = BytesRead();
  CheckBundleFile(_path);
  // The file holds over 8 MiB, so a check that read the picture would go past this limit.
  EXPECT_LT(BytesRead() - before, 1 << 20);

  SetReadFault([](const std::string&) { return true; });
  EXPECT_THAT([&] { CheckBundleFile(_path); }, ThrowsMessage<IoError>(HasSubstr("pets.bundle")));
}

}  // namespace
}  // namespace engine
