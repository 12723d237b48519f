// ns_effect::effect_list: the battle scene's skeletal effects. Serves the effect manager's make
// and remove events: takes an idle effect of the type from its pool or has its factory make one,
// places and plays it; an effect that ends goes back to the pool, and a removal takes back the
// showing effects of its type (all for NONE) and cancels those still loading. A component of
// every battle scene; subscribes when it wakes and lets go of everything when destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/effect/ui/effect_abstract.h"
#include "src/model/battle/objects/effect/ui/effect_factory.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/pool_abstract.h"
#include "src/framework/core/pool_list.h"

namespace ns_effect {

class effect_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "effect.effect_list";
  using type = effect_enum::type;
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  // The manager's events.
  void onMake(type in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
              engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  void onRemove(type in_type);

  bool make_item(type in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                 engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  bool reuse(effect_abstract* in_effect, float in_center_x, float in_center_y, float in_width_half,
             float in_height_half, ANCHOR_PRESET in_show_pos, engine::vec2 in_scale, engine::game_object* in_parent,
             bool in_is_loop);
  void onMakeComplete(effect_abstract* in_effect);
  void onComplete(effect_abstract* in_effect);
  bool reset_all();
  bool reset_using_type(type in_type);
  bool reset(const std::vector<effect_abstract*>& in_list);

  effect_abstract* pop_item(type in_type);
  bool push_item(effect_abstract* in_effect);
  bool add_item(effect_abstract* in_effect);
  bool remove_item(effect_abstract* in_effect);

  int count() const { return items_.count(); }
  const std::vector<engine::ref<effect_abstract>>& items() const { return items_.items(); }
  ns_pool::pool_abstract* pool() const { return items_.pool(); }
  effect_factory* factory() const { return factory_.get(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  void awake() override;

 private:
  void init();
  void hide_and_push(effect_abstract* in_effect);

  std::unique_ptr<effect_factory> factory_;
  // The effects showing, and the idle ones of every type together.
  ns_pool::pool_list<effect_abstract> items_;
};

}  // namespace ns_effect
