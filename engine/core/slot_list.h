// engine::detail::slot_list: the app's lists of objects and of ticking components. Items stay
// in the order they were added; taking one out leaves an empty slot (O(1), safe while the list
// is being walked by index), and compact() closes the slots once they are a quarter of the
// list, so walking costs what lives and removing costs what died. Each item remembers its
// slot (the caller stores it), which compact() keeps up to date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

inline constexpr std::uint32_t no_slot = 0xFFFFFFFFu;

// E is a pointer-like handle (T* or std::unique_ptr<T>); an empty E marks an empty slot.
template <class E>
class slot_list {
 public:
  std::uint32_t add(E item) {
    items_.push_back(std::move(item));
    return static_cast<std::uint32_t>(items_.size() - 1);
  }
  // Empties a slot and answers what was in it.
  E take(std::uint32_t slot) {
    E out = std::move(items_[slot]);
    items_[slot] = E{};
    ++holes_;
    return out;
  }
  // Slots, empty ones included: walk [0, size()) and skip empty items.
  std::size_t size() const { return items_.size(); }
  const E& operator[](std::size_t i) const { return items_[i]; }
  std::size_t live_count() const { return items_.size() - holes_; }

  // Closes the empty slots when there are enough of them to be worth a pass; calls
  // moved(item, new_slot) for every item whose slot changed. Never while the list is walked.
  template <class F>
  void compact(F&& moved) {
    if (holes_ == 0 || holes_ * 4 < items_.size()) return;
    std::size_t to = 0;
    const std::size_t n = items_.size();
    for (std::size_t from = 0; from < n; ++from) {
      // moved() writes into the item: asking for items a little ahead keeps the pass from
      // waiting on memory one item at a time in large scenes.
      if (from + prefetch_distance < n) prefetch(items_[from + prefetch_distance]);
      if (!items_[from]) continue;
      if (to != from) {
        items_[to] = std::move(items_[from]);
        moved(items_[to], static_cast<std::uint32_t>(to));
      }
      ++to;
    }
    items_.resize(to);
    holes_ = 0;
  }

  void clear() {
    items_.clear();
    holes_ = 0;
  }

 private:
  static constexpr std::size_t prefetch_distance = 16;
  static void prefetch(const E& in_item) {
    if (in_item) __builtin_prefetch(&*in_item, 1);
  }

  std::vector<E> items_;
  std::size_t holes_ = 0;
};

}  // namespace engine::detail
