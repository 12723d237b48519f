// engine::nrbf::scratch_pool<T>: working tables kept between streams on one thread, so that the
// next stream read or written reuses the memory of the last one instead of asking the system
// for fresh pages each time. A taker gets an empty T (a new one when every kept one is in use:
// streams may be open inside one another); what is given back is cleared and kept, unless two
// are kept already or it grew beyond the cap (a hostile stream's tables are let go).
// T provides clear() (keeping its capacity) and capacity_bytes().
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::nrbf {

template <class T>
class scratch_pool {
 public:
  static constexpr std::size_t max_kept = 2;
  static constexpr std::size_t max_bytes = std::size_t{64} << 20;

  static std::unique_ptr<T> take() {
    auto& kept = pool();
    if (kept.empty()) return std::make_unique<T>();
    std::unique_ptr<T> t = std::move(kept.back());
    kept.pop_back();
    return t;
  }
  static void give(std::unique_ptr<T> in_tables) {
    if (!in_tables) return;
    auto& kept = pool();
    if (kept.size() >= max_kept || in_tables->capacity_bytes() > max_bytes) return;
    in_tables->clear();
    kept.push_back(std::move(in_tables));
  }

 private:
  static std::vector<std::unique_ptr<T>>& pool() {
    thread_local std::vector<std::unique_ptr<T>> kept;
    return kept;
  }
};

}  // namespace engine::nrbf
