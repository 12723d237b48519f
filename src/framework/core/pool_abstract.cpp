/*
 * Keeps idle objects in a list searched from the end, with a map from each object to its latest
 * place. Every removal goes through take, which keeps the list, the map and the two counters in
 * step. Reads by position close the empty places first, so an index counts held entries, destroyed
 * ones included.
 */
#include "src/framework/core/pool_abstract.h"

namespace ns_pool {

void pool_abstract::init() {
  if (!items_) items_ = std::make_unique<std::vector<entry>>();
}

bool pool_abstract::push(pool_item* in_item) {
  if (!in_item) return false;
  init();
  auto known = places_.find(in_item);
  // A place whose object died may hold the same address as a new object: that one is welcome.
  if (known != places_.end() && (*items_)[known->second].item == in_item && (*items_)[known->second].live()) {
    return false;
  }
  // A destroyed object's old entry may stay in the list; the map now names only the new place.
  places_[in_item] = items_->size();
  items_->push_back(entry{in_item, engine::ref<engine::game_object>(in_item->get_game_obj())});
  ++held_;
  return true;
}

pool_item* pool_abstract::take(std::size_t in_pos) {
  std::vector<entry>& list = *items_;
  const entry e = list[in_pos];
  // A stale entry must not erase the place of a newer object at the same address.
  if (auto it = places_.find(e.item); it != places_.end() && it->second == in_pos) places_.erase(it);
  --held_;
  if (in_pos + 1 == list.size()) {
    list.pop_back();
    // Trimming trailing empty places keeps the last one filled, which pop_last relies on.
    while (!list.empty() && !list.back().item) {
      list.pop_back();
      --gaps_;
    }
  } else {
    list[in_pos] = entry{};
    ++gaps_;
    // With five held, taking places 0, 1 and 2 leaves 3 gaps against 2 held, so the list is
    // compacted.
    if (gaps_ > held_) close_gaps();
  }
  return e.live() ? e.item : nullptr;
}

void pool_abstract::close_gaps() const {
  if (!items_ || gaps_ == 0) return;
  std::vector<entry>& list = *items_;
  std::size_t to = 0;
  for (std::size_t from = 0; from < list.size(); ++from) {
    if (!list[from].item) continue;
    if (to != from) {
      list[to] = list[from];
      // Only the entry the map points at moves its place along.
      if (auto it = places_.find(list[to].item); it != places_.end() && it->second == from) it->second = to;
    }
    ++to;
  }
  list.resize(to);
  gaps_ = 0;
}

pool_item* pool_abstract::pop(int in_index) {
  if (!items_) return nullptr;
  for (std::size_t i = items_->size(); i-- > 0;) {
    const entry& e = (*items_)[i];
    if (!e.live()) continue;
    if (e.item->is_same_index(in_index)) return take(i);
  }
  return nullptr;
}

pool_item* pool_abstract::pop_at(int in_list_index) {
  if (in_list_index < 0 || in_list_index >= count()) return nullptr;
  close_gaps();
  return take(static_cast<std::size_t>(in_list_index));
}

pool_item* pool_abstract::pop_last() {
  if (count() == 0) return nullptr;
  // The last place is never empty: takes from the end drop the empty places before them.
  return take(items_->size() - 1);
}

pool_item* pool_abstract::get_item(int in_index) const {
  if (in_index < 0 || in_index >= count()) return nullptr;
  close_gaps();
  const entry& e = (*items_)[static_cast<std::size_t>(in_index)];
  return e.live() ? e.item : nullptr;
}

void pool_abstract::dispose() {
  items_.reset();
  places_.clear();
  held_ = 0;
  gaps_ = 0;
}

bool pool_abstract::dispose_items() {
  if (!items_) return false;
  dispose();
  return true;
}

}  // namespace ns_pool
