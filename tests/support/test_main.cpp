// The main of every test executable: GoogleTest with the error watch, so that an error line a
// test did not declare fails it.
#include <gtest/gtest.h>

#include "tests/support/error_watch.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto& watch = tw_test::error_watch::instance();
  watch.install();
  ::testing::UnitTest::GetInstance()->listeners().Append(&watch);
  return RUN_ALL_TESTS();
}
