#pragma once

#include <chrono>

namespace bench {

// The steady clock, which is the same in every process.
inline double NowMillis() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class Stopwatch {
 public:
  double Millis() const { return NowMillis() - _start; }

 private:
  double _start = NowMillis();
};

}  // namespace bench
