// ns_goods::slot3: a cost slot reading "held/needed", the held amount red while it falls short.
// Amounts are shown in 32 bits, held at the 32-bit limits rather than wrapping.
#pragma once

#include "src/model/player/ui/goods/slot_abstract.h"

namespace ns_goods {

class slot3 : public slot_abstract {
 public:
  static constexpr const char* TAG = "ns_goods.slot3";

  using slot_abstract::set_value;
  // "{0}/{1}" with the held amount (in "#FF0000" below in_need) and the need.
  bool set_value(int in_need) override;
};

}  // namespace ns_goods
