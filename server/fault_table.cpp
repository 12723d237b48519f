/*
 * Holds the faults to inject, keyed by request name, and the interruptible wait for delays. One
 * mutex guards both the table and the stop flag.
 */
#include "server/fault_table.h"

#include <chrono>

namespace tw_server {

void fault_table::set(const std::string& in_name, const fault& in_fault) {
  std::lock_guard lock(mutex_);
  faults_[in_name] = in_fault;
}

void fault_table::clear(std::string_view in_name) {
  std::lock_guard lock(mutex_);
  if (in_name == EVERY) {
    faults_.clear();
  } else if (auto it = faults_.find(in_name); it != faults_.end()) {
    faults_.erase(it);
  }
}

// A fault under the request's own name wins over the EVERY entry. A remaining of 2 serves two
// calls and the second erases the entry; 0 is never counted down. The copy is made first because
// the erase destroys the entry.
std::optional<fault_table::fault> fault_table::take(std::string_view in_name) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(in_name);
  if (it == faults_.end()) it = faults_.find(EVERY);
  if (it == faults_.end()) return std::nullopt;
  fault f = it->second;
  if (it->second.remaining > 0 && --it->second.remaining == 0) faults_.erase(it);
  return f;
}

bool fault_table::sleep(double in_seconds) {
  std::unique_lock lock(mutex_);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_seconds);
  // True means the full time passed, false that stop() cut it short. The wait releases the mutex,
  // so other calls proceed meanwhile.
  return !wake_.wait_until(lock, until, [this] { return stopping_; });
}

void fault_table::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

std::optional<fault_table::mode> fault_table::parse_mode(std::string_view in_text) {
  if (in_text == "delay") return mode::delay;
  if (in_text == "status") return mode::status;
  if (in_text == "drop") return mode::drop;
  if (in_text == "truncate") return mode::truncate;
  if (in_text == "empty") return mode::empty;
  if (in_text == "text") return mode::text;
  return std::nullopt;
}

}  // namespace tw_server
