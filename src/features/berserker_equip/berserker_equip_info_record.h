// ns_berserker_equip::berserker_equip_info_record, berserker_equip_dungeon_info_record and
// berserker_equip_info_mgr_saved_data: the record of save kind BERSERKER_EQUIP: every battle
// scene's sets keyed by scene, each scene's sets keyed by set number with its current set, and
// each set's form.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "engine/nrbf/field.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"
#include "src/framework/core/serializer.h"

namespace ns_berserker_equip {

struct berserker_equip_info_record {
  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  std::int32_t berserker_index = 0;

  static constexpr const char* nrbf_name = "ns_berserker_equip.berserker_equip_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = berserker_equip_info_record;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("berserker_index", &r::berserker_index));
  }
};

struct berserker_equip_dungeon_info_record {
  data_struct<std::int32_t, std::shared_ptr<berserker_equip_info_record>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_berserker_equip.berserker_equip_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = berserker_equip_dungeon_info_record;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

struct berserker_equip_info_mgr_saved_data {
  data_struct<ns_scene::scene_enum::index, std::shared_ptr<berserker_equip_dungeon_info_record>,
              ns_scene::scene_index_comparer::hash, ns_scene::scene_index_comparer>
      items;

  static constexpr const char* nrbf_name = "ns_berserker_equip.berserker_equip_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("items", &berserker_equip_info_mgr_saved_data::items));
  }
};

}  // namespace ns_berserker_equip

// The record's codecs are built once, in berserker_equip_info_mgr.cpp.
extern template struct serializer::record<ns_berserker_equip::berserker_equip_info_mgr_saved_data>;
