// The form body the HTTP client posts, which addresses it may post to, and how its transfers meet
// a headless run's pacing.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "engine/core/app.h"
#include "engine/net/curl_transport.h"
#include "engine/net/form.h"
#include "engine/net/url_policy.h"

namespace {

TEST(NetFormTest, NamesAndValuesArePercentEncodedSoNoValueCanAddAField) {
  EXPECT_EQ(engine::net::form_body({{"uid", "7"}, {"nickname", "a&token=b"}, {"str", "1+1 = 2%"}}),
            "uid=7&nickname=a%26token%3Db&str=1%2B1%20%3D%202%25");
  EXPECT_EQ(engine::net::form_body({{"na me", "용"}}), "na%20me=%EC%9A%A9");
  EXPECT_EQ(engine::net::form_body({}), "");
  EXPECT_EQ(engine::net::percent_encode("AZaz09-._~"), "AZaz09-._~");
}

TEST(NetUrlPolicyTest, HttpsAnywhereHttpOnlyOnLoopback) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://game.example/handler/login_req.php", true},
      {"HTTPS://Game.Example/x.php", true},
      {"http://127.0.0.1:4000/ip_get_req.php", true},
      {"http://127.9.9.9/x.php", true},
      {"http://localhost:4000/x.php", true},
      {"http://[::1]:4000/x.php", true},
      {"http://game.example/x.php", false},
      {"http://10.0.0.1/x.php", false},
      {"http://[::2]/x.php", false},
      {"http://localhost.example/x.php", false},
      {"https://game.example/x.php?token=1", false},
      {"https://game.example/x.php#f", false},
      {"https://user:pw@game.example/x.php", false},
      {"file:///etc/passwd", false},
      {"/debug_log_req.php", false},
      {"https://game.example/a b.php", false},
      {"", false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(engine::net::is_allowed_url(c.url, &why), c.allowed) << c.url;
    EXPECT_EQ(why.empty(), c.allowed) << c.url;
  }
}

// A URL that may not be used is never sent: it completes without a response, in a later frame,
// and holds the app's real time only until then.
TEST(NetCurlTransportTest, ARefusedUrlCompletesWithoutAResponseOnTheNextFrame) {
  engine::app app;
  engine::net::curl_transport transport;
  int completions = 0;
  engine::net::http_result seen;
  const engine::net::attempt_id id =
      transport.post("http://game.example/x.php", {{"a", "1"}}, [&](engine::net::attempt_id, const engine::net::http_result& r) {
        ++completions;
        seen = r;
      });
  EXPECT_NE(id, 0u);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(transport.in_flight(), 1u);
  EXPECT_TRUE(app.real_time_held());
  EXPECT_TRUE(transport.wait(10.0));  // its completion is ready for the next frame
  EXPECT_EQ(completions, 0);
  app.step();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(seen.has_response);
  EXPECT_NE(seen.error.find("loopback"), std::string::npos) << seen.error;
  EXPECT_FALSE(app.real_time_held());
  // An aborted attempt never completes.
  const engine::net::attempt_id second =
      transport.post("ftp://x", {}, [&](engine::net::attempt_id, const engine::net::http_result&) { ++completions; });
  EXPECT_TRUE(transport.abort(second));
  EXPECT_FALSE(transport.abort(second));
  app.run_frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(transport.in_flight(), 0u);
  EXPECT_FALSE(transport.wait(10.0));  // nothing to wait for
}

using clock_type = std::chrono::steady_clock;

// A loopback server on a thread of its own that answers every POST to /a.php with "|1|ok" once
// it is let go.
struct answering_server {
  httplib::Server http;
  int port = 0;
  std::thread thread;
  std::promise<void> go;
  std::shared_future<void> gone = go.get_future().share();
  bool let_go = false;

  answering_server() {
    http.Post("/a.php", [this](const httplib::Request&, httplib::Response& out) {
      gone.wait();
      out.set_content("|1|ok", "text/plain");
    });
    port = http.bind_to_any_port("127.0.0.1");  // listening from here: the loop may start later
    thread = std::thread([this] { http.listen_after_bind(); });
  }
  ~answering_server() {
    answer();
    http.stop();
    thread.join();
  }
  void answer() {
    if (!let_go) go.set_value();
    let_go = true;
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/a.php"; }
};

// A headless run's pacing waits on the transfer's socket and its next frame starts as soon as the
// answer is in: that frame is shorter than the others and completes the request, and the clock
// stays within a frame of real time.
TEST(NetCurlTransportTest, AnAnswerEndsThePacingWaitAndTheNextFrameCompletesIt) {
  answering_server server;
  engine::app app;
  engine::net::curl_transport transport;
  int completions = 0;
  engine::net::http_result seen;
  transport.post(server.url(), {{"a", "1"}}, [&](engine::net::attempt_id, const engine::net::http_result& r) {
    ++completions;
    seen = r;
  });
  constexpr float FRAME = 5.0f;
  // Real time is read before the first frame: the pacing's own clock starts during it, and the
  // time it counts from there must lie inside what is measured here.
  const auto begin = clock_type::now();
  app.run_frames(1, FRAME);  // starts the transfer; the pacing begins after this frame
  // The answer comes after the next frame's poll, while its pacing waits.
  app.add_system(engine::frame_phase::late_update, [&](engine::app&) { server.answer(); });
  const double start = app.unscaled_time();
  for (int i = 0; i < 10 && completions == 0; ++i) app.run_frames(1, FRAME);
  ASSERT_EQ(completions, 1) << seen.error;
  EXPECT_EQ(seen.status, 200);
  EXPECT_EQ(seen.body, "|1|ok");
  EXPECT_LT(app.unscaled_delta_time(), FRAME);
  EXPECT_LE(app.unscaled_time() - start, std::chrono::duration<double>(clock_type::now() - begin).count() + FRAME);
  EXPECT_FALSE(app.real_time_held());
}

// A server that takes the request and never answers: no frame comes early, each counts its whole
// seconds after as many real ones, so a time-out counted in frames stays real.
TEST(NetCurlTransportTest, ASilentServerLeavesEveryFrameWholeAndPacedToRealTime) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);  // the kernel takes the connection; nobody reads it
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/a.php";
  {
    engine::app app;
    engine::net::curl_transport transport;
    int completions = 0;
    const engine::net::attempt_id id =
        transport.post(url, {}, [&](engine::net::attempt_id, const engine::net::http_result&) { ++completions; });
    constexpr float FRAME = 0.05f;
    app.run_frames(1, FRAME);
    const auto begin = clock_type::now();
    const double start = app.unscaled_time();
    for (int i = 0; i < 4; ++i) {
      app.run_frames(1, FRAME);
      EXPECT_FLOAT_EQ(app.unscaled_delta_time(), FRAME) << i;
    }
    EXPECT_EQ(completions, 0);
    EXPECT_LE(app.unscaled_time() - start, std::chrono::duration<double>(clock_type::now() - begin).count() + FRAME);
    EXPECT_TRUE(transport.abort(id));
  }
  close(listener);
}

}  // namespace
