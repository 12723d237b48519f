// goods_view: what the goods and cost buttons ask the player layer: goods and reward pictures,
// the owned amounts and a reward's owned value. Goods and reward types travel as their enum
// values (ns_goods::goods_enum::goods_type, ns_reward::reward_enum::type), since this library
// comes before the player's. The player's goods manager installs the hooks when it is made;
// until then there is no picture and nothing is owned.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/sprite.h"
#include "src/core/infinity_number.h"

class goods_view {
 public:
  static constexpr const char* TAG = "goods_view";
  using sprite_ptr = std::shared_ptr<const engine::sprite>;

  struct service_hooks {
    std::function<sprite_ptr(int in_goods_type)> goods_pic;                  // goods_mgr.get_goods_pic
    std::function<sprite_ptr(int in_reward_type, int in_index)> reward_pic;  // reward_mgr.get_pic
    std::function<std::int64_t(int in_goods_type)> owned;                    // user_info_mgr.get_goods
    // user_info_mgr.get_goods_infinity; null when the type is not held.
    std::function<const lib_infinity_number::infinity_number*(int in_goods_type)> owned_infinity;
    std::function<std::int64_t(int in_reward_type, int in_index)> value;  // goods_mgr.get_value
  };
  static service_hooks& hooks() {
    static service_hooks h;
    return h;
  }

  static sprite_ptr goods_pic(int in_goods_type) {
    return hooks().goods_pic ? hooks().goods_pic(in_goods_type) : nullptr;
  }
  static sprite_ptr reward_pic(int in_reward_type, int in_index) {
    return hooks().reward_pic ? hooks().reward_pic(in_reward_type, in_index) : nullptr;
  }
  static std::int64_t owned(int in_goods_type) { return hooks().owned ? hooks().owned(in_goods_type) : 0; }
  static const lib_infinity_number::infinity_number* owned_infinity(int in_goods_type) {
    return hooks().owned_infinity ? hooks().owned_infinity(in_goods_type) : nullptr;
  }
  static std::int64_t value(int in_reward_type, int in_index) {
    return hooks().value ? hooks().value(in_reward_type, in_index) : 0;
  }

  // The reward type of goods (ns_reward::reward_enum::type::GOODS).
  static constexpr int REWARD_GOODS = 0;
};
