// ns_pool::pool_list<Item>: the two halves of a list of pooled scene objects (effects,
// particles ...): the objects now showing, in the order they came, and the pool of idle ones.
// Item is a pool_item component with an event_complete that its list listens to. The list's
// owner lets go of everything with release, which unsubscribes its listener from every object,
// showing or idle, so that none can call back into an owner that is gone. Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/resources/templates.h"
#include "src/framework/core/pool_abstract.h"

namespace ns_pool {

template <class Item>
class pool_list {
 public:
  bool add(Item* in_item) {
    if (!in_item) return false;
    items_.emplace_back(in_item);
    return true;
  }
  bool remove(Item* in_item) {
    if (!in_item) return false;
    auto it = std::find_if(items_.begin(), items_.end(), [&](const engine::ref<Item>& r) { return r.get() == in_item; });
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  // Every showing object, taken out of the list (destroyed ones left out).
  std::vector<Item*> take_all() {
    std::vector<Item*> out;
    for (const engine::ref<Item>& r : items_) {
      if (Item* item = r.get()) out.push_back(item);
    }
    items_.clear();
    return out;
  }
  // The showing objects that answer true, in list order (still listed).
  template <class Pred>
  std::vector<Item*> find_all(Pred in_pred) const {
    std::vector<Item*> out;
    for (const engine::ref<Item>& r : items_) {
      if (Item* item = r.get(); item && in_pred(*item)) out.push_back(item);
    }
    return out;
  }

  bool push(Item* in_item) { return pool_ && pool_->push(in_item); }
  // The idle object of that index put back last; null when none.
  Item* pop(int in_index) { return pool_ ? dynamic_cast<Item*>(pool_->pop(in_index)) : nullptr; }
  // The idle object of that index put back last, else a new clone of the template, whose
  // completion the listener hears from now on; null without either.
  template <class Listener>
  Item* pop_or_clone(int in_index, Item* in_prefab, Listener* in_listener, void (Listener::*in_op)(Item*)) {
    if (Item* idle = pop(in_index)) return idle;
    Item* made = clone(in_prefab);
    if (made) made->event_complete.add(in_listener, in_op);
    return made;
  }
  // A new object from the template's own template (outside any parent); null without a template.
  static Item* clone(const Item* in_prefab) {
    if (!in_prefab) return nullptr;
    engine::game_object* obj = engine::templates::clone(in_prefab->game_obj(), nullptr);
    return obj ? obj->template get_component<Item>() : nullptr;
  }

  template <class Listener>
  void release(Listener* in_listener, void (Listener::*in_op)(Item*)) {
    for (const engine::ref<Item>& r : items_) {
      if (Item* item = r.get()) item->event_complete.remove(in_listener, in_op);
    }
    if (pool_) {
      for (int i = 0; i < pool_->count(); ++i) {
        if (auto* item = dynamic_cast<Item*>(pool_->get_item(i))) item->event_complete.remove(in_listener, in_op);
      }
      pool_->dispose();
      pool_.reset();
    }
    items_.clear();
  }

  const std::vector<engine::ref<Item>>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  pool_abstract* pool() const { return pool_.get(); }

 private:
  std::vector<engine::ref<Item>> items_;
  std::unique_ptr<pool_abstract> pool_ = std::make_unique<pool_abstract>();
};

}  // namespace ns_pool
