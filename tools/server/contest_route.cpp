/*
 * Answers the game's contest requests over HTTP. Pictures are served by path; a POST to the
 * endpoint first brings the calendar up to date and then gets an Exchange of its own, which picks
 * the answer by "request_type". Answers are text: fields joined by "|", list items by "^" and
 * their values by ",". The contest itself holds all state that outlasts a request.
 */
#include "server/contest_route.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "engine/base/md5.h"
#include "server/routes.h"

namespace server {
namespace {

constexpr std::string_view kEndpoint = "/contest/weekly_event.php";
constexpr std::string_view kPictures = "/contest/pictures/";
// A signature covers bytes 100 to 109 of a picture.
constexpr std::size_t kSignedFrom = 100, kSignedBytes = 10;

Response Refusal(const char* why) { return {.status = 400, .body = fmt::format("error={}", why)}; }

std::string Signature(std::string salt, const std::string& png) {
  // Each byte is added as a decimal number: 7 and 255 add "7255". Read as signed, 255 would add
  // "-1". The picture must be long enough, which Upload checks first.
  for (const unsigned char byte : png.substr(kSignedFrom, kSignedBytes)) salt += std::to_string(byte);
  return engine::Md5Hex(salt);
}

// One request to the endpoint.
class Exchange {
 public:
  Exchange(Contest& contest, const Request& request, std::string pictureFolder)
      : _contest(contest), _request(request), _pictureFolder(std::move(pictureFolder)) {}

  // Types 3 and 4 are a like and a dislike. An id with one of the separators would break up the
  // lists it appears in.
  Response Answer() {
    // It is quoted in other players' answers.
    if (_user.empty() || _user.find_first_of("|=^,") != _user.npos) return Refusal("user_id");
    const std::string type = Field("request_type");
    if (type == "0") return {.body = Status()};
    if (type == "1") return {.body = ShortData()};
    if (type == "2") return Upload();
    if (type == "3" || type == "4") return Vote(type == "3");
    if (type == "9") return {.body = FullData()};
    return Refusal("request_type");
  }

 private:
  // A missing field reads as an empty one, so the checks treat both alike.
  std::string Field(const std::string& name) const {
    return _request.form.contains(name) ? _request.form.at(name) : "";
  }

  std::string Stage() const {
    // The status is 0 for sending and 1 for voting, like the values of the enum Stage.
    return fmt::format("week-number={}|contest-status={:d}", _contest.Week(), _contest.IsVoting());
  }

  std::string Status() const {
    return fmt::format("server-time={}|{}|time-next-status={}|time-next-status2={}", std::time(nullptr),
                       Stage(), _contest.SecondsLeft(),
                       _contest.SecondsLeft() + _contest.Options().stageSeconds);
  }

  // `form` picks from the uid, the hardware id, the address, the score and the place.
  std::string List(int week, std::string_view form) {
    std::string list;
    for (int place = 0; const Entry& entry : _contest.Ranking(week)) {
      // Places count from 1, as the increment comes before the entry is written.
      if (place++ > 0) list += '^';
      list += fmt::format(fmt::runtime(form), entry.uid, entry.hardwareId, _pictureFolder + entry.picture,
                          entry.Score(), place);
    }
    return list;
  }

  std::string OwnData() {
    std::string picture, last, likes;
    for (const Entry& entry : _contest.Ranking(_contest.Week())) {
      if (entry.hardwareId == _user) picture = _pictureFolder + entry.picture;
      // Likes holds this user's votes on others, such as "rival_3,1^rival_5,0", not the votes she
      // got.
      if (!entry.votes.contains(_user)) continue;
      likes += fmt::format("{}{},{:d}", likes.empty() ? "" : "^", entry.hardwareId, entry.votes.at(_user));
    }
    // Last week's result stays empty if she had no entry then.
    for (const Entry& entry : _contest.Ranking(_contest.Week() - 1)) {
      if (entry.hardwareId == _user)
        last = fmt::format("{}{},{}", _pictureFolder, entry.picture, entry.Score());
    }
    return fmt::format("{}|time-until-next-status={}|my-picture-url={}|my-last-contestant={}|likes={}",
                       Stage(), _contest.SecondsLeft(), picture, last, likes);
  }

  std::string ShortData() {
    // While voting, the candidates of this week; while sending, last week's ranking, without uids.
    return OwnData() + (_contest.IsVoting() ? "|contestants=" + List(_contest.Week(), "{0},{1},{2},{3},{4}")
                                            : "|winners=" + List(_contest.Week() - 1, "{1},{2},{3},{4}"));
  }

  std::string FullData() { return OwnData() + "|contestants=" + List(_contest.Week(), "{0},{1},{2},{3}"); }

  Response Upload() {
    const std::string png = Field("image_data");
    // The length is checked before the signature, which reads up to byte 109.
    if (!png.starts_with("\x89PNG") || png.size() < kSignedFrom + kSignedBytes) return Refusal("image_data");
    if (Field("code") != Signature(_contest.Options().salt, png)) return Refusal("code");
    if (_contest.IsVoting()) return Refusal("stage");
    return {.body = "result=ok|saved_image=" + _pictureFolder + _contest.Enter(_user, png)};
  }

  Response Vote(bool isLike) {
    if (!_contest.IsVoting()) return Refusal("stage");
    // With "cancel" the vote is taken back, whichever of the two types was sent.
    const auto vote = Field("cancel") == "1" ? std::nullopt : std::optional(isLike);
    return _contest.Vote(_user, Field("candidate_id"), vote) ? Response{.body = "result=ok"}
                                                             : Refusal("candidate_id");
  }

  Contest& _contest;
  // Only a reference, so an Exchange must not outlive its request.
  const Request& _request;
  const std::string _pictureFolder;
  // Filled through Field, which reads `_request`, so it must be declared after that.
  const std::string _user = Field("user_id");
};

// Takes the request by value, as its path is rewritten for the content folder:
// "/contest/pictures/rivals/3.png" becomes "/rivals/3.png". Uploaded pictures come first, and
// other names are not found.
Response Picture(const Contest& contest, const std::string& contentFolder, Request request) {
  const std::string name = request.path.substr(kPictures.size());
  if (const auto png = contest.UploadedPicture(name)) return {.contentType = "image/png", .body = *png};
  request.path = "/" + name;
  return name.starts_with("rivals/") ? FileRoute(contentFolder)(request) : NotFound();
}

}  // namespace

// The handler holds `contest` by reference, so the contest must outlive it.
Handler ContestRoute(Contest& contest, std::string contentFolder, std::function<std::string()> baseUrl) {
  return [&contest, contentFolder, baseUrl](const Request& request) {
    if (request.path.starts_with(kPictures)) return Picture(contest, contentFolder, request);
    if (request.method != "POST" || request.path != kEndpoint) return NotFound();
    // Comes before the answer, so that a stage whose time is up takes no more uploads or votes.
    contest.CatchUp();
    // The leading slash is dropped, so the base URL has to end with one.
    return Exchange(contest, request, baseUrl().append(kPictures.substr(1))).Answer();
  };
}

}  // namespace server
