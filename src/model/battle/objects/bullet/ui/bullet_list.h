// ns_bullet::bullet_list: the battle scene's component that turns due bullet records into hits and
// projectiles. For each record of the bullet manager's event_make it lands a direct hit at once
// (with its hit effect) or puts a projectile on its way: a pooled one of the same bullet index
// when it can, else one its factory makes. A finished projectile is hidden, reset and pooled. On
// event_reset every projectile in flight is disarmed: it still lands and completes but deals
// nothing. The slots of finished projectiles are emptied and compacted once they outnumber the
// live ones, so an hours-long scene keeps a short list. A record whose bullet has no row lands
// directly (logged). Subscribes when its object wakes; lets go of everything when destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/objects/bullet/ui/bullet_abstract.h"
#include "src/model/battle/objects/bullet/ui/bullet_factory.h"
#include "src/model/battle/objects/bullet/util_attack_effect.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/pool_abstract.h"

namespace ns_bullet {

class bullet_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_list";
  // Empty slots are closed once there are more of them than this and than live projectiles.
  static constexpr int COMPACT_MIN_EMPTY = 8;
  using record_ptr = std::shared_ptr<bullet_obj_data>;

  // The factory, the empty slot list, the pool and the attack-effect utility.
  void init();
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes, drops the slots and lets go of the pool and the factory.
  void dispose() override;

  void onMake(const record_ptr& in_data);
  // Refused for no record, no target data or a target gone (a dead one is not refused here).
  bool make_item(const record_ptr& in_data);
  // Re-arms a pooled projectile (active, hit flag cleared, placed and started); false for none.
  bool reuse_item(bullet_abstract* in_item, const record_ptr& in_data);
  void onMakeComplete(bullet_abstract* in_item);
  bool item_add(bullet_abstract* in_item);
  void onComplete(bullet_abstract* in_item);
  // Empties the first slot holding it; false when none.
  bool remove_item_using_obj(bullet_abstract* in_item);
  // Empties the slot at that position; false outside the list.
  bool remove_item_using_index(int in_index);
  void onReset();
  // Disarms every projectile in a slot; false for a missing or empty list.
  bool reset();
  bool pool_push(bullet_abstract* in_item);
  bullet_abstract* pool_pop(bullet_enum::index in_index);
  bool set_attack_effect_bullet_none(const bullet_obj_data* in_data) const;
  // Drops (true) or empties (false) the slot list; false without it.
  bool dispose_items(bool in_is_null);

  // Slots, empty ones included; live projectiles in flight.
  int slot_count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  int live_count() const;
  const ns_pool::pool_abstract* pool() const { return pool_.get(); }
  const bullet_factory* factory() const { return factory_.get(); }

 protected:
  void awake() override;

 private:
  // Closes the empty slots once they outnumber the live projectiles.
  void compact();

  std::unique_ptr<std::vector<engine::ref<bullet_abstract>>> items_;
  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::unique_ptr<bullet_factory> factory_;
  std::unique_ptr<util_attack_effect> util_effect_;
  int empty_count_ = 0;
};

}  // namespace ns_bullet
