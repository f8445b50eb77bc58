#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace support {

// A contest server of the test's own, on loopback. It keeps the fields of each form in the order in which
// they arrived, as a server that reads a form part by part meets them, and answers with what its script says.
// Its pictures are those that the test publishes.
class RecordingContest {
 public:
  // Names and contents, in the order sent.
  using Form = std::vector<std::pair<std::string, std::string>>;
  using Script = std::function<std::string(const Form& form)>;

  explicit RecordingContest(Script script);
  ~RecordingContest();

  // "http://127.0.0.1:<port>/", the folder that holds "contest/".
  std::string BaseUrl() const;
  // Every form so far, in order of arrival.
  std::vector<Form> Forms() const;
  // Answers a GET of the path, whatever its query, with these bytes from now on.
  void Publish(const std::string& path, std::string body);

 private:
  struct Running;
  std::unique_ptr<Running> _running;
};

// The names of a form's fields, in order.
std::vector<std::string> NamesOf(const RecordingContest::Form& form);
// The content of its field of that name; empty when there is none.
std::string ValueOf(const RecordingContest::Form& form, const std::string& name);

}  // namespace support
