// ns_equipment_sub::equipment_sub_pool: the shared pool of hidden add-ons of every unit, matched by
// add-on index. The battle scene disposes it when it goes, which forgets its items. Made on first
// use.
#pragma once

#include "src/framework/core/pool_abstract.h"

namespace ns_equipment_sub {

class equipment_sub_pool : public ns_pool::pool_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_pool";

  static equipment_sub_pool& instance() {
    static equipment_sub_pool pool;
    return pool;
  }

 private:
  equipment_sub_pool() = default;
};

}  // namespace ns_equipment_sub
