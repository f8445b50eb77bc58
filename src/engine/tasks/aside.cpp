#include "engine/tasks/aside.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

// One piece of work and what it leaves for the frame loop: its lines and its failure.
class Job {
 public:
  void Run(const std::function<void()>& work) {
    const LogSink previous = SetThreadLogSink(
        [this](LogLevel level, std::string_view text) { _lines.emplace_back(level, std::string(text)); });
    try {
      work();
    } catch (...) {
      _error = std::current_exception();
    }
    SetThreadLogSink(previous);
    _isDone.store(true, std::memory_order_release);
  }

  bool IsDone() const { return _isDone.load(std::memory_order_acquire); }

  // Once it is done, on the frame loop's thread. Writes its lines once, whoever asks first.
  void ReleaseLines() {
    for (const auto& [level, text] : std::exchange(_lines, {})) {
      switch (level) {
        case LogLevel::Info: Log(text); break;
        case LogLevel::Warning: LogWarning(text); break;
        case LogLevel::Error: LogError(text); break;
      }
    }
  }

  void ThrowIfFailed() const {
    if (_error) std::rethrow_exception(_error);
  }

 private:
  std::vector<std::pair<LogLevel, std::string>> _lines;
  std::exception_ptr _error;
  std::atomic<bool> _isDone = false;
};

// The threads of this run. A job whose task has gone still has its lines written.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    for (auto& [thread, job] : _running) {
      thread.join();
      job->ReleaseLines();
    }
  }

  std::shared_ptr<Job> Start(std::function<void()> work) {
    EndFinished();
    auto job = std::make_shared<Job>();
    _running.emplace_back(std::thread([job, work = std::move(work)] { job->Run(work); }), job);
    return job;
  }

  bool IsBusy() {
    EndFinished();
    return !_running.empty();
  }

 private:
  void EndFinished() {
    std::erase_if(_running, [](auto& running) {
      auto& [thread, job] = running;
      if (!job->IsDone()) return false;
      thread.join();
      job->ReleaseLines();
      return true;
    });
  }

  std::vector<std::pair<std::thread, std::shared_ptr<Job>>> _running;
};

}  // namespace

Task<> RunAside(std::function<void()> work) {
  const std::shared_ptr<Job> job = RunState<Workers>().Start(std::move(work));
  co_await Until([job] { return job->IsDone(); });
  job->ReleaseLines();
  job->ThrowIfFailed();
}

void WaitForWorkAside(int milliseconds) {
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  Workers& workers = RunState<Workers>();
  while (workers.IsBusy() && steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace engine
