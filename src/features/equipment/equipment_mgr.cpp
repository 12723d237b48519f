#include "src/features/equipment/equipment_mgr.h"

#include <array>

#include "src/app/loader/atlas_mgr.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/app/scene/scene_mgr.h"
#include "src/core/util_mgr.h"

namespace ns_equipment {

namespace {

struct grade_row {
  const char* letter;
  const char* color;
};
constexpr std::array<grade_row, 6> GRADES = {{
    {"E", "#FFFFFF"},
    {"D", "#FFCC00"},
    {"C", "#66FFFF"},
    {"B", "#9900FF"},
    {"A", "#33FF66"},
    {"S", "#FF0000"},
}};

const grade_row* find_grade(equipment_enum::grade in_grade) {
  const int i = static_cast<int>(in_grade);
  return i >= 0 && i < static_cast<int>(GRADES.size()) ? &GRADES[static_cast<std::size_t>(i)] : nullptr;
}

const char* pic_kind(equipment_enum::type in_type) {
  switch (in_type) {
    case equipment_enum::type::WEAPON:
      return "weapon";
    case equipment_enum::type::ACCESSORY:
      return "acc";
    case equipment_enum::type::ARMOR:
      return "armor";
    default:
      return nullptr;
  }
}

}  // namespace

equipment_mgr& equipment_mgr::instance() {
  static equipment_mgr mgr;
  return mgr;
}

std::string equipment_mgr::get_weapon_attachment_name(int in_equipment_index) const {
  const std::shared_ptr<equipment_data> row = in_equipment_index < 0 ? nullptr : get_data(in_equipment_index);
  const int order = row ? row->type_order : 0;
  if (order < 0) return "";
  return lang_mgr::fill_placeholder(WEAPON_ATTACHMENT_FORMAT, 0, std::to_string(order));
}


std::shared_ptr<equipment_data> equipment_mgr::get_data(int in_equipment_index) const {
  return local_data::instance().get_data_using_index(in_equipment_index);
}

std::shared_ptr<equipment_data> equipment_mgr::get_data_using_type(equipment_enum::type in_type,
                                                                   int in_type_order) const {
  return local_data::instance().get_data_using_type(in_type, in_type_order);
}

engine::sprites::sprite_ptr equipment_mgr::get_pic(const equipment_data* in_data) const {
  if (!in_data || in_data->type_order < 0) return nullptr;
  const char* kind = pic_kind(in_data->type);
  if (!kind) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::EQUIPMENT1_PIC,
                                                    std::string(kind) + "-" + std::to_string(in_data->type_order));
}

std::string equipment_mgr::str_name(int in_equipment_index) const {
  const std::shared_ptr<equipment_data> row = get_data(in_equipment_index);
  return row ? row->name : std::string();
}

engine::sprites::sprite_ptr equipment_mgr::get_pic(int in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  return get_pic(get_data(in_equipment_index).get());
}

engine::sprites::sprite_ptr equipment_mgr::get_armor_icon(int in_equipment_index) const {
  auto row = get_data(in_equipment_index);
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::ARMOR_ICON,
                                                    std::to_string(row ? row->type_order : -1));
}

std::string equipment_mgr::get_grade_color(equipment_enum::grade in_grade) const {
  const grade_row* row = find_grade(in_grade);
  return row ? row->color : "";
}

std::string equipment_mgr::str_grade(equipment_enum::grade in_grade, bool in_is_add_grade) const {
  const grade_row* row = find_grade(in_grade);
  if (!row) return {};
  if (!in_is_add_grade) return row->letter;
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("EQUIPMENT_GRADE"), 0, row->letter);
}

std::string equipment_mgr::str_reinforcement_lv(int in_lv) const {
  if (in_lv < 0) return {};
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("LV"), 0, std::to_string(in_lv));
}

bool equipment_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                        bool in_need_dispatch, bool in_need_force) {
  if (!util_global_buff_.rebuild(in_scene, in_team, in_need_force, {})) return false;
  if (in_need_dispatch) ns_unit::unit_mgr::instance().dispatch_refresh_stat();
  return true;
}

std::string equipment_mgr::get_armor_filename(int in_equipment_index) const {
  const auto row = local_armor_data::instance().get_data_using_equipment_index(in_equipment_index);
  return row ? row->filename : std::string();
}

int equipment_mgr::get_armor_bullet_index(int in_equipment_index) const {
  const auto row = local_armor_data::instance().get_data_using_equipment_index(in_equipment_index);
  return row ? row->bullet_index : -1;
}

int equipment_mgr::get_armor_dir(int in_equipment_index) const {
  const auto row = local_armor_data::instance().get_data_using_equipment_index(in_equipment_index);
  return row ? row->dir : 0;
}

float equipment_mgr::get_armor_range(int in_equipment_index) const {
  const auto row = local_armor_data::instance().get_data_using_equipment_index(in_equipment_index);
  return row ? row->range_offset : 0.0f;
}


std::string equipment_mgr::get_weapon_attachment_name(ns_team::team_enum::team_type in_team) const {
  const auto* store = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!store) return {};
  const auto* set = scenes ? store->get_equip_info(scenes->current_scene_index(), -1) : nullptr;
  return get_weapon_attachment_name(set ? set->get_equipment_index(equipment_enum::type::WEAPON) : -1);
}

int equipment_mgr::random_index(equipment_enum::type in_type) const {
  std::vector<int> of_type;
  if (const std::vector<int>* keys = local_data::instance().index_list()) {
    for (int key : *keys) {
      const std::shared_ptr<equipment_data> row = local_data::instance().get_data_using_index(key);
      if (row && row->type == in_type) of_type.push_back(row->index);
    }
  }
  if (of_type.empty()) return -1;
  const int n = static_cast<int>(of_type.size());
  return of_type[static_cast<std::size_t>(util_mgr::instance().random_value(0, n, false))];
}

}  // namespace ns_equipment
