// ns_reward::reward_taker: the owner of one reward type as the granting and the reward screens
// see it: the type it serves, whether it would take grants, the taking, and the name and picture
// of each of its things. A list is granted only when its owners would take every entry, so
// can_take must answer exactly what take would do, without changing anything: for several
// grants of one owner, what taking them one after another would do (a wallet near its limit, a
// thing that is held once). The folder that owns the type registers its taker; the composition
// root installs them into the granting (util_take::install).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_enum.h"

namespace ns_reward {

class reward_taker {
 public:
  using number = lib_infinity_number::infinity_number;
  // One grant as its owner takes it; value_infinity is null for a 64-bit amount.
  struct grant {
    int index = -1;
    std::int64_t value = 0;
    const number* value_infinity = nullptr;
  };

  virtual ~reward_taker() = default;
  virtual reward_enum::type type() const = 0;
  // Whether take would take every one of these grants, taken in this order.
  virtual bool can_take(std::span<const grant> in_grants) const = 0;
  bool can_take_one(int in_index, std::int64_t in_value, const number* in_value_infinity) const {
    const grant one{in_index, in_value, in_value_infinity};
    return can_take(std::span<const grant>(&one, 1));
  }
  virtual bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) = 0;
  // The name of the thing of this index; "" where it has none.
  virtual std::string str_name(int in_index) const = 0;
  // Its menu picture; null where it has none.
  virtual engine::sprites::sprite_ptr get_pic(int in_index) const = 0;
};

}  // namespace ns_reward
