/*
 * Shares out the indexes of a loop between the calling thread and helpers drawn from one global
 * budget. The caller works too, so nested calls go on even when the budget is spent.
 */
#include "packer/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace packer {
namespace {

// Twice the cores, since some threads only wait for a picture that another is drawing.
std::atomic<int> spare_threads = 2 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

bool TakeThread() {
  // Taking first and giving back on failure stays correct when threads race: from 1, two callers
  // see 1 and 0, and one gains a thread.
  if (spare_threads-- > 0) return true;
  ++spare_threads;
  return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::exception_ptr> errors(count);
  const auto run_one = [&] {
    const size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      errors[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::jthread> threads;
  do {
    while (next + threads.size() + 1 < count && TakeThread()) {
      threads.emplace_back([&] {
        while (run_one()) continue;
        ++spare_threads;
      });
    }
  } while (run_one());
  // Joins the helpers, which still use the locals above and write to `errors`.
  threads.clear();

  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace packer
