// ns_badge_equip::badge_equip_info_record, badge_equip_dungeon_info_record and
// badge_equip_info_mgr_saved_data: the record of save kind BADGE_EQUIP: every battle scene's
// saved sets keyed by scene; a scene's sets keyed by set number with the scene's current set; a
// set's scene, number and badge (-1 for none).
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"
#include "src/framework/core/serializer.h"

namespace ns_badge_equip {

struct badge_equip_info_record {
  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  std::int32_t badge_index = -1;

  static constexpr const char* nrbf_name = "ns_badge_equip.badge_equip_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = badge_equip_info_record;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("badge_index", &r::badge_index));
  }
};

struct badge_equip_dungeon_info_record {
  data_struct<std::int32_t, std::shared_ptr<badge_equip_info_record>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_badge_equip.badge_equip_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = badge_equip_dungeon_info_record;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

struct badge_equip_info_mgr_saved_data {
  data_struct<ns_scene::scene_enum::index, std::shared_ptr<badge_equip_dungeon_info_record>,
              ns_scene::scene_index_comparer::hash, ns_scene::scene_index_comparer>
      items;

  static constexpr const char* nrbf_name = "ns_badge_equip.badge_equip_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items", &badge_equip_info_mgr_saved_data::items));
  }
};

}  // namespace ns_badge_equip

// The record's codecs are built once, in badge_equip_info_mgr.cpp.
extern template struct serializer::record<ns_badge_equip::badge_equip_info_mgr_saved_data>;
