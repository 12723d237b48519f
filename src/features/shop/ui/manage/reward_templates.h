// reward_templates: the building blocks of the shop's reward widgets for the row templates of the
// shop pages: a reward slot, a fixed row of slots and a layer with one prepared row per reward
// count and the armour preview. Each is hidden until it draws. Stateless.
#pragma once

#include "engine/core/game_object.h"

namespace ns_shop::manage {
class reward_obj;
class reward_list;
class reward_layer;
}  // namespace ns_shop::manage

class reward_templates {
 public:
  static constexpr const char* TAG = "reward_templates";
  // One slot's size; a row of n slots is n slots wide, side by side.
  static constexpr float SLOT_WIDTH = 160.0f;
  static constexpr float SLOT_HEIGHT = 220.0f;

  // A slot: its name above, its amount below and the five pictures between, all hidden.
  static ns_shop::manage::reward_obj* make_reward_obj(engine::game_object* in_parent, const char* in_name,
                                                      engine::vec2 in_pos);
  // A row of that many slots centred at pos, hidden.
  static ns_shop::manage::reward_list* make_reward_list(engine::game_object* in_parent, const char* in_name,
                                                        engine::vec2 in_pos, int in_slots);
  // A layer with rows for 1 to in_rows rewards and the hero figure's preview, every part hidden.
  static ns_shop::manage::reward_layer* make_reward_layer(engine::game_object* in_parent, const char* in_name,
                                                          engine::vec2 in_pos, int in_rows);
};
