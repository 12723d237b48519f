/*
 * Keeps each guard registered with error_watch while it lives and checks its count at the end.
 */
#include "tests/support/expect_error.h"

#include <gtest/gtest.h>

#include "tests/support/error_watch.h"

namespace tw_test {

expect_error::expect_error(std::string in_part) : part_(std::move(in_part)) { error_watch::instance().push(this); }

expect_error::~expect_error() {
  error_watch::instance().pop(this);
  if (count_ == 0) ADD_FAILURE() << "expected an error line containing \"" << part_ << "\", none came";
}

bool expect_error::take(const std::string& in_line) {
  // An empty part_ is found in any line, so such a guard takes everything offered.
  if (in_line.find(part_) == std::string::npos) return false;
  ++count_;
  return true;
}

}  // namespace tw_test
