#include "contest/recording_contest.h"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace support {

struct RecordingContest::Running {
  httplib::Server http;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::vector<Form> forms;
};

RecordingContest::RecordingContest(Script script) : _running(std::make_unique<Running>()) {
  Running& running = *_running;
  running.http.Post("/contest/weekly_event.php",
                    [&running, script = std::move(script)](const httplib::Request&, httplib::Response& answer,
                                                           const httplib::ContentReader& read) {
                      Form form;
                      read(
                          [&](const httplib::MultipartFormData& part) {
                            form.emplace_back(part.name, "");
                            return true;
                          },
                          [&](const char* data, std::size_t size) {
                            if (!form.empty()) form.back().second.append(data, size);
                            return true;
                          });
                      {
                        const std::scoped_lock lock(running.mutex);
                        running.forms.push_back(form);
                      }
                      answer.set_content(script(form), "text/plain");
                    });
  // An idle connection would hold up stopping.
  running.http.set_keep_alive_max_count(1);
  running.port = running.http.bind_to_any_port("127.0.0.1");
  running.thread = std::thread([&running] { running.http.listen_after_bind(); });
  while (!running.http.is_running()) std::this_thread::yield();
}

RecordingContest::~RecordingContest() {
  _running->http.stop();
  _running->thread.join();
}

std::string RecordingContest::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(_running->port) + "/";
}

std::vector<RecordingContest::Form> RecordingContest::Forms() const {
  const std::scoped_lock lock(_running->mutex);
  return _running->forms;
}

std::vector<std::string> NamesOf(const RecordingContest::Form& form) {
  std::vector<std::string> names;
  for (const auto& [name, content] : form) names.push_back(name);
  return names;
}

std::string ValueOf(const RecordingContest::Form& form, const std::string& name) {
  const auto field = std::ranges::find(form, name, &RecordingContest::Form::value_type::first);
  return field == form.end() ? "" : field->second;
}

}  // namespace support
