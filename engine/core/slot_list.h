// engine::detail::slot_list: the app's lists of objects and of ticking components. Items stay
// in the order they were added; taking one out leaves an empty slot (O(1), safe while the list
// is being walked by index), and compact() closes the slots once they are a quarter of the
// list, so walking costs what lives and removing costs what died. Each item remembers its
// slot (the caller stores it), which compact() keeps up to date.
//
// Things that come and go usually go oldest first, so the empty slots gather at the front:
// those are dropped without moving anything (a slot is a number that stays valid as the front
// goes, not a position), and only items behind an empty slot that is not at the front move and
// hear of their new slot. The items live in the tail of one vector whose unused front is given
// back once it is as large as the part in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

inline constexpr std::uint32_t no_slot = 0xFFFFFFFFu;

// E is a pointer-like handle (T* or std::unique_ptr<T>); an empty E marks an empty slot. The
// numbers start again from zero before the first one would pass renumber_at (far from no_slot).
template <class E, std::uint32_t renumber_at = 0x80000000u>
class slot_list {
 public:
  std::uint32_t add(E item) {
    items_.push_back(std::move(item));
    return base_ + static_cast<std::uint32_t>(items_.size() - 1);
  }
  // Empties a slot and answers what was in it.
  E take(std::uint32_t slot) {
    E& at = items_[slot - base_];
    E out = std::move(at);
    at = E{};
    ++holes_;
    return out;
  }
  // Slots in order, empty ones included: walk [0, size()) and skip empty items. The index of
  // the walk is not the item's slot.
  std::size_t size() const { return items_.size() - head_; }
  const E& operator[](std::size_t i) const { return items_[head_ + i]; }
  std::size_t live_count() const { return size() - holes_; }

  // Drops the empty slots at the front, and closes the others once they are one in in_share
  // of the list (a list that is seldom walked can wait longer); calls moved(item, new_slot)
  // for every item whose slot changed. Never while the list is walked.
  template <class F>
  void compact(F&& moved, std::size_t in_share = 4) {
    if (holes_ == 0) return;
    while (head_ < items_.size() && !items_[head_]) {
      ++head_;
      --holes_;
    }
    if (holes_ != 0 && holes_ * in_share >= size()) close_holes(moved);
    if (head_ != 0 && head_ >= size()) drop_front(moved);
  }

  void clear() {
    items_.clear();
    head_ = 0;
    holes_ = 0;
    base_ = 0;
  }

 private:
  static constexpr std::size_t prefetch_distance = 16;

  static void prefetch(const E& in_item) {
    if (in_item) __builtin_prefetch(&*in_item, 1);
  }

  template <class F>
  void close_holes(F& moved) {
    const std::size_t n = items_.size();
    std::size_t to = head_;
    while (items_[to]) ++to;  // items before the first empty slot stay where they are
    for (std::size_t from = to; from < n; ++from) {
      // moved() writes into the item: asking for items a little ahead keeps the pass from
      // waiting on memory one item at a time in large scenes.
      if (from + prefetch_distance < n) prefetch(items_[from + prefetch_distance]);
      if (!items_[from]) continue;
      items_[to] = std::move(items_[from]);
      moved(items_[to], base_ + static_cast<std::uint32_t>(to));
      ++to;
    }
    items_.resize(to);
    holes_ = 0;
  }

  // Gives back the unused front of the vector: the numbers stay, unless they would grow past
  // renumber_at, when every item hears of a new slot counted from zero.
  template <class F>
  void drop_front(F& moved) {
    const bool renumber = base_ + head_ + items_.size() >= renumber_at;
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
    base_ = renumber ? 0 : base_ + static_cast<std::uint32_t>(head_);
    head_ = 0;
    if (!renumber) return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i]) moved(items_[i], static_cast<std::uint32_t>(i));
    }
  }

  std::vector<E> items_;  // [head_, end) in use
  std::size_t head_ = 0;
  std::size_t holes_ = 0;  // empty slots in [head_, end)
  std::uint32_t base_ = 0;  // the slot of items_[0]
};

}  // namespace engine::detail
