// The engine's log: messages, warnings and errors that code writes for developers ("No
// templates!", "Two templates cannot have the same name"). Headless they are kept (the latest
// 1,000, oldest dropped) so tests can read them; a runner may install a sink to print them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class log_level { info, warning, error };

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
  static void write(log_level level, std::string_view text);

  static const std::vector<entry>& entries();
  // Whether some kept entry of that level has exactly this text.
  static bool contains(log_level level, std::string_view text);
  using sink = std::function<void(log_level, const std::string&)>;
  static void set_sink(sink s);
  static void clear();
};

}  // namespace engine
