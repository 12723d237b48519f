// ns_effect::kill_string_list: the battle scene's kill counters. Serves the effect manager's kill
// event: a counter taken from its pool (last in, first out) or made from the template rides on the
// unit at (0, height + 0.2) until it finishes, then goes back to the pool. Follows battle_mgr's
// damage switch. It keeps no list of showing counters. A component of every battle scene;
// subscribes when it wakes, lets go of its pool when disposed.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/model/battle/objects/effect/ui/kill_string.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/pool_list.h"

namespace ns_unit {
class unit;
}

namespace ns_effect {

class kill_string_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "effect.kill_string_list";
  static constexpr float OFFSET_Y = 0.2f;

  // The counter template (an instance kept inactive in the scene).
  void set_prefab_effect(kill_string* in_prefab) { prefab_effect_ = in_prefab; }

  void onMake(ns_unit::unit* in_unit, int in_count);
  // False for a missing unit, while damage numbers are off or without a template.
  bool show_item(ns_unit::unit* in_unit, int in_count);
  bool show_item_internal(engine::transform* in_parent, engine::vec2 in_pos, int in_count);
  void onComplete(kill_string* in_item);
  kill_string* make_item();
  kill_string* pop_item();
  bool push_item(kill_string* in_item);

  ns_pool::pool_abstract* pool() const { return pool_.pool(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  void awake() override;

 private:
  engine::ref<kill_string> prefab_effect_;
  // Only its idle half is used: showing counters are not listed.
  ns_pool::pool_list<kill_string> pool_;
};

}  // namespace ns_effect
