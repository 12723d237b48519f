/*
 * Keeps recent log lines in one state shared by the whole program and passes each on. A write
 * stores the entry first, then prints it or calls the sink and after it the watcher, so both can
 * already find the line among the entries.
 */
#include "engine/core/debug_log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
struct log_state {
  std::vector<debug_log::entry> entries;
  debug_log::sink sink;
  debug_log::sink watcher;
};
log_state& state() {
  // Made on first use, so code that logs during static initialisation finds it ready.
  static log_state s;
  return s;
}

void print(log_level level, const std::string& text) {
  if (level == log_level::notice) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
#ifdef NDEBUG
  (void)level;
  (void)text;
#else
  if (level == log_level::info) return;
  std::fprintf(stderr, "%s: %s\n", level == log_level::error ? "error" : "warning", text.c_str());
#endif
}
}  // namespace

void debug_log::write(log_level level, std::string_view text) {
  auto& s = state();
  // With 1,000 entries held, the next write drops the first before adding its own.
  if (s.entries.size() >= kept) s.entries.erase(s.entries.begin());
  s.entries.push_back({level, std::string(text)});
  // A copy: the sink or the watcher may log again, which can drop the kept entry.
  const std::string line = s.entries.back().text;
  if (!s.sink && !s.watcher) print(level, line);
  // Copies too, so that either may replace itself while it runs.
  if (auto sink = s.sink) sink(level, line);
  if (auto watcher = s.watcher) watcher(level, line);
}

// Refers to the live list: a later write or clear can invalidate iterators and references into it.
const std::vector<debug_log::entry>& debug_log::entries() { return state().entries; }

bool debug_log::contains(log_level level, std::string_view text) {
  const auto& e = state().entries;
  return std::any_of(e.begin(), e.end(), [&](const entry& x) { return x.level == level && x.text == text; });
}

void debug_log::set_sink(sink s) { state().sink = std::move(s); }

void debug_log::set_watcher(sink s) { state().watcher = std::move(s); }

void debug_log::clear() {
  state().entries.clear();
  state().sink = nullptr;
}

}  // namespace engine
