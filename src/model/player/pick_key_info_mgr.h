// ns_pick_key::pick_key_info_mgr: the gacha keys the player holds (save kind PICK_KEY), a goods
// store over the pick-key kinds (SOLDIER_STAR_5 .. TROPHY) with the pick-key comparer; a change
// reaches the gacha keys' refresh (pick_key_mgr.dispatch_refresh). Lazy singleton.
#pragma once

#include "src/framework/core/serializer.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/pick_key_index_comparer.h"
#include "src/model/player/goods_info_mgr.h"

namespace ns_pick_key {

class pick_key_info_mgr : public ns_goods::goods_info_mgr<pick_key_enum::index, pick_key_index_comparer> {
 public:
  static constexpr const char* TAG = "pick_key_info_mgr";

  static pick_key_info_mgr& instance();

 protected:
  void onDispatchRefresh(const obj_list& in_obj_list) override;
  int get_index_int(pick_key_enum::index in_index) const override { return static_cast<int>(in_index); }

 private:
  pick_key_info_mgr();
};

}  // namespace ns_pick_key

// The record's codecs are built once, in pick_key_info_mgr.cpp.
extern template struct serializer::record<ns_pick_key::pick_key_info_mgr::saved_data>;
