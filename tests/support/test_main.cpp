// The main of every test executable: GoogleTest with the error watch, so that an error line a
// test did not declare fails it. A failed check (TW_CHECK) does not stop the executable: its error
// line fails the test that did not declare it, and a test that provokes one declares it.
#include <gtest/gtest.h>

#include "engine/core/check.h"
#include "tests/support/error_watch.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto& watch = tw_test::error_watch::instance();
  watch.install();
  engine::check::set_hook([](const engine::check_failure&) {});
  ::testing::UnitTest::GetInstance()->listeners().Append(&watch);
  return RUN_ALL_TESTS();
}
