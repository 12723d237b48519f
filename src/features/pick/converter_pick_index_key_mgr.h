// converter_pick_index_key_mgr: the key that a gacha kind spends; the star-stone kinds spend none.
#pragma once

#include "src/framework/core/converter_abstract.h"
#include "src/features/pick/pick_enum.h"
#include "src/model/player/pick_key_enum.h"

// Maps seven gacha kinds to the key each one spends, and back. The pairs are registered once, when
// instance() first builds the object. A kind without a pair here, such as SOLDIER, gives NONE.
class converter_pick_index_key_mgr final
    : public converter_abstract<ns_pick::pick_enum::index, ns_pick_key::pick_key_enum::index> {
 public:
  static converter_pick_index_key_mgr& instance() {
    static converter_pick_index_key_mgr instance_;
    return instance_;
  }

  ns_pick::pick_enum::index get_pick_index(ns_pick_key::pick_key_enum::index in_pick_key_index) const {
    return is_exist_type1(in_pick_key_index) ? get_type1(in_pick_key_index) : ns_pick::pick_enum::index::NONE;
  }
  ns_pick_key::pick_key_enum::index get_pick_key_index(ns_pick::pick_enum::index in_pick_index) const {
    return is_exist_type2(in_pick_index) ? get_type2(in_pick_index) : ns_pick_key::pick_key_enum::index::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    init_internal(ns_pick::pick_enum::index::SOLDIER_STAR_5, ns_pick_key::pick_key_enum::index::SOLDIER_STAR_5);
    init_internal(ns_pick::pick_enum::index::TROPHY_STAR_5, ns_pick_key::pick_key_enum::index::TROPHY_STAR_5);
    init_internal(ns_pick::pick_enum::index::SOLDIER_STAR_4, ns_pick_key::pick_key_enum::index::SOLDIER_STAR_4);
    // From here on the two enums use different names: the _FREE kind pairs with the key that lacks
    // the suffix. The key SOLDIER therefore gives back the kind SOLDIER_FREE, not the kind
    // SOLDIER.
    init_internal(ns_pick::pick_enum::index::SOLDIER_FREE, ns_pick_key::pick_key_enum::index::SOLDIER);
    init_internal(ns_pick::pick_enum::index::EQUIPMENT_WEAPON_FREE,
                  ns_pick_key::pick_key_enum::index::EQUIPMENT_WEAPON);
    init_internal(ns_pick::pick_enum::index::EQUIPMENT_ACC_FREE, ns_pick_key::pick_key_enum::index::EQUIPMENT_ACC);
    init_internal(ns_pick::pick_enum::index::TROPHY_FREE, ns_pick_key::pick_key_enum::index::TROPHY);
  }

 private:
  // Fills the pairs before instance() hands out the object. During construction the virtual call
  // runs this class's own init, which calls the base's first.
  converter_pick_index_key_mgr() { init(); }
};
