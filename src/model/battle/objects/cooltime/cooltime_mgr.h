// ns_cooltime::cooltime_mgr: the one rule all cooldown sets share: which kinds are unique per set
// (a second add refreshes the running entry instead of stacking). The buff rules pass its answer
// as is_unique. Stateless; made on first use.
#pragma once

#include "src/model/battle/objects/cooltime/cooltime_enum.h"

namespace ns_cooltime {

class cooltime_mgr {
 public:
  static constexpr const char* TAG = "ns_cooltime.cooltime_mgr";

  static cooltime_mgr& instance() {
    static cooltime_mgr mgr;
    return mgr;
  }

  // True for exactly BUFF_SHIELD, BUFF_DAZZLE, BUFF_CLOCKING, BUFF_BERSERKER, BUFF_SLOW and
  // BUFF_TIME_STOP.
  bool is_cooltime_unique_type(cooltime_enum::type in_type) const {
    // Bits 0, 1, 4, 5, 7 and 8 counted from BUFF_SHIELD.
    constexpr unsigned UNIQUE_MASK = 435u;
    const int bit = static_cast<int>(in_type) - static_cast<int>(cooltime_enum::type::BUFF_SHIELD);
    return bit >= 0 && bit <= 8 && ((UNIQUE_MASK >> bit) & 1u) != 0u;
  }

 private:
  cooltime_mgr() = default;
};

}  // namespace ns_cooltime
