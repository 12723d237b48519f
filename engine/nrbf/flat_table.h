// engine::nrbf::flat_table: an open-addressing hash table from a non-zero 64-bit key to a 32-bit
// value, for the tables one stream keeps (record ids, the identities of objects written): tens
// of thousands of entries made and dropped per stream, where a node-based map spends most of
// its time allocating. The table grows with its entries, never ahead of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::nrbf {

class flat_table {
 public:
  // The value held for in_key, or null. Key 0 is never held.
  const std::int32_t* find(std::uint64_t in_key) const {
    if (in_key == 0 || slots_.empty()) return nullptr;
    for (std::size_t i = home(in_key);; i = (i + 1) & mask_) {
      const entry& e = slots_[i];
      if (e.key == in_key) return &e.value;
      if (e.key == 0) return nullptr;
    }
  }
  // The value slot of in_key, made holding 0 when absent (second: whether it was made). The
  // pointer holds until the next insertion.
  std::pair<std::int32_t*, bool> try_emplace(std::uint64_t in_key) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    for (std::size_t i = home(in_key);; i = (i + 1) & mask_) {
      entry& e = slots_[i];
      if (e.key == in_key) return {&e.value, false};
      if (e.key == 0) {
        e.key = in_key;
        ++size_;
        return {&e.value, true};
      }
    }
  }
  std::size_t size() const { return size_; }
  // Empty again; the slots are kept for a table of about the same size, let go otherwise.
  void clear() {
    if (size_ == 0) return;
    if (slots_.size() > 16 * size_) {
      slots_ = {};
      mask_ = 0;
      shift_ = 64;
    } else {
      std::fill(slots_.begin(), slots_.end(), entry{});
    }
    size_ = 0;
  }
  std::size_t capacity_bytes() const { return slots_.capacity() * sizeof(entry); }

 private:
  struct entry {
    std::uint64_t key = 0;
    std::int32_t value = 0;
  };

  std::size_t home(std::uint64_t in_key) const {
    return static_cast<std::size_t>((in_key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
  }
  void grow() {
    std::vector<entry> old = std::move(slots_);
    const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
    slots_.assign(capacity, entry{});
    mask_ = capacity - 1;
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
    for (const entry& e : old) {
      if (e.key == 0) continue;
      std::size_t i = home(e.key);
      while (slots_[i].key != 0) i = (i + 1) & mask_;
      slots_[i] = e;
    }
  }

  std::vector<entry> slots_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
  unsigned shift_ = 64;
};

}  // namespace engine::nrbf
