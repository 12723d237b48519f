// ns_pool::pool_abstract: keeps scene objects that are out of use, so the next object of the same
// kind is taken from here instead of being made again. Objects put back last are reused first.
// The pool only lends its items out; disposing it lets go of them without touching them. An
// entry whose scene object has been destroyed meanwhile counts as missing and is never handed
// out again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/core/disposable_interface.h"
#include "src/core/pool_item.h"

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
  void dispose() override { items_.reset(); }
  bool dispose_items();

  int count() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 private:
  struct entry {
    pool_item* item = nullptr;
    // Tells a destroyed scene object from a live one; never set for an item without an object.
    engine::ref<engine::game_object> obj;
    bool live() const { return item && !obj.missing(); }
  };

  pool_item* take(std::size_t in_pos);

  std::unique_ptr<std::vector<entry>> items_;
};

}  // namespace ns_pool
