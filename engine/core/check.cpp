/*
 * Turns a failed check into one log line, then picks the outcome. The line is logged before the
 * hook or the abort, so it exists whichever follows; with a hook set, the caller gets false even
 * in a debug build.
 */
#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/debug_log.h"

namespace engine {

namespace {
check::hook installed_hook = nullptr;
}  // namespace

check::hook check::set_hook(hook in_hook) {
  const hook replaced = installed_hook;
  installed_hook = in_hook;
  return replaced;
}

std::string check::line_of(const check_failure& in_failure) {
  std::string_view file = in_failure.file;
  // Keeps what follows the last slash: "engine/core/check.cpp" becomes "check.cpp", and a path
  // without a slash stays whole.
  if (const auto slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  std::string line(in_failure.what);
  line += " (check failed: ";
  line += in_failure.condition;
  line += ", ";
  line += file;
  line += ":";
  line += std::to_string(in_failure.line);
  line += ")";
  return line;
}

bool check::fail(const check_failure& in_failure) {
  const std::string line = line_of(in_failure);
  debug_log::log_error(line);
  if (const hook h = installed_hook) {
    h(in_failure);
    return false;
  }
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  // The log's sink may keep the line where a crash loses it.
  std::fprintf(stderr, "error: %s\n", line.c_str());
  std::abort();
#else
  return false;
#endif
}

}  // namespace engine
