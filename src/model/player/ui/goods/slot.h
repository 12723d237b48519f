// ns_goods::slot: a cost slot whose amount turns red while the player holds less of it.
#pragma once

#include "src/model/player/ui/goods/slot_abstract.h"

namespace ns_goods {

class slot : public slot_abstract {
 public:
  static constexpr const char* TAG = "ns_goods.slot";

  using slot_abstract::set_value;
  // The plain value; unless it is the player's own amount, red (1, 0, 0, 1) while the player holds
  // less, white otherwise.
  bool set_value(int in_value, bool in_is_mine) override;
};

}  // namespace ns_goods
