// converter_pick_index_ad_mgr: the advert kind that pays for a draw of a gacha kind.
#pragma once

#include "src/framework/core/converter_abstract.h"
#include "src/features/ad/ad_enum.h"
#include "src/features/pick/pick_enum.h"

// Maps four gacha kinds to the adverts that pay for them, and back. The pairs are registered once,
// when instance() first builds the object, and both lookups answer NONE for a value without a
// pair.
class converter_pick_index_ad_mgr final : public converter_abstract<ns_pick::pick_enum::index, ns_ad::ad_enum::index> {
 public:
  static converter_pick_index_ad_mgr& instance() {
    static converter_pick_index_ad_mgr instance_;
    return instance_;
  }

  ns_pick::pick_enum::index get_pick_index(ns_ad::ad_enum::index in_ad_index) const {
    // Type 1 is the gacha kind and type 2 the advert, so a type 1 lookup takes the advert as its
    // key. The existence test comes first so that an unpaired advert gives NONE.
    return is_exist_type1(in_ad_index) ? get_type1(in_ad_index) : ns_pick::pick_enum::index::NONE;
  }
  ns_ad::ad_enum::index get_ad_index(ns_pick::pick_enum::index in_pick_index) const {
    return is_exist_type2(in_pick_index) ? get_type2(in_pick_index) : ns_ad::ad_enum::index::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    init_internal(ns_pick::pick_enum::index::SOLDIER, ns_ad::ad_enum::index::PICK_SOLDIER);
    init_internal(ns_pick::pick_enum::index::EQUIPMENT_WEAPON, ns_ad::ad_enum::index::PICK_WEAPON);
    init_internal(ns_pick::pick_enum::index::EQUIPMENT_ACC, ns_ad::ad_enum::index::PICK_ACC);
    init_internal(ns_pick::pick_enum::index::TROPHY, ns_ad::ad_enum::index::PICK_TROPHY);
  }

 private:
  converter_pick_index_ad_mgr() { init(); }
};
