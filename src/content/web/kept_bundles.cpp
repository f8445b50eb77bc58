#include "content/web/kept_bundles.h"

#include <fmt/core.h>

#include <map>

#include "core/saved/state_files.h"
#include "device/device.h"
#include "engine/assets/bundle_archive.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/net/url.h"
#include "engine/scene/bundle_check.h"
#include "engine/tasks/aside.h"
#include "engine/tasks/waits.h"

namespace ribbon {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
  constexpr std::uint32_t kPolynomial = 0xedb88320;
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
  }
  return ~crc;
}

// A file that cannot be read now may still be whole, so only damage removes it.
template <class Result, class Use>
Result UseOrRemove(const std::string& path, Use use) {
  if (!FileExists(path)) return Result();
  try {
    return use();
  } catch (const FormatError& error) {
    LogWarning(Describe(error));
    RunLogged([&] { RemoveFile(path); });
  } catch (const Error& error) {
    LogWarning(Describe(error));
  }
  return Result();
}

// The downloads of this run whose files could not be written, by the path that they would have had.
struct HeldInMemory {
  std::map<std::string, std::shared_ptr<Bundle>> byPath;
};

std::shared_ptr<Bundle> HeldAt(const std::string& path) {
  const auto& held = RunState<HeldInMemory>().byPath;
  const auto found = held.find(path);
  return found == held.end() ? nullptr : found->second;
}

void HoldInMemory(const std::string& path, std::shared_ptr<Bundle> bundle) {
  auto& held = RunState<HeldInMemory>().byPath;
  if (bundle) {
    held[path] = std::move(bundle);
  } else {
    held.erase(path);
  }
}

// The archive is whole and undamaged by the time this runs, so what fails here is the server's file as it
// stands, but for a passing fault of the device: a read of the game's own files that fails (too many open
// files, an update replacing them), or memory running short in the archive's library (both `IoError`) or
// elsewhere (`std::bad_alloc`, which is no `Error`). Those say nothing of the file, which is tried again as
// after a network fault.
template <class Check>
auto AsRefusal(Check check) {
  try {
    return check();
  } catch (const IoError&) {
    throw;
  } catch (const Error& error) {
    throw RefusedBundle(error.what());
  }
}

// Aside. False when the file is not in place, so that the download is held for the rest of the run. A file
// that the rename has put in place is whole and new, even though the flush of its folder failed.
bool Write(const std::string& path, const std::string& bytes) {
  try {
    WriteFile(path, bytes);
  } catch (const FolderNotFlushed& error) {
    LogError(Describe(error));
  } catch (const IoError& error) {
    LogError(Describe(error));
    // The earlier download would pass for this one from now on.
    RunLogged([&] { RemoveFile(path); });
    return false;
  }
  return true;
}

}  // namespace

Task<std::shared_ptr<Bundle>> KeptBundles::Admit(std::string url, std::shared_ptr<const std::string> bytes,
                                                 std::uint32_t version, std::uint32_t crc,
                                                 BundleCheck check) {
  // The data folder is the run's, so its place is found here.
  const std::string path = PathOf(url, version);
  // Several megabytes to unpack and check, which would hold the frame.
  struct Opened {
    std::shared_ptr<Bundle> bundle;
    LoadedParts parts;
  };
  Opened opened = co_await ComputeAside<Opened>([=] {
    if (crc != 0 && Crc32(*bytes) != crc) throw FormatError(url + " fails its checksum");
    std::shared_ptr<Bundle> bundle = OpenBundle(url, *bytes);
    VerifyBundle(*bundle);
    // Once kept, it serves at every start: so it must serve as play will use it.
    LoadedParts parts = AsRefusal([&] { return LoadEveryPicture(*bundle); });
    return Opened{bundle, std::move(parts)};
  });
  // Its templates find the parts above at hand, and are built of what the frames use, as is what play asks
  // of it.
  AsRefusal([&] {
    BuildEveryTemplate(*opened.bundle);
    if (check) check(*opened.bundle);
  });
  opened.parts.clear();
  const bool isWritten = co_await ComputeAside<bool>([path, bytes] { return Write(path, *bytes); });
  HoldInMemory(path, isWritten ? nullptr : opened.bundle);
  co_return opened.bundle;
}

Task<std::shared_ptr<Bundle>> KeptBundles::Open(std::string url, std::uint32_t version) {
  // No load completes in the frame that began it.
  co_await NextFrame();
  // Its entries were checked when it was admitted, and each is checked again when it is read.
  const std::string path = PathOf(url, version);
  if (std::shared_ptr<Bundle> held = HeldAt(path)) co_return held;
  co_return UseOrRemove<std::shared_ptr<Bundle>>(path, [&] { return OpenBundleFile(path); });
}

bool KeptBundles::Has(const std::string& url) {
  const std::string path = PathOf(url);
  if (HeldAt(path)) return true;
  return UseOrRemove<bool>(path, [&] {
    CheckBundleFile(path);
    return true;
  });
}

void KeptBundles::Forget(const std::string& url) {
  HoldInMemory(PathOf(url), nullptr);
  RunLogged([&] { RemoveFile(PathOf(url)); });
}

std::string KeptBundles::PathOf(const std::string& url, std::uint32_t version) {
  const std::string path = Url::Parse(url).value_or(Url{}).path;
  // Escaped and prefixed, no name can lead out of the folder.
  const std::string name = UrlEncode(UrlDecode(path.substr(path.rfind('/') + 1)));
  return JoinPath(device::DataFolder(), fmt::format("{}/{}-{}", StateFiles::kKeptBundles, version, name));
}

}  // namespace ribbon
