/*
 * Keeps log entries in one process-wide list, oldest first, and passes each new one to the sink if
 * there is one.
 */
#include "engine/platform/debug_log.h"

#include <algorithm>

namespace engine {

namespace {
struct log_state {
  std::vector<debug_log::entry> entries;
  debug_log::sink sink;
};
log_state& state() {
  static log_state s;
  return s;
}
}  // namespace

void debug_log::write(log_level level, std::string_view text) {
  auto& s = state();
  // Makes room before adding, so the list never grows past kept: at 1000 entries the first goes
  // and the new one becomes the 1000th.
  if (s.entries.size() >= kept) s.entries.erase(s.entries.begin());
  s.entries.push_back({level, std::string(text)});
  if (s.sink) s.sink(level, s.entries.back().text);
}

const std::vector<debug_log::entry>& debug_log::entries() { return state().entries; }

bool debug_log::contains(log_level level, std::string_view text) {
  const auto& e = state().entries;
  return std::any_of(e.begin(), e.end(), [&](const entry& x) { return x.level == level && x.text == text; });
}

void debug_log::set_sink(sink s) { state().sink = std::move(s); }

void debug_log::clear() {
  state().entries.clear();
  // Clearing also removes the sink, so it has to be installed again afterwards.
  state().sink = nullptr;
}

}  // namespace engine
