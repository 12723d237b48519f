// tw_test::error_watch: the test harness's watch over the engine's log (engine::debug_log). Every
// error line and every notice must be declared by the running test (tw_test::expect_error); any
// other fails that test, with its text. Installed once per test executable by
// tests/support/test_main.cpp. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug_log.h"

namespace tw_test {

class expect_error;

class error_watch : public ::testing::EmptyTestEventListener {
 public:
  static error_watch& instance();

  // Starts watching the engine's log.
  void install();

  void OnTestStart(const ::testing::TestInfo& in_info) override;
  void OnTestEnd(const ::testing::TestInfo& in_info) override;

  // The guards of the running test, innermost last.
  void push(expect_error* in_guard);
  void pop(expect_error* in_guard);

 private:
  error_watch() = default;
  void on_line(engine::log_level in_level, const std::string& in_text);

  std::vector<expect_error*> guards_;
};

}  // namespace tw_test
