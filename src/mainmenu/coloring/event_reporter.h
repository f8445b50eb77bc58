#pragma once

#include <map>
#include <string>

namespace ribbon::coloring::Analytics {

// The colouring book's reports, which go nowhere.
class EventReporter {
 public:
  static void ReportEvent(const std::string& /*name*/) {}
  static void ReportEvent(const std::string& /*name*/, const std::string& /*value*/) {}
  static void ReportEvent(const std::string& /*name*/, const std::map<std::string, std::string>& /*values*/) {
  }
};

}  // namespace ribbon::coloring::Analytics
