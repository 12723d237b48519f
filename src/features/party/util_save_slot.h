// ns_party::util_save_slot: selling one more saved-party slot for SAVE_SLOT_ADD_COST STAR_STONE.
#pragma once

#include "src/model/player/goods_enum.h"

namespace ns_party {

class util_save_slot {
 public:
  static constexpr ns_goods::goods_enum::goods_type SAVE_SLOT_ADD_COST_TYPE =
      ns_goods::goods_enum::goods_type::STAR_STONE;
  static constexpr int SAVE_SLOT_ADD_COST = 300;

  // False, nothing paid, at the most slots or when the wallet refuses (its shortage popup shows);
  // otherwise pays ("save_slot_add"), adds the slot and shows "PARTY_SLOT_ADD_NOTICE".
  bool save_slot_add() const;
  bool show_add_notice() const;
};

}  // namespace ns_party
