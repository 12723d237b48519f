// The check of a programmer's mistake: its error line, the hook that takes it, and the stop of a
// debug build without a hook.
#include "engine/core/check.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/debug_log.h"
#include "tests/support/expect_error.h"

namespace {

// The hook is a free function without access to the fixture, so the last failure and the count are
// kept at file level.
engine::check_failure g_taken;
int g_takes = 0;
void take(const engine::check_failure& in_failure) {
  g_taken = in_failure;
  ++g_takes;
}

// Swaps in the recording hook and keeps the one that set_hook returns, so that TearDown can give
// the test program its own hook back.
class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::debug_log::clear();
    g_takes = 0;
    harness_hook_ = engine::check::set_hook(&take);
  }
  void TearDown() override {
    engine::check::set_hook(harness_hook_);
    engine::debug_log::clear();
  }
  engine::check::hook harness_hook_ = nullptr;
};

TEST_F(CheckTest, AHoldingCheckIsTrueAndSaysNothing) {
  int words = 0;
  // Counts how often the message is built. A count of zero shows that the macro evaluates its
  // second argument only on failure.
  const auto what = [&] {
    ++words;
    return std::string("never");
  };
  EXPECT_TRUE(TW_CHECK(1 + 1 == 2, what()));
  EXPECT_EQ(words, 0);  // the words are only made for a failure
  EXPECT_EQ(g_takes, 0);
  EXPECT_TRUE(engine::debug_log::entries().empty());
}

TEST_F(CheckTest, AFailedCheckWritesItsLineHandsItToTheHookAndIsFalse) {
  const int row = -1;
  {
    // The expected text stops before the line number. The full line is compared further down,
    // using the number the hook received.
    tw_test::expect_error e("no row for popup 7 (check failed: row >= 0, check_test.cpp:");
    EXPECT_FALSE(TW_CHECK(row >= 0, "no row for popup " + std::to_string(7)));
  }
  ASSERT_EQ(g_takes, 1);
  EXPECT_EQ(g_taken.condition, "row >= 0");
  EXPECT_GT(g_taken.line, 0);
  ASSERT_EQ(engine::debug_log::entries().size(), 1u);
  EXPECT_EQ(engine::debug_log::entries()[0].level, engine::log_level::error);
  EXPECT_EQ(engine::debug_log::entries()[0].text,
            "no row for popup 7 (check failed: row >= 0, check_test.cpp:" + std::to_string(g_taken.line) + ")");
}

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
// Only one of these two tests is compiled: this one for debug or address-sanitizer builds, the
// other for release builds.
TEST_F(CheckTest, WithoutAHookADebugBuildStops) {
  // This style runs the test again in a fresh child process, SetUp included. The hook is therefore
  // removed inside the death statement, which leaves the parent's hook in place.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        engine::check::set_hook(nullptr);
        TW_CHECK(false, "a scene index without a scene");
      },
      "a scene index without a scene \\(check failed: false");
}
#else
TEST_F(CheckTest, WithoutAHookAReleaseBuildGoesOn) {
  // TearDown installs the harness hook again, so the removal does not reach later tests.
  engine::check::set_hook(nullptr);
  tw_test::expect_error e("a scene index without a scene (check failed: false");
  EXPECT_FALSE(TW_CHECK(false, "a scene index without a scene"));
  EXPECT_EQ(g_takes, 0);
}
#endif

}  // namespace
