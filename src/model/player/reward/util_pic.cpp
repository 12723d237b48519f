#include "src/model/player/reward/util_pic.h"

#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/badge/badge_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/pick_key/pick_key_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/model/player/goods_mgr.h"

namespace ns_reward {

engine::sprites::sprite_ptr util_pic::get_pic(reward_enum::type in_type, int in_index) const {
  using type = reward_enum::type;
  switch (in_type) {
    case type::GOODS:
      return ns_goods::goods_mgr::instance().get_goods_reward_pic(
          static_cast<ns_goods::goods_enum::goods_type>(in_index));
    case type::EQUIPMENT:
      return ns_equipment::equipment_mgr::instance().get_pic(in_index);
    case type::SOLDIER:
      return ns_unit::unit_mgr::instance().get_pic(ns_unit::unit_enum::unit_type::SOLDIER, in_index);
    case type::COLLECTION:
      return ns_collection::collection_mgr::instance().get_pic(
          static_cast<ns_collection::collection_enum::index>(in_index));
    case type::TROPHY:
      return ns_trophy::trophy_mgr::instance().get_pic(in_index);
    case type::PICK_KEY:
      return ns_pick_key::pick_key_mgr::instance().get_pic(static_cast<ns_pick_key::pick_key_enum::index>(in_index));
    case type::EXP:
      return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, "goods-exp");
    case type::BADGE:
      return ns_badge::badge_mgr::instance().get_pic(static_cast<ns_badge::badge_enum::index>(in_index));
    default:
      return nullptr;
  }
}

engine::sprites::sprite_ptr util_pic::get_pic_ingame(reward_enum::type in_type, int in_index) const {
  if (in_type == reward_enum::type::GOODS) {
    return ns_goods::goods_mgr::instance().get_goods_reward_ingame_pic(
        static_cast<ns_goods::goods_enum::goods_type>(in_index));
  }
  return get_pic(in_type, in_index);
}

std::string util_pic::get_pic_path(reward_enum::type) const {
  return lang_mgr::fill_placeholder(PIC_PATH, 0, PIC_NORMAL);
}

}  // namespace ns_reward
