// TW_CHECK: the check of a programmer's mistake, a caller breaking a contract (an index without
// its row, a kind nobody registered, a scene index without a scene). Refusals that data, the
// player or the network cause are no mistakes: they stay quiet answers. A failed check writes an
// error line to the engine's log, "<what> (check failed: <condition>, <file>:<line>)", then
// stops a debug build (every sanitizer build is one) with abort(); a release build goes on and
// the caller refuses as its contract says. A hook, when set, takes the failure in place of the
// stop: the test harness sets one, so that a test may provoke a check and declare its line.
//
//   if (!TW_CHECK(row != nullptr, "no row for popup " + name)) return false;
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct check_failure {
  std::string_view condition;  // the expression as written
  std::string_view what;       // the caller's words
  std::string_view file;
  int line = 0;
};

class check {
 public:
  using hook = void (*)(const check_failure&);

  // The hook that takes a failed check instead of stopping the program (null: stop a debug
  // build); answers the hook it replaces.
  static hook set_hook(hook in_hook);
  // Writes the line, then hands the failure to the hook or stops a debug build; false.
  [[gnu::cold]] static bool fail(const check_failure& in_failure);
  // The line a failure writes.
  static std::string line_of(const check_failure& in_failure);
};

}  // namespace engine

// True when the condition holds; otherwise the failure as above, and false. `what` is only
// evaluated on failure.
#define TW_CHECK(condition, what) \
  (static_cast<bool>(condition) || ::engine::check::fail({#condition, (what), __FILE__, __LINE__}))
