/*
 * Checks that messages sent through log_mgr land in the engine's debug log at the right level,
 * with the title joined in front by a colon. It also checks how values of various types are turned
 * into text, and that util_mgr reports a missing reference there.
 */
#include "src/framework/core/log_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/debug_log.h"
#include "src/framework/core/util_mgr.h"
#include "tests/support/expect_error.h"

namespace {

using engine::debug_log;
using engine::log_level;

class LogMgrTest : public ::testing::Test {
 protected:
  // The debug log is shared by all tests, and the check for an empty log below holds only if
  // earlier entries are gone.
  void SetUp() override { debug_log::clear(); }
  void TearDown() override { debug_log::clear(); }
};

TEST_F(LogMgrTest, ErrorLinesReachTheEngineLogWithTheirTitle) {
  auto& log = log_mgr::instance();
  {
    tw_test::expect_error e("util_rig: set_attachment error. skeleton null");
    log.log_error("util_rig", "set_attachment error. skeleton null");
  }
  EXPECT_TRUE(debug_log::contains(log_level::error, "util_rig: set_attachment error. skeleton null"));

  log.log("canvas_exception", "canvas scaler is null");  // information: no error line
  EXPECT_TRUE(debug_log::contains(log_level::info, "canvas_exception: canvas scaler is null"));

  struct row {
    std::any msg;
    const char* text;
  };
  // An empty std::any and a null character pointer both print as "null"; the pointer must be
  // caught before it is read as a string.
  const row rows[] = {{std::string("text"), "text"},
                      {"chars", "chars"},
                      {static_cast<const char*>(nullptr), "null"},
                      {7, "7"},
                      {std::int64_t{-9}, "-9"},
                      {true, "true"},
                      {std::any(), "null"}};
  for (const row& r : rows) {
    tw_test::expect_error e(r.text);
    log.log_error(r.msg);
    EXPECT_EQ(debug_log::entries().back().text, r.text);
  }
}

TEST_F(LogMgrTest, AMissingReferenceIsReportedAndTheCheckAnswersFalse) {
  const util_mgr& u = util_mgr::instance();
  int present = 0;
  // Both calls answer false, so the log entry is what tells a missing reference from a present
  // one.
  EXPECT_FALSE(u.check_null("ns_pic.pic_goods", &present, "img_pic"));
  EXPECT_TRUE(debug_log::entries().empty());
  tw_test::expect_error e("ns_pic.pic_goods: txt_name is null");
  EXPECT_FALSE(u.check_null("ns_pic.pic_goods", nullptr, "txt_name"));
}

}  // namespace
