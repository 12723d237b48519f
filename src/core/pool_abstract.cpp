/*
 * Keeps the pooled entries in one vector: push appends to it, and every pop method finds a
 * position and leaves the removal to take. push runs init again, so a pool whose list was disposed
 * starts a fresh one.
 */
#include "src/core/pool_abstract.h"

namespace ns_pool {

void pool_abstract::init() {
  if (!items_) items_ = std::make_unique<std::vector<entry>>();
}

bool pool_abstract::push(pool_item* in_item) {
  if (!in_item) return false;
  if (items_) {
    for (const entry& e : *items_) {
      // A destroyed entry does not count as a duplicate, so it cannot block a push of the same
      // pointer.
      if (e.item == in_item && e.live()) return false;
    }
  }
  init();
  items_->push_back(entry{in_item, engine::ref<engine::game_object>(in_item->get_game_obj())});
  return true;
}

pool_item* pool_abstract::take(std::size_t in_pos) {
  // Copied because the erase invalidates references into the list; a destroyed entry is removed
  // too, but answered as null.
  const entry e = (*items_)[in_pos];
  items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(in_pos));
  return e.live() ? e.item : nullptr;
}

pool_item* pool_abstract::pop(int in_index) {
  if (!items_) return nullptr;
  // The test comes before the decrement, so the unsigned index cannot wrap: size 3 visits 2, 1, 0.
  for (std::size_t i = items_->size(); i-- > 0;) {
    const entry& e = (*items_)[i];
    if (!e.live()) continue;
    if (e.item->is_same_index(in_index)) return take(i);
  }
  return nullptr;
}

pool_item* pool_abstract::pop_at(int in_list_index) {
  if (in_list_index < 0 || in_list_index >= count()) return nullptr;
  return take(static_cast<std::size_t>(in_list_index));
}

pool_item* pool_abstract::pop_last() {
  if (count() == 0) return nullptr;
  return take(items_->size() - 1);
}

pool_item* pool_abstract::get_item(int in_index) const {
  if (in_index < 0 || in_index >= count()) return nullptr;
  const entry& e = (*items_)[static_cast<std::size_t>(in_index)];
  return e.live() ? e.item : nullptr;
}

bool pool_abstract::dispose_items() {
  if (!items_) return false;
  items_.reset();
  return true;
}

}  // namespace ns_pool
