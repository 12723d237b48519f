/*
 * Receives due bullet records and brings each to its hit, directly or through a projectile.
 * make_item takes a pooled projectile if there is one and otherwise asks the factory, whose result
 * arrives later in onMakeComplete. Projectiles under way sit in items_; onComplete moves them to
 * the pool, from which reuse_item brings them back. Slots in items_ are emptied rather than
 * erased, and empty_count_ tells compact when to close the gaps.
 */
#include "src/model/battle/objects/bullet/ui/bullet_list.h"

#include <algorithm>

#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_bullet {

void bullet_list::awake() {
  init();
  add_event();
}

void bullet_list::init() {
  factory_ = std::make_unique<bullet_factory>([this](bullet_abstract* in_item) { onMakeComplete(in_item); });
  items_ = std::make_unique<std::vector<engine::ref<bullet_abstract>>>();
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  util_effect_ = std::make_unique<util_attack_effect>();
  empty_count_ = 0;
  add_event();
}

// The base's answer guards against registering twice: init and awake both call this. The manager
// is process-wide, so remove_event has to take off these same two handlers.
bool bullet_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  bullet_mgr::instance().event_make.add(this, &bullet_list::onMake);
  bullet_mgr::instance().event_reset.add(this, &bullet_list::onReset);
  return true;
}

bool bullet_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  bullet_mgr::instance().event_make.remove(this, &bullet_list::onMake);
  bullet_mgr::instance().event_reset.remove(this, &bullet_list::onReset);
  return true;
}

// Handlers come off both the flying and the pooled projectiles, and this must happen before the
// pool and items_ are released, as they are the way to reach them.
void bullet_list::dispose() {
  ComponentCustomCallback::dispose();
  // The projectiles stay until their scene goes; none may call back into the list meanwhile.
  if (items_) {
    for (const engine::ref<bullet_abstract>& r : *items_) {
      if (bullet_abstract* b = r.get()) b->event_complete.remove(this, &bullet_list::onComplete);
    }
  }
  if (pool_) {
    for (int i = 0; i < pool_->count(); ++i) {
      if (auto* b = dynamic_cast<bullet_abstract*>(pool_->get_item(i))) {
        b->event_complete.remove(this, &bullet_list::onComplete);
      }
    }
    pool_->dispose();
    pool_.reset();
  }
  dispose_items(true);
  if (factory_) {
    factory_->dispose();
    factory_.reset();
  }
}

void bullet_list::onMake(const record_ptr& in_data) {
  if (in_data) make_item(in_data);
}

// True for a new projectile means only that the load was accepted. If there is no row or the load
// is refused, the hit is applied directly, so the attack is not lost.
bool bullet_list::make_item(const record_ptr& in_data) {
  if (!in_data || !in_data->target_data().is_valid() || !in_data->target_data().get_unit()) return false;
  // A direct hit needs no row, template or pool, so it is settled before any of them is consulted.
  if (in_data->bullet_index() == bullet_enum::index::NONE) {
    set_attack_effect_bullet_none(in_data.get());
    return bullet_mgr::instance().attack(in_data);
  }
  if (bullet_abstract* pooled = pool_pop(in_data->bullet_index())) return reuse_item(pooled, in_data);
  const std::shared_ptr<bullet_data> row = bullet_mgr::instance().get_data(in_data->bullet_index());
  if (!row) {
    return bullet_factory::attack_without_projectile(
        in_data, "no bullet row " + std::to_string(static_cast<int>(in_data->bullet_index())));
  }
  if (!factory_ || !factory_->make(in_data, row->filename())) {
    return bullet_factory::attack_without_projectile(in_data, "template load refused: " + row->filename());
  }
  return true;
}

// onComplete is not added again: the subscription made in onMakeComplete stays on the projectile
// while it is pooled. The hurt mark is cleared before set_data, since set_data may already start
// the flight.
bool bullet_list::reuse_item(bullet_abstract* in_item, const record_ptr& in_data) {
  if (!in_item || !in_data) return false;
  in_item->game_obj().set_active(true);
  in_item->reset_hurt();
  in_item->set_data(in_data);
  return item_add(in_item);
}

void bullet_list::onMakeComplete(bullet_abstract* in_item) {
  if (!in_item) return;
  in_item->event_complete.add(this, &bullet_list::onComplete);
  item_add(in_item);
}

bool bullet_list::item_add(bullet_abstract* in_item) {
  if (!in_item || !items_) return false;
  items_->emplace_back(in_item);
  return true;
}

// The projectile is reset and taken out of items_ before it is pooled, so a pooled one holds no
// record and is not listed as flying. One the pool refuses is disposed of at once.
void bullet_list::onComplete(bullet_abstract* in_item) {
  if (!in_item) return;
  in_item->game_obj().set_active(false);
  in_item->reset();
  remove_item_using_obj(in_item);
  if (!pool_push(in_item)) util_mgr::instance().dispose(&in_item->game_obj(), 0.0f);
}

bool bullet_list::remove_item_using_obj(bullet_abstract* in_item) {
  if (!in_item || !items_) return false;
  auto it = std::find_if(items_->begin(), items_->end(),
                         [&](const engine::ref<bullet_abstract>& r) { return r.get() == in_item; });
  if (it == items_->end()) return false;
  return remove_item_using_index(static_cast<int>(it - items_->begin()));
}

bool bullet_list::remove_item_using_index(int in_index) {
  if (!items_ || in_index < 0 || in_index >= static_cast<int>(items_->size())) return false;
  engine::ref<bullet_abstract>& slot = (*items_)[static_cast<std::size_t>(in_index)];
  // A slot whose projectile is already gone is not counted here. The slot reference must not be
  // used after compact, which may move the elements.
  if (slot.get()) {
    slot = engine::ref<bullet_abstract>();
    ++empty_count_;
  }
  compact();
  return true;
}

// Counts references that still resolve, so emptied slots do not count: five slots with two emptied
// give 3, where size() would give 5.
int bullet_list::live_count() const {
  if (!items_) return 0;
  return static_cast<int>(
      std::count_if(items_->begin(), items_->end(), [](const engine::ref<bullet_abstract>& r) { return r.get(); }));
}

void bullet_list::compact() {
  if (!items_) return;
  const int size = static_cast<int>(items_->size());
  // Compacts only when the empty slots exceed COMPACT_MIN_EMPTY and are more than half of the
  // list. With 40 slots, 20 empty ones are not enough (40 <= 40); 21 are, if they also pass the
  // minimum.
  if (empty_count_ <= COMPACT_MIN_EMPTY || empty_count_ * 2 <= size) return;
  std::erase_if(*items_, [](const engine::ref<bullet_abstract>& r) { return !r.get(); });
  empty_count_ = 0;
}

void bullet_list::onReset() { reset(); }

// Projectiles in flight are marked as having hit instead of being removed. They fly on and
// complete as usual, but do_hurt then refuses, so no hit from the old fight lands in the new one.
// The mark goes when the projectile is reset on completion.
bool bullet_list::reset() {
  if (!items_ || items_->empty()) return false;
  for (const engine::ref<bullet_abstract>& r : *items_) {
    if (bullet_abstract* b = r.get()) b->set_hurt();
  }
  return true;
}

bool bullet_list::pool_push(bullet_abstract* in_item) { return pool_ && in_item && pool_->push(in_item); }

// No pool, no match or an item of another type all give null, which make_item takes as nothing to
// reuse.
bullet_abstract* bullet_list::pool_pop(bullet_enum::index in_index) {
  return pool_ ? dynamic_cast<bullet_abstract*>(pool_->pop(static_cast<int>(in_index))) : nullptr;
}

bool bullet_list::set_attack_effect_bullet_none(const bullet_obj_data* in_data) const {
  return util_effect_ && util_effect_->set_effect_bullet_none(in_data);
}

// With true the vector itself goes, and item_add and the removals answer false from then on; with
// false an empty list stays usable.
bool bullet_list::dispose_items(bool in_is_null) {
  if (!items_) return false;
  if (in_is_null) {
    items_.reset();
  } else {
    items_->clear();
  }
  empty_count_ = 0;
  return true;
}

}  // namespace ns_bullet
