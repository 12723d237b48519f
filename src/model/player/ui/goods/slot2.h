// ns_goods::slot2: a reward slot showing an amount or a range of amounts.
#pragma once

#include "src/model/player/ui/goods/slot_abstract.h"

namespace ns_goods {

class slot2 : public slot_abstract {
 public:
  static constexpr const char* TAG = "ns_goods.slot2";

  using slot_abstract::set_value;
  // The plain value.
  bool set_value(int in_value) override;
  // "{0}~{1}" when the two differ, else the single value.
  bool set_value(int in_value_min, int in_value_max) override;
};

}  // namespace ns_goods
