/*
 * Exercises the services around the game: opening links, quitting, data paths, the review flow,
 * input and the debug log. These are mostly static interfaces, so their state is shared by the
 * whole process and the platform fixture resets it after each test. Work that completes over time
 * is moved on by stepping the app one frame. The log tests use a separate watch that turns
 * undeclared error lines into test failures, and they check that watch by provoking failures and
 * catching them.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/core/debug_log.h"
#include "engine/platform/review_client.h"
#include "tests/support/error_watch.h"
#include "tests/support/expect_error.h"

namespace {

using namespace engine;

class PlatformTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, but static state outlives it. Without these
  // resets a fake link opener, whose lambda refers to a test's local, would still be installed
  // when the next test runs.
  void TearDown() override {
    application::reset();
    review_client::reset();
    input::reset();
  }
  app a;
};

TEST_F(PlatformTest, OnlyPlainWebStoreAndMailLinksAreOpened) {
  int handed = 0;
  // The fake opener counts what reaches it and reports success, so a false result from open_url
  // must come from the link check itself.
  application::set_url_opener([&handed](const std::string&) { return ++handed > 0; });
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/page?x=1", true},
      {"mailto:help@example.com?subject=a&body=b", true},
      {"market://details?id=x", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://x.com/\n--help", false},
      {"https://x.com/a b", false},
      {"-https://x.com", false},
  };
  int accepted = 0;
  for (const auto& [url, ok] : cases) {
    EXPECT_EQ(application::open_url(url), ok) << url;
    accepted += ok ? 1 : 0;
  }
  // Three of the ten links are acceptable. Equal counts show that a refused link is neither handed
  // to the opener nor recorded.
  EXPECT_EQ(handed, accepted);
  EXPECT_EQ(application::opened_urls().size(), static_cast<std::size_t>(accepted));
  EXPECT_EQ(application::opened_urls().front(), "https://example.com/page?x=1");
}

TEST_F(PlatformTest, QuitStopsTheRunningAppAndDataPathFollowsItsSettings) {
  application::quit();
  EXPECT_TRUE(a.quit_requested());
  EXPECT_TRUE(application::quit_requested());
  application::set_persistent_data_path("/tmp/tw_saves");
  EXPECT_EQ(application::persistent_data_path(), "/tmp/tw_saves");
  // Dropping the explicit path lets the environment decide. TW_DATA_DIR is used as it stands,
  // while XDG_DATA_HOME gets the game's own folder appended.
  application::reset();
  ::setenv("TW_DATA_DIR", "/tmp/tw_env", 1);
  EXPECT_EQ(application::persistent_data_path(), "/tmp/tw_env");
  ::unsetenv("TW_DATA_DIR");
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(application::persistent_data_path(), "/tmp/xdg/tenthwave");
  ::unsetenv("XDG_DATA_HOME");
  application::set_clipboard_text("coupon-1234");
  EXPECT_EQ(application::clipboard_text(), "coupon-1234");
  EXPECT_FALSE(application::operating_system().empty());
}

TEST_F(PlatformTest, ReviewFlowAnswersATicketOrAnErrorOnTheNextFrame) {
  review_client client;
  auto req = client.request_review_flow();
  EXPECT_FALSE(req->done());
  a.step();
  ASSERT_TRUE(req->done());
  EXPECT_EQ(req->error, 0);
  ASSERT_FALSE(req->ticket.empty());
  auto launch = client.launch_review_flow(req->ticket);
  ASSERT_NE(launch, nullptr);
  EXPECT_EQ(review_client::launches(), 1);
  EXPECT_EQ(client.launch_review_flow(""), nullptr);
  // The injected code reaches the request made after it: that request still finishes on the next
  // step, but with the error and no ticket.
  review_client::set_next_error(-2);
  auto failed = client.request_review_flow();
  a.step();
  EXPECT_EQ(failed->error, -2);
  EXPECT_TRUE(failed->ticket.empty());
}

TEST_F(PlatformTest, KeyReleasesAndWheelReadForExactlyTheNextFrame) {
  input::release_key(key::escape);
  input::add_wheel(1.5f);
  input::add_wheel(0.5f);
  EXPECT_FALSE(input::get_key_up(key::escape));  // reported between frames: belongs to the next
  a.step();
  EXPECT_TRUE(input::get_key_up(key::escape));
  // Wheel movement added between two frames is summed, 1.5 + 0.5, and the following step clears
  // it.
  EXPECT_FLOAT_EQ(input::wheel_delta(), 2.0f);
  EXPECT_FALSE(input::get_key_up(key::enter));
  a.step();
  EXPECT_FALSE(input::get_key_up(key::escape));
  EXPECT_FLOAT_EQ(input::wheel_delta(), 0.0f);
  input::press_key(key::tab);
  a.step();
  EXPECT_TRUE(input::get_key(key::tab));
  EXPECT_TRUE(input::get_key_down(key::tab));
  input::set_touch_supported(true);
  // Touch count follows the pointer at once, with no step in between, unlike the key edges above.
  input::set_pointer({10, 20}, true);
  EXPECT_EQ(input::touch_count(), 1);
  input::set_pointer({10, 20}, false);
  EXPECT_EQ(input::touch_count(), 0);
}

}  // namespace

namespace {

TEST(DebugLogTest, KeepsTheLatestEntriesAndFeedsTheSink) {
  using engine::debug_log;
  using engine::log_level;
  int printed = 0;
  debug_log::set_sink([&printed](log_level, const std::string&) { ++printed; });
  {
    // The declaration covers its own scope, so the block ends right after the expected line and
    // later errors are not excused.
    tw_test::expect_error declared("No templates!");
    debug_log::log_error("No templates!");
  }
  EXPECT_TRUE(debug_log::contains(log_level::error, "No templates!"));
  EXPECT_FALSE(debug_log::contains(log_level::warning, "No templates!"));
  for (int i = 0; i < 1005; ++i) debug_log::log("line " + std::to_string(i));
  EXPECT_EQ(debug_log::entries().size(), debug_log::kept);
  EXPECT_EQ(debug_log::entries().front().text, "line 5");
  EXPECT_EQ(printed, 1006);
  debug_log::clear();
  EXPECT_TRUE(debug_log::entries().empty());
}

// The harness's watch: an error line nobody declared fails the running test, a declaration that
// saw no line fails too, and the innermost matching declaration counts a line.
TEST(DebugLogTest, TheTestWatchFailsOnUndeclaredErrorsAndOnDeclaredOnesThatNeverCame) {
  using engine::debug_log;
  // The macro catches the failure raised inside it and passes if its message contains the given
  // text, so the watch can be seen failing without failing this test.
  EXPECT_NONFATAL_FAILURE(debug_log::log_error("Two templates cannot have the same name"),
                          "unexpected error line: \"Two templates cannot have the same name\"");
  // The braces matter: the missing line is reported when the declaration goes out of scope, which
  // has to happen inside the macro.
  EXPECT_NONFATAL_FAILURE({ tw_test::expect_error never("No templates!"); },
                          "expected an error line containing \"No templates!\", none came");
  debug_log::log_warning("only a warning");  // warnings never fail a test
  debug_log::log("nor does information");

  tw_test::expect_error outer("templates");
  {
    tw_test::expect_error inner("No templates!");
    // Both declarations match this text, and the inner one takes it. The next line lacks "No
    // templates!" but contains "templates", so it falls to the outer one, leaving each with a
    // count of 1.
    debug_log::log_error("No templates!");
    debug_log::log_error("Two templates cannot have the same name");
    EXPECT_EQ(inner.count(), 1);
  }
  EXPECT_EQ(outer.count(), 1);
  // A replaced or cleared sink leaves the watch in place.
  debug_log::set_sink(nullptr);
  debug_log::clear();
  EXPECT_NONFATAL_FAILURE(debug_log::log_error("calc_condition error"), "calc_condition error");
}

#ifndef NDEBUG
TEST(DebugLogTest, ADebugBuildPrintsWarningsAndErrorsWhenNothingListens) {
  using engine::debug_log;
  // With the watch in place the undeclared error below would fail the test, and something would
  // still be listening.
  debug_log::set_watcher(nullptr);
  ::testing::internal::CaptureStderr();
  debug_log::log("quiet");
  debug_log::log_warning("Cannot get item");
  debug_log::log_error("No templates!");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  // Put back before the comparison, so the tests that follow are watched again whatever its
  // result.
  tw_test::error_watch::instance().install();
  EXPECT_EQ(printed, "warning: Cannot get item\nerror: No templates!\n");
}
#endif

}  // namespace
