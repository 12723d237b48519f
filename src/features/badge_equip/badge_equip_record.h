// ns_badge_equip::badge_equip_info_record, badge_equip_dungeon_info_record and
// badge_equip_info_mgr_saved_data: the record of save kind BADGE_EQUIP: every battle scene's
// saved sets keyed by scene; a scene's sets keyed by set number with the scene's current set; a
// set's scene, number and badge (NONE for none). An earlier version wrote the badge as an int;
// that form still reads.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "engine/nrbf/field.h"
#include "src/features/badge/badge_enum.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/services/app/scene/scene_set_records.h"
#include "src/services/game/scene_enum.h"

namespace ns_badge_equip {

// Index: the type the set's badge_index is written as (ns_badge::badge_enum::index; an int in the earlier form).
template <class Index>
struct badge_equip_info_record_of {
  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  Index badge_index = static_cast<Index>(-1);

  static constexpr const char* nrbf_name = "ns_badge_equip.badge_equip_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = badge_equip_info_record_of;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("badge_index", &r::badge_index));
  }
};

template <class Index>
struct badge_equip_dungeon_info_record_of {
  data_struct<std::int32_t, std::shared_ptr<badge_equip_info_record_of<Index>>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_badge_equip.badge_equip_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = badge_equip_dungeon_info_record_of;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

template <class Index>
struct badge_equip_info_mgr_saved_data_of {
  data_struct<ns_scene::scene_enum::index, std::shared_ptr<badge_equip_dungeon_info_record_of<Index>>,
              ns_scene::scene_index_comparer::hash, ns_scene::scene_index_comparer>
      items;

  static constexpr const char* nrbf_name = "ns_badge_equip.badge_equip_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items", &badge_equip_info_mgr_saved_data_of::items));
  }
};

using badge_equip_info_record = badge_equip_info_record_of<ns_badge::badge_enum::index>;
using badge_equip_dungeon_info_record = badge_equip_dungeon_info_record_of<ns_badge::badge_enum::index>;

struct badge_equip_info_mgr_saved_data : badge_equip_info_mgr_saved_data_of<ns_badge::badge_enum::index> {
  using nrbf_earlier = badge_equip_info_mgr_saved_data_of<std::int32_t>;
  // The same scenes, sets and values, each badge_index read as the index it was written for.
  static badge_equip_info_mgr_saved_data from_earlier(const nrbf_earlier& in_earlier) {
    return ns_scene::convert_scene_sets<badge_equip_info_mgr_saved_data>(
        in_earlier, [](const badge_equip_info_record_of<std::int32_t>& in_set) {
          return badge_equip_info_record{in_set.scene_index, in_set.set_index,
                                         static_cast<ns_badge::badge_enum::index>(in_set.badge_index)};
        });
  }
};

}  // namespace ns_badge_equip

// The record's codecs are built once, in badge_equip_info_mgr.cpp.
extern template struct serializer::record<ns_badge_equip::badge_equip_info_mgr_saved_data>;
