// ns_skill_equip::skill_equip_scene_record: the saved sets of one battle scene with its current
// set, and skill_equip_info_mgr_saved_data, the record of save kind SKILL_EQUIP: every scene's
// record keyed by scene, in the store's order, through the scene comparer.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/saved_items.h"
#include "src/features/skill_equip/skill_equip_info_record.h"

namespace ns_skill_equip {

struct skill_equip_scene_record {
  data_struct<std::int32_t, std::shared_ptr<skill_equip_info_record>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_skill_equip.skill_equip_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = skill_equip_scene_record;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

inline constexpr char skill_equip_info_mgr_saved_data_name[] = "ns_skill_equip.skill_equip_info_mgr+saved_data";
using skill_equip_info_mgr_saved_data = saved_items<skill_equip_scene_record, skill_equip_info_mgr_saved_data_name,
                                                    ns_scene::scene_enum::index, ns_scene::scene_index_comparer>;

}  // namespace ns_skill_equip
