#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/coverage.h"
#include "engine/draw/pixmap.h"

namespace engine {

// One copy of a picture with the map of where it is clear, which costs about as much as the upload itself
// and is therefore found where the copy is made, on a decoding thread where it can be.
struct Reduction {
  Pixmap pixels;
  Coverage coverage{Vec2i(0, 0)};
};

// A picture as the graphics card wants it: premultiplied, and then halved again and again. The copies
// before the `first` are left empty.
using Reductions = std::vector<Reduction>;
Reductions Reduce(Pixmap picture, int first, int last);

// A PNG file on its way to `Reductions`, on a thread of its own that touches nothing but the file's bytes.
// These must outlive it: its end waits for the thread.
class Decoding {
 public:
  // Each one holds megabytes, so only a few may be at work.
  static bool CanStart();
  Decoding(std::string_view file, std::string source, int first, int last);

  int First() const { return _first; }
  bool IsDone() const;
  // Waits for it, once. Throws `FormatError`.
  Reductions Take() { return _result.get(); }

 private:
  int _first;
  std::future<Reductions> _result;
};

}  // namespace engine
