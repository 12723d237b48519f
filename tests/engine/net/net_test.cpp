// The form body the HTTP client posts, and which addresses it may post to.
#include <gtest/gtest.h>

#include <string>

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
}

}  // namespace
