/*
 * Routes the engine's log lines to the running test: install() hooks on_line into the log, and
 * on_line offers each error or notice to the live guards, failing the test if none takes it.
 */
#include "tests/support/error_watch.h"

#include <algorithm>

#include "tests/support/expect_error.h"

namespace tw_test {

error_watch& error_watch::instance() {
  static error_watch* watch = new error_watch();  // owned by GoogleTest's listener list
  return *watch;
}

void error_watch::install() {
  engine::debug_log::set_watcher(
      [this](engine::log_level in_level, const std::string& in_text) { on_line(in_level, in_text); });
}

void error_watch::OnTestStart(const ::testing::TestInfo&) { guards_.clear(); }

void error_watch::OnTestEnd(const ::testing::TestInfo&) { guards_.clear(); }

void error_watch::push(expect_error* in_guard) { guards_.push_back(in_guard); }

void error_watch::pop(expect_error* in_guard) {
  auto it = std::find(guards_.rbegin(), guards_.rend(), in_guard);
  // base() points one past the element a reverse iterator names, hence the step: with guards {a,
  // b}, popping b erases index 1. A guard already cleared is not found, and nothing happens.
  if (it != guards_.rend()) guards_.erase(std::next(it).base());
}

void error_watch::on_line(engine::log_level in_level, const std::string& in_text) {
  // A notice to the player (a damaged save set aside) is as unexpected in a test as an error.
  if (in_level != engine::log_level::error && in_level != engine::log_level::notice) return;
  for (auto it = guards_.rbegin(); it != guards_.rend(); ++it) {
    // The first taker ends the search, so outer guards never count this line.
    if ((*it)->take(in_text)) return;
  }
  const char* kind = in_level == engine::log_level::notice ? "notice" : "error";
  ADD_FAILURE() << "unexpected " << kind << " line: \"" << in_text
                << "\" (a test that provokes it declares it with tw_test::expect_error)";
}

}  // namespace tw_test
