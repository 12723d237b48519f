// ns_pool::pool_abstract: keeps scene objects that are out of use, so the next object of the same
// kind is taken from here instead of being made again. Objects put back last are reused first.
// The pool only lends its items out; disposing it lets go of them without touching them. An
// entry whose scene object has been destroyed meanwhile counts as missing and is never handed
// out again.
// Putting back and taking out cost O(1): the pool knows which objects it holds, and an object
// taken from the middle leaves an empty place that is closed later (before any read by
// position, or once the empty places outnumber the held objects).
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/pool_item.h"

namespace ns_pool {

class pool_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_pool.pool_abstract";

  pool_abstract() { init(); }
  ~pool_abstract() override = default;

  // Creates the empty list when there is none.
  void init();

  // False for a null object or one already pooled (by identity).
  bool push(pool_item* in_item);
  // The pooled object nearest the end whose is_same_index answers true; null when none.
  pool_item* pop(int in_index);
  pool_item* pop_at(int in_list_index);
  pool_item* pop_last();
  // Without taking it out; null out of range or for a destroyed entry.
  pool_item* get_item(int in_index) const;

  // Drops the list (the pooled objects are not disposed).
  void dispose() override;
  bool dispose_items();

  int count() const { return items_ ? static_cast<int>(held_) : 0; }
  // The list exists (it is dropped by dispose until the next push).
  bool has_items() const { return static_cast<bool>(items_); }

 private:
  struct entry {
    pool_item* item = nullptr;  // null: an empty place left by a take
    // Tells a destroyed scene object from a live one; never set for an item without an object.
    engine::ref<engine::game_object> obj;
    bool live() const { return item && !obj.missing(); }
  };

  pool_item* take(std::size_t in_pos);
  // Closes the empty places (positions then count held objects only).
  void close_gaps() const;

  mutable std::unique_ptr<std::vector<entry>> items_;
  // Each held object's latest place, to refuse a second push without a walk.
  mutable std::unordered_map<const pool_item*, std::size_t> places_;
  std::size_t held_ = 0;
  mutable std::size_t gaps_ = 0;
};

}  // namespace ns_pool
