/*
 * Fills the scene table from fixed rows tying a scene index to its type and file name. The scene
 * builders register under these file names and choose battle objects by these types, so an edited
 * row changes both.
 */
#include "src/services/app/scene/util_scene_info.h"

namespace ns_scene {

void util_scene_info::init() {
  // Must precede the rows, since init_item refuses without a table. Replacing the old table also
  // lets init run again after dispose.
  items_.emplace(scene_index_comparer{});
  using i = scene_enum::index;
  using t = scene_enum::type;
  init_item(i::LOGIN, t::LOGIN, "login");
  init_item(i::GAME, t::GAME, "game");
  init_item(i::LOADING, t::ETC, "loading");
  init_item(i::DATA_LOAD, t::ETC, "data_load");
  init_item(i::STORY, t::STORY, "story");
  init_item(i::CREDIT, t::ETC, "credit");
  init_item(i::ABUSING_DELAY, t::ETC, "abusing_delay");
  init_item(i::BATTLE_DELAY, t::ETC, "battle_delay");
  init_item(i::DUNGEON_DWARF, t::DUNGEON, "dungeon_dwarf");
  init_item(i::DUNGEON_FLAME, t::DUNGEON, "dungeon_flame");
  init_item(i::DUNGEON_GATE, t::DUNGEON, "dungeon_gate");
  init_item(i::DUNGEON_VORUN, t::DUNGEON, "dungeon_vorun");
  init_item(i::PVP_BASIC, t::PVP, "pvp_basic");
  init_item(i::RAID_NIGHTCAT, t::RAID, "raid_nightcat");
}

bool util_scene_info::init_item(scene_enum::index in_index, scene_enum::type in_type, const std::string& in_filename) {
  if (!items_) return false;
  return items_->add(in_index, std::make_shared<scene_info>(in_index, in_type, in_filename));
}

std::shared_ptr<scene_info> util_scene_info::get_item(scene_enum::index in_index) const {
  // After dispose every index answers null, just as NONE does.
  if (in_index == scene_enum::index::NONE || !items_) return nullptr;
  return items_->get_item(in_index);
}

}  // namespace ns_scene
