// The engine's log, and the one place every error line of the engine and the game goes: messages,
// warnings and errors that code writes for developers ("No templates!", "Two templates cannot have
// the same name"). The latest 1,000 entries are kept (oldest dropped) so tests can read them. Each
// line also goes to the installed sink (a runner's printer) and to the watcher (the test
// harness, which fails a test on an error line it did not declare); with neither installed, a
// debug build prints warnings and errors to standard error and a release build stays quiet.
// A notice is a line for the person running the program (a damaged file was set aside), not for
// its developers: every build prints it to standard error when no sink takes it, and a runner's
// sink prints it where the run's output goes. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class log_level { info, warning, error, notice };

class debug_log {
 public:
  struct entry {
    log_level level;
    std::string text;
  };
  static constexpr std::size_t kept = 1000;

  static void log(std::string_view text) { write(log_level::info, text); }
  static void log_warning(std::string_view text) { write(log_level::warning, text); }
  static void log_error(std::string_view text) { write(log_level::error, text); }
  static void log_notice(std::string_view text) { write(log_level::notice, text); }
  static void write(log_level level, std::string_view text);

  static const std::vector<entry>& entries();
  // Whether some kept entry of that level has exactly this text.
  static bool contains(log_level level, std::string_view text);
  using sink = std::function<void(log_level, const std::string&)>;
  static void set_sink(sink s);
  // The test harness's observer; clear() leaves it in place.
  static void set_watcher(sink s);
  // Drops the kept entries and the sink.
  static void clear();
};

}  // namespace engine
