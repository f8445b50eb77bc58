#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The frame loop, the task runner and the event bus log these and go on.
struct Error : std::runtime_error {
  explicit Error(const std::string& text = {}) : std::runtime_error(text) {}
};

struct ArgumentError : Error {
  using Error::Error;
};
struct OutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct NullReferenceError : Error {
  using Error::Error;
};
struct KeyNotFoundError : Error {
  using Error::Error;
};
struct InvalidOperationError : Error {
  using Error::Error;
};
struct NotImplementedError : Error {
  using Error::Error;
};
// A file or text that is damaged or has the wrong shape. The message names it.
struct FormatError : Error {
  using Error::Error;
};
struct IoError : Error {
  using Error::Error;
};

}  // namespace engine
