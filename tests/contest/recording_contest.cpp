/*
 * Serves the contest to a test: a posted form is read part by part, recorded, and answered with
 * the script's text, and a GET is answered from the published pictures or with 404. Handlers run
 * on the server's threads while the test reads and publishes from its own, so one mutex guards
 * both the forms and the pictures. The handlers refer to the state on the heap, which stays in
 * place until the loop has ended.
 */
#include "contest/recording_contest.h"

#include <httplib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "support/loopback_http.h"

namespace support {

struct RecordingContest::Running {
  httplib::Server http;
  mutable std::mutex mutex;
  std::vector<Form> forms;
  std::map<std::string, std::string> published;
  // Ends first, before what its answers use.
  std::optional<LoopbackHttp> loop;
};

RecordingContest::RecordingContest(Script script) : _running(std::make_unique<Running>()) {
  Running& running = *_running;
  running.http.Post("/contest/weekly_event.php",
                    [&running, script = std::move(script)](const httplib::Request&, httplib::Response& answer,
                                                           const httplib::ContentReader& read) {
                      Form form;
                      read(
                          [&](const httplib::MultipartFormData& part) {
                            // Begins a new field as soon as its header is read, so a field without
                            // content is still recorded in its place.
                            form.emplace_back(part.name, "");
                            return true;
                          },
                          [&](const char* data, std::size_t size) {
                            // One field may arrive in several pieces, each of which belongs to the
                            // newest field. Returning true goes on reading.
                            if (!form.empty()) form.back().second.append(data, size);
                            return true;
                          });
                      {
                        // The lock is dropped before the script runs, so a script may call Forms()
                        // or Publish() without a deadlock. The form is stored before the answer is
                        // sent, so whoever has the answer finds the form recorded.
                        const std::scoped_lock lock(running.mutex);
                        running.forms.push_back(form);
                      }
                      answer.set_content(script(form), "text/plain");
                    });
  running.http.Get(".*", [&running](const httplib::Request& request, httplib::Response& answer) {
    const std::scoped_lock lock(running.mutex);
    // The path comes without its query, so "a.png?signature=7" finds what was published for
    // "a.png".
    const auto file = running.published.find(request.path);
    if (file == running.published.end()) {
      answer.status = 404;
    } else {
      answer.set_content(file->second, "image/png");
    }
  });
  // An idle connection would hold up stopping.
  running.http.set_keep_alive_max_count(1);
  // Comes last, so that the handlers and the limit above are in place before any request.
  running.loop.emplace(running.http);
}

// Defined here because the pointer can delete Running only where that type is complete.
RecordingContest::~RecordingContest() = default;

std::string RecordingContest::BaseUrl() const { return _running->loop->Address() + "/"; }

std::vector<RecordingContest::Form> RecordingContest::Forms() const {
  const std::scoped_lock lock(_running->mutex);
  // A copy made under the lock, as more forms may arrive while the caller goes through it.
  return _running->forms;
}

void RecordingContest::Publish(const std::string& path, std::string body) {
  const std::scoped_lock lock(_running->mutex);
  _running->published[path] = std::move(body);
}

std::vector<std::string> NamesOf(const RecordingContest::Form& form) {
  std::vector<std::string> names;
  for (const auto& [name, content] : form) names.push_back(name);
  return names;
}

std::string ValueOf(const RecordingContest::Form& form, const std::string& name) {
  // With several fields of one name, the first one counts.
  const auto field = std::ranges::find(form, name, &RecordingContest::Form::value_type::first);
  return field == form.end() ? "" : field->second;
}

}  // namespace support
