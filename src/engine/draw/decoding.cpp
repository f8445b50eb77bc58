/*
 * Decodes a picture on another thread into premultiplied, repeatedly halved copies with their
 * coverage. The constructor starts the work, and the future carries the result or the exception to
 * `Take`.
 */
#include "engine/draw/decoding.h"

#include <ranges>

#include "engine/base/run_state.h"
#include "engine/draw/picture_files.h"

namespace engine {
namespace {

constexpr long kMostAtWork = 3;

// Each thread holds a copy of the token while it works.
struct Workers {
  std::shared_ptr<int> token = std::make_shared<int>();
};

}  // namespace

Reductions Reduce(Pixmap picture, int first, int last) {
  picture.Premultiply();
  Reductions copies(last + 1);
  copies[0].pixels = std::move(picture);
  for (int i = 1; i <= last; ++i) {
    copies[i].pixels = copies[i - 1].pixels.Halved();
    // Halving needs just the copy before, so unwanted larger ones are freed early: with `first` 2,
    // copies 0 and 1 go.
    if (i <= first) copies[i - 1].pixels = Pixmap();
  }
  for (Reduction& copy : copies | std::views::drop(first)) {
    copy.coverage = Coverage(copy.pixels.size);
    copy.coverage.Add({0, 0}, copy.pixels);
  }
  return copies;
}

// The run's own reference counts too, so a use count of 3 means two at work and room for a third.
bool Decoding::CanStart() { return RunState<Workers>().token.use_count() <= kMostAtWork; }

Decoding::Decoding(std::string_view file, std::string source, int first, int last)
    : _first(first),
      _result(std::async(
          std::launch::async,
          [=](std::shared_ptr<int>) { return Reduce(DecodePicture(file, source), first, last); },
          RunState<Workers>().token)) {}

bool Decoding::IsDone() const {
  return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
