// tw_test::expect_error: declares, for as long as it lives, that the running test provokes error
// lines containing a text. Matching lines are counted instead of failing the test; at the end of
// its scope at least one must have come, else the test fails. Guards nest (the innermost matching
// one counts a line).
//
//   {
//     tw_test::expect_error e("No templates!");
//     EXPECT_FALSE(list.init());
//   }
#pragma once

#include <string>

namespace tw_test {

class expect_error {
 public:
  explicit expect_error(std::string in_part);
  ~expect_error();
  expect_error(const expect_error&) = delete;
  expect_error& operator=(const expect_error&) = delete;

  // Matching lines so far.
  int count() const { return count_; }
  // Counts the line when it contains the declared text.
  bool take(const std::string& in_line);

 private:
  std::string part_;
  int count_ = 0;
};

}  // namespace tw_test
