// ns_berserker_equip::berserker_equip_info_record, berserker_equip_dungeon_info_record and
// berserker_equip_info_mgr_saved_data: the record of save kind BERSERKER_EQUIP: every battle
// scene's sets keyed by scene, each scene's sets keyed by set number with its current set, and
// each set's form. An earlier version wrote the form as an int; that form still reads.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "engine/nrbf/field.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/services/app/scene/scene_set_records.h"
#include "src/services/game/scene_enum.h"

namespace ns_berserker_equip {

// Index: the type the set's berserker_index is written as (ns_berserker::berserker_enum::index; an int in the earlier
// form).
template <class Index>
struct berserker_equip_info_record_of {
  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  Index berserker_index = static_cast<Index>(0);

  static constexpr const char* nrbf_name = "ns_berserker_equip.berserker_equip_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = berserker_equip_info_record_of;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("berserker_index", &r::berserker_index));
  }
};

template <class Index>
struct berserker_equip_dungeon_info_record_of {
  data_struct<std::int32_t, std::shared_ptr<berserker_equip_info_record_of<Index>>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_berserker_equip.berserker_equip_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = berserker_equip_dungeon_info_record_of;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

template <class Index>
struct berserker_equip_info_mgr_saved_data_of {
  data_struct<ns_scene::scene_enum::index, std::shared_ptr<berserker_equip_dungeon_info_record_of<Index>>,
              ns_scene::scene_index_comparer::hash, ns_scene::scene_index_comparer>
      items;

  static constexpr const char* nrbf_name = "ns_berserker_equip.berserker_equip_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items", &berserker_equip_info_mgr_saved_data_of::items));
  }
};

using berserker_equip_info_record = berserker_equip_info_record_of<ns_berserker::berserker_enum::index>;
using berserker_equip_dungeon_info_record = berserker_equip_dungeon_info_record_of<ns_berserker::berserker_enum::index>;

struct berserker_equip_info_mgr_saved_data
    : berserker_equip_info_mgr_saved_data_of<ns_berserker::berserker_enum::index> {
  using nrbf_earlier = berserker_equip_info_mgr_saved_data_of<std::int32_t>;
  // The same scenes, sets and values, each berserker_index read as the index it was written for.
  static berserker_equip_info_mgr_saved_data from_earlier(const nrbf_earlier& in_earlier) {
    return ns_scene::convert_scene_sets<berserker_equip_info_mgr_saved_data>(
        in_earlier, [](const berserker_equip_info_record_of<std::int32_t>& in_set) {
          return berserker_equip_info_record{in_set.scene_index, in_set.set_index,
                                             static_cast<ns_berserker::berserker_enum::index>(in_set.berserker_index)};
        });
  }
};

}  // namespace ns_berserker_equip

// The record's codecs are built once, in berserker_equip_info_mgr_record.cpp.
extern template struct serializer::record<ns_berserker_equip::berserker_equip_info_mgr_saved_data>;
