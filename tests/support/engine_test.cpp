/*
 * Owns the engine under test and moves its clock by fixed frames, while a log sink gathers lines
 * for the test to check. All waiting comes down to `Step`, which gives transfers and work aside
 * some real time before each frame.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/net/http.h"
#include "engine/tasks/aside.h"

namespace support {
namespace {

// Long enough for a busy machine to answer within a time-out, short enough to sit through a stalled server.
constexpr int kNetworkMillisPerFrame = 6;

}  // namespace

EngineTest::EngineTest() {
  _previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
    _lines.emplace_back(text);
    if (level == engine::LogLevel::Error) _errors.emplace_back(text);
  });
  RestartEngine();
}

EngineTest::~EngineTest() {
  // The engine ends while the sink is still in place, so that errors logged on the way out count
  // too. The sink refers to this object and must be replaced before it goes.
  _engine.reset();
  engine::SetLogSink(std::move(_previousSink));
  EXPECT_THAT(_errors, ::testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::RestartEngine(const engine::EngineOptions& options) {
  // Assignment alone would build the new engine while the old one still lived.
  _engine.reset();
  _engine = std::make_unique<engine::Engine>(options);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::WaitForTransfers(kNetworkMillisPerFrame);
    engine::WaitForWorkAside(kNetworkMillisPerFrame);
    _engine->Step(kFrame);
  }
}

// Rounds to whole frames: 0.5 seconds are 30.
void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame, so one that already holds costs no game time.
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= seconds) return false;
    Step();
  }
  return true;
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(_errors, {}); }

}  // namespace support
