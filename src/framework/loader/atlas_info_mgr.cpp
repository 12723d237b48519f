/*
 * Maps each atlas type to its folder and file name through one table, which the constructor fills
 * when instance is first called. Both string getters go through get_item, so a type without a row
 * gives an empty string where get_item gives null.
 */
#include "src/framework/loader/atlas_info_mgr.h"

namespace ns_atlas {

atlas_info_mgr& atlas_info_mgr::instance() {
  static atlas_info_mgr mgr;
  return mgr;
}

void atlas_info_mgr::init() {
  items_.init();
  using t = atlas_enum::type;
  init_item(t::COMMON, "general/common", "common");
  init_item(t::INGAME, "general/ingame", "ingame");
  init_item(t::TROPHY_PIC, "pic/trophy", "trophy");
  init_item(t::SOLDIER_PIC, "pic/soldier", "soldier");
  // Two atlases may share a folder: with the row above this makes "atlas/pic/soldier/soldier" and
  // "atlas/pic/soldier/soldier_icon".
  init_item(t::SOLDIER_ICON, "pic/soldier", "soldier_icon");
  init_item(t::MONSTER_PIC, "pic/monster", "monster");
  init_item(t::EQUIPMENT1_PIC, "pic/equipment", "equipment1");
  init_item(t::ARMOR_ICON, "pic/equipment", "armor_icon");
  init_item(t::SKILL_PIC, "pic/skill", "skill");
  init_item(t::COLLECTION_PIC, "pic/collection", "collection");
  init_item(t::DUNGEON_PIC, "pic/dungeon", "dungeon");
}

bool atlas_info_mgr::init_item(atlas_enum::type in_type, const std::string& in_path, const std::string& in_filename) {
  // An empty path is not refused here; atlas_mgr's load turns such a row down later.
  if (in_filename.empty()) return false;
  return items_.add(in_type, std::make_shared<atlas_info>(in_path, in_filename));
}

std::shared_ptr<atlas_info> atlas_info_mgr::get_item(atlas_enum::type in_type) const {
  if (in_type == atlas_enum::type::NONE) return nullptr;
  return items_.get_item(in_type);
}

std::string atlas_info_mgr::get_path(atlas_enum::type in_type) const {
  auto row = get_item(in_type);
  return row ? row->path() : std::string();
}

std::string atlas_info_mgr::get_filename(atlas_enum::type in_type) const {
  auto row = get_item(in_type);
  return row ? row->filename() : std::string();
}

}  // namespace ns_atlas
