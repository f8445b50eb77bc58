/*
 * Runs HTTP requests against servers on this machine and checks methods, redirects, limits,
 * timeouts and cancelling. The fixture registers its routes, starts the server and keeps its
 * address, and Send drives one request to its end by stepping the engine. Some routes never finish
 * by themselves and wait for a flag that the destructor raises. Other tests start transfers
 * directly with SendHttp, to have several under way or to run one without an owner.
 */
#include "engine/net/http.h"

#include <httplib.h>

#include <atomic>
#include <optional>

#include "engine/base/files.h"
#include "engine/net/url.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"
#include "support/engine_test.h"
#include "support/front_server.h"
#include "support/hanging_up_server.h"
#include "support/loopback_http.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The first parameter is the owner whose end also ends the task. The request is taken by value
// because a coroutine may outlive the expression that called it.
Task<HttpResponse> Fetch(const Object&, HttpRequest request) {
  co_return co_await SendHttp(std::move(request));
}

void Echo(const httplib::Request& request, httplib::Response& response) {
  // A GET without a type or a body comes back as "GET" and two spaces, which the tests compare
  // literally.
  std::string text = request.method + " " + request.get_header_value("Content-Type") + " " + request.body;
  if (request.is_multipart_form_data()) {
    text.clear();
    for (const auto& [name, part] : request.files) text += name + "=" + part.content + ";";
  }
  response.set_header("X-Seen", request.get_header_value("X-Sent"));
  response.set_content(text, "text/plain");
}

class Http : public support::EngineTest {
 protected:
  Http() {
    _server.Get("/echo", Echo).Post("/echo", Echo).Put("/echo", Echo);
    const auto redirect = [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Redirect", "yes");
      // Without a target it leads back to itself, so a client that follows it blindly would never
      // finish.
      response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/redirect", 307);
    };
    _server.Get("/redirect", redirect).Post("/redirect", redirect);
    const auto moved = [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect("/echo", std::stoi(request.get_param_value("status")));
    };
    _server.Post("/moved", moved).Put("/moved", moved);
    const auto large = [](const httplib::Request&, httplib::Response& response) {
      response.body = std::string(3 << 20, 'x');
    };
    _server.Get("/large", large).Post("/large", large);
    // The body is sent in chunks of 600 with no length announced, so a limit of 1000 can be
    // noticed only while reading, at the second chunk.
    _server.Get("/endless", [this](const auto&, auto& response) {
      response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
        const std::string part(600, 'x');
        return !_isEnding && sink.write(part.data(), part.size());
      });
    });
    // Holds the request unanswered until the flag turns true.
    const auto stall = [this](const httplib::Request&, httplib::Response&) { _isEnding.wait(false); };
    _server.Get("/stall", stall).Post("/stall", stall);
    _base = _running.emplace(_server).Address();
  }

  ~Http() override {
    RestartEngine();  // closes the connections that the server would wait for
    // The flag has to be raised and announced before the server is reset, or the handlers of
    // stalled requests would still be blocked while it shuts down.
    _isEnding = true;
    _isEnding.notify_all();
    _running.reset();
  }

  HttpResponse Send(HttpRequest request) { return Await(Fetch(*_owner, std::move(request))); }

  httplib::Server _server;
  std::optional<support::LoopbackHttp> _running;
  std::atomic<bool> _isEnding = false;
  std::string _base;
  Ref<Node> _owner = &Node::Create("owner");
  support::TempFolder _folder;
};

TEST_F(Http, SendsEveryMethodWithItsBodyAndHeaders) {
  const std::string url = _base + "/echo";
  // The explicit length keeps the zero byte, which shows that bodies are not cut off there.
  const std::string binary("\x89P\0G", 4);
  EXPECT_EQ(Send({.url = url}).body, "GET  ");
  EXPECT_EQ(Send({.url = url, .method = HttpMethod::Post, .body = "a=" + UrlEncode("b &")}).body,
            "POST application/x-www-form-urlencoded a=b%20%26");
  EXPECT_EQ(Send({.url = url, .method = HttpMethod::Post, .form = {{"a", "1"}, {"image", binary}}}).body,
            "a=1;image=" + binary + ";");
  EXPECT_EQ(Send({url, HttpMethod::Put, {{"Content-Type", "application/json"}}, "{}"}).body,
            "PUT application/json {}");

  // The two names differ only in case, so they are one header and the later value wins. Reading
  // the answer's header ignores case as well.
  const HttpResponse head = Send({url, HttpMethod::Head, {{"X-Sent", "first"}, {"x-sent", "second"}}});
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.Header("x-SEEN"), "second");
  EXPECT_EQ(head.body, "");
  EXPECT_EQ(Send({.url = _base + "/large"}).body.size(), 3u << 20);
}

TEST_F(Http, ARedirectKeepsTheMethodAndTheBodyUnlessItSaysToGetAnother) {
  const std::string binary("\x89P\0G", 4);
  // Only 303 tells the client to fetch the new address with GET, which also drops the body and its
  // type. The other four must repeat the request unchanged.
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    const std::string url = _base + "/moved?status=" + std::to_string(status);
    EXPECT_EQ(Send({.url = url, .method = HttpMethod::Post, .body = "a=b"}).body,
              status == 303 ? "GET  " : "POST application/x-www-form-urlencoded a=b");
    EXPECT_EQ(Send({.url = url, .method = HttpMethod::Post, .form = {{"a", "1"}, {"image", binary}}}).body,
              status == 303 ? "GET  " : "a=1;image=" + binary + ";");
    if (status != 303) {
      EXPECT_EQ(Send({url, HttpMethod::Put, {{"Content-Type", "application/json"}}, "{}"}).body,
                "PUT application/json {}");
    }
  }
}

TEST_F(Http, TellsHttpErrorsFromNetworkErrors) {
  const HttpResponse missing = Send({.url = _base + "/missing"});
  // A 404 is still an answer from the server, so it is an HTTP error and not a network error.
  EXPECT_TRUE(missing.Failed() && missing.IsHttpError() && !missing.isNetworkError);
  EXPECT_THAT(missing.error, HasSubstr("404"));

  // These get no usable answer: addresses that cannot be fetched, a port that refuses, loops of
  // redirects, bodies over the limit and a header value with a line break in it.
  for (const HttpRequest& request : std::vector<HttpRequest>{
           {.url = ""},
           {.url = "no address"},
           {.url = "ftp://127.0.0.1/file"},
           {.url = "http://127.0.0.1:1/"},
           {.url = _base + "/redirect"},
           {.url = _base + "/redirect", .method = HttpMethod::Post},
           {.url = _base + "/large", .maxResponseBytes = 1000},
           {.url = _base + "/redirect?to=/large", .method = HttpMethod::Post, .maxResponseBytes = 1000},
           {.url = _base + "/endless", .maxResponseBytes = 1000},
           {.url = _base + "/echo", .headers = {{"X-Sent", "a\r\nX-Other: b"}}},
       }) {
    const HttpResponse response = Send(request);
    // A body cut off by the limit must not be handed over in part.
    EXPECT_TRUE(response.isNetworkError && !response.error.empty() && response.body.empty()) << request.url;
  }
}

// A server that stores a request and then fails before it answers has acted on it, and would act again on
// each copy: a vote would count twice, and an analytics event too. Curl resends a request on a kept
// connection that closes unanswered, also on the hop after a redirect.
TEST_F(Http, ARequestThatIsNotSafeToRepeatIsSentOnceAtEveryHop) {
  // A GET is answered, while for other methods the empty result makes the server hang up after it
  // has recorded the request.
  const support::HangingUpServer server([](const support::HangingUpServer::Request& request) {
    return request.method == "GET" ? std::optional<std::string>("kept") : std::nullopt;
  });
  const auto arrived = [&] {
    return std::ranges::count_if(server.Received(),
                                 [](const auto& request) { return request.method != "GET"; });
  };
  const std::string direct = server.Address() + "/contest";
  std::vector<std::unique_ptr<support::FrontServer>> fronts;
  // 303 is left out because it would turn a POST into a GET, which this server answers.
  for (const int status : {307, 301, 302, 308})
    fronts.push_back(std::make_unique<support::FrontServer>(server.Address() + "/", status));

  for (const std::string& url : {direct, fronts[0]->BaseUrl() + "contest", fronts[1]->BaseUrl() + "contest",
                                 fronts[2]->BaseUrl() + "contest", fronts[3]->BaseUrl() + "contest"}) {
    for (const HttpRequest& lost : {
             // A multipart form, a plain body and a PUT are each tried on every address.
             HttpRequest{.url = url, .method = HttpMethod::Post, .form = {{"candidate_id", "a"}}},
             HttpRequest{.url = url, .method = HttpMethod::Post, .body = "candidate_id=a"},
             HttpRequest{.url = url, .method = HttpMethod::Put, .body = "{}"},
         }) {
      SCOPED_TRACE(url + (lost.method == HttpMethod::Put ? " PUT" : " POST"));
      // Two at once leave two connections open for what comes next.
      const HttpTransfer first = SendHttp({.url = direct}), second = SendHttp({.url = direct});
      // Both must be finished before the next request, so that their connections are idle and can
      // be used again.
      ASSERT_TRUE(StepUntil([&] { return first.IsDone() && second.IsDone(); }));
      ASSERT_EQ(second.Response().body, "kept");

      // Requests of earlier rounds stay in the server's list, so only the difference counts.
      const std::ptrdiff_t before = arrived();
      EXPECT_TRUE(Send(lost).isNetworkError);
      EXPECT_EQ(arrived() - before, 1);
    }
  }
  EXPECT_EQ(Send({.url = direct}).body, "kept");
}

TEST_F(Http, ReadsAFileOnlyWhenAskedToAndNeverByRedirect) {
  // The space, the # and the % all have a meaning in addresses or are not allowed there, so the
  // path survives only if it is escaped properly.
  const std::string path = _folder.PathOf("a #1%.txt");
  WriteFile(path, "secret");
  EXPECT_EQ(Send({.url = FileUrl(path), .isLocalFile = true}).body, "secret");
  EXPECT_TRUE(Send({.url = FileUrl(path + "x"), .isLocalFile = true}).isNetworkError);
  // The same address without the flag is refused although the file exists.
  EXPECT_TRUE(Send({.url = FileUrl(path)}).isNetworkError);
  WriteFile(_folder.PathOf("plain"), "secret");
  for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
    EXPECT_THAT(
        Send({.url = _base + "/redirect?to=" + FileUrl(_folder.PathOf("plain")), .method = method}).error,
        HasSubstr("\"file\""));
  }

  const HttpResponse followed = Send({.url = _base + "/redirect?to=/echo"});
  EXPECT_EQ(followed.body, "GET  ");
  // Headers of the redirect itself must not show up in the final response.
  EXPECT_EQ(followed.Header("X-Redirect"), std::nullopt);
}

TEST_F(Http, TimeOutsCountGameTime) {
  const double start = Clock::Now();
  // Sets no timeout of its own. It has run for 1 second when the next request ends and for about
  // 14.5 after the long frame, and it is still going. Another 0.6 seconds takes it past 15, where
  // it ends.
  const HttpTransfer unlimited = SendHttp({.url = _base + "/stall"});
  EXPECT_EQ(Send({.url = _base + "/stall", .timeoutSeconds = 1}).error, "Request timeout");
  EXPECT_NEAR(Clock::Now() - start, 1, 0.05);

  Clock::BeginFrame(13.5f);
  Step();
  EXPECT_FALSE(unlimited.IsDone());
  StepSeconds(0.6);
  EXPECT_EQ(unlimited.Response().error, "Request timeout");

  // Over every hop.
  const double redirectedStart = Clock::Now();
  // The redirect is answered at once and the next hop stalls. One second has to cover both
  // together, not each hop anew.
  const HttpRequest redirected = {
      .url = _base + "/redirect?to=/stall", .method = HttpMethod::Post, .timeoutSeconds = 1};
  EXPECT_EQ(Send(redirected).error, "Request timeout");
  EXPECT_NEAR(Clock::Now() - redirectedStart, 1, 0.05);
}

TEST_F(Http, ATransferEndsWithItsOwnerOrWithTheRun) {
  const auto task = Fetch(*_owner, {.url = _base + "/stall"});
  Step(3);
  _owner->Destroy();
  Step(2);
  EXPECT_FALSE(task.IsRunning());
  const auto start = std::chrono::steady_clock::now();
  // The wait may last ten seconds, so returning within five shows that the transfer itself was
  // stopped, not just the task that awaited it.
  WaitForTransfers(10'000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it is still in flight";

  // This transfer has no owner, so it is the restart that has to finish it, with a network error
  // for whoever still holds it.
  const HttpTransfer kept = SendHttp({.url = _base + "/stall"});
  Step();
  RestartEngine();
  EXPECT_TRUE(kept.IsDone() && kept.Response().isNetworkError);
}

TEST(Urls, AreParsedAndEscaped) {
  const std::optional<Url> url = Url::Parse("HTTP://host:81/a/../b c.png?x=1");
  ASSERT_TRUE(url && url->IsWeb());
  // The scheme becomes lower case, "/a/.." cancels out and the space is escaped, while the port
  // and the query stay.
  EXPECT_EQ(url->absolute, "http://host:81/b%20c.png?x=1");
  EXPECT_EQ(UrlDecode(url->path), "/b c.png");
  EXPECT_FALSE(Url::Parse("/relative/path"));
  // The result is in milliseconds since 1970.
  EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784'111'777'000);
  EXPECT_EQ(ParseHttpDate("soon"), std::nullopt);
}

}  // namespace
}  // namespace engine
