/*
 * Serves as the single access point for monster rows, scene rules, HP rules and summon records.
 * Row questions go through get_data to the table singleton, and a missing row gives a false, empty
 * or null answer. The summon and HP calls forward to two helpers that exist only after init, and
 * answer null or false before it. Scene rules sit in an array indexed by scene number, filled by
 * install_scene_rules and read by each monster when it resets.
 */
#include "src/model/battle/unit/monster/monster_mgr.h"

#include <any>
#include <string>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/framework/core/log_mgr.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/scene_monster_rule.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit::monster {

monster_mgr& monster_mgr::instance() {
  // Built on the first call and kept for the life of the process.
  static monster_mgr mgr;
  return mgr;
}

void monster_mgr::init() {
  util_make_data_ = std::make_unique<util_make_data>();
  util_stat_ = std::make_unique<util_stat>();
}

void monster_mgr::install_scene_rules(const std::vector<scene_monster_rule*>& in_rules) {
  // Cleared first, so a new call replaces the whole set and scenes left out of it lose their rule.
  // The slots hold plain pointers, so the rules must outlive their use here.
  scene_rules_ = {};
  for (scene_monster_rule* rule : in_rules) {
    if (!rule) continue;
    const int scene = static_cast<int>(rule->scene_index());
    // Only scenes numbered above GAME may have a rule; GAME itself is served by the stage manager
    // in monster.cpp.
    const bool side_mode = scene > static_cast<int>(ns_scene::scene_enum::index::GAME);
    if (!side_mode || scene >= static_cast<int>(scene_rules_.size())) {
      log_mgr::instance().log_error(TAG, "scene monster rule for no side mode's scene : " + std::to_string(scene));
      continue;
    }
    // A reference to the slot, so the assignment at the end of the loop writes into the array.
    scene_monster_rule*& slot = scene_rules_[static_cast<std::size_t>(scene)];
    // The first rule for a scene wins; a later one is logged and dropped.
    if (slot) {
      log_mgr::instance().log_error(TAG, "second scene monster rule : " + std::to_string(scene));
      continue;
    }
    slot = rule;
  }
}

const scene_monster_rule* monster_mgr::get_scene_rule(ns_scene::scene_enum::index in_scene) const {
  const int scene = static_cast<int>(in_scene);
  // Callers pass the current scene unchecked, so a number outside the array must end here as null.
  if (scene < 0 || scene >= static_cast<int>(scene_rules_.size())) return nullptr;
  return scene_rules_[static_cast<std::size_t>(scene)];
}

std::shared_ptr<monster_make_data> monster_mgr::make_data_using_summon(
    monster_enum::index in_index, const unit* in_summoner, unit_list_abstract* in_list, float in_add_attack_ratio,
    float in_add_hp_ratio, float in_duration, bool in_use_maker_stat, const obj_list& in_additional_info_list,
    unit_enum::make_type in_make_type) const {
  if (!util_make_data_) return nullptr;
  return util_make_data_->make_data_using_summon(in_index, in_summoner, in_list, in_add_attack_ratio, in_add_hp_ratio,
                                                 in_duration, in_use_maker_stat, in_additional_info_list,
                                                 in_make_type);
}

std::shared_ptr<monster_data> monster_mgr::get_data(monster_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<monster_data> monster_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::string monster_mgr::get_ui_path(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

std::string monster_mgr::get_ui_path(const std::string& in_filename) {
  if (in_filename.empty()) return {};
  return lang_mgr::fill_placeholder(UI_PATH, 0, in_filename);
}

engine::sprites::sprite_ptr monster_mgr::get_pic(monster_enum::index in_index) const {
  if (in_index == monster_enum::index::NONE) return nullptr;
  // Sprites are named by the bare index number, so index 12 asks the atlas for "12".
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::MONSTER_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

monster_enum::type monster_mgr::get_monster_sub_type(const unit* in_unit) {
  // Both the unit type and the actual class must match before the sub type is read as a monster
  // type.
  if (!in_unit || in_unit->unit_type() != unit_enum::unit_type::MONSTER || !dynamic_cast<const monster*>(in_unit)) {
    return monster_enum::type::NONE;
  }
  return static_cast<monster_enum::type>(in_unit->unit_sub_type());
}

bool monster_mgr::is_boss(monster_enum::type in_type) {
  // Three types count as bosses here; monster::init_internal stores this answer as the unit's boss
  // flag.
  return in_type == monster_enum::type::BOSS || in_type == monster_enum::type::VORUN ||
         in_type == monster_enum::type::SPECIAL_BOSS;
}

bool monster_mgr::is_boss(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  return row && is_boss(row->type());
}

bool monster_mgr::is_boss_pure(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  return row && is_boss_pure(row->type());
}

bool monster_mgr::is_vorun(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  return row && is_vorun(row->type());
}

bool monster_mgr::is_normal(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  return row && is_normal(row->type());
}

bool monster_mgr::is_knock_back_enable(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  // A plain BOSS can be knocked back, so this is not the opposite of is_boss. An index without a
  // row answers false.
  return row && row->type() != monster_enum::type::VORUN && row->type() != monster_enum::type::SPECIAL_BOSS;
}

monster_enum::index monster_mgr::random_index(monster_enum::type in_type) const {
  // The list is built anew from the table on each call; type NONE would draw from every row.
  const auto list = local_data::instance().get_index_list(in_type);
  if (!list || list->empty()) return monster_enum::index::NONE;
  // The result is used directly as a position, so it must stay below the size: with three rows, 0
  // to 2.
  const int at = util_mgr::instance().random_value(0, static_cast<int>(list->size()), false);
  return (*list)[static_cast<std::size_t>(at)];
}

monster_enum::index monster_mgr::get_random_normal_monster_index() const {
  return random_index(monster_enum::type::NORMAL);
}

monster_enum::index monster_mgr::get_random_boss_index() const { return random_index(monster_enum::type::BOSS); }

std::string monster_mgr::str_name(monster_enum::index in_index) const {
  const std::shared_ptr<monster_data> row = get_data(in_index);
  return row ? row->name() : std::string();
}

std::string monster_mgr::str_type(monster_enum::type in_type) {
  // Bosses of all three types share one text; a type that is neither boss nor normal gives an
  // empty string.
  if (is_boss(in_type)) return lang_mgr::instance().get_text("BOSS");
  if (is_normal(in_type)) return lang_mgr::instance().get_text("NORMAL");
  return {};
}

bool monster_mgr::show_overview(monster_enum::index in_index, std::int64_t in_lv) const {
  if (in_index == monster_enum::index::NONE) return false;
  // Order and types are a contract with the popup: std::any gives a value back only as its exact
  // type, here the index enum and then std::int64_t.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index, in_lv});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::MONSTER_OVERVIEW, params);
}

std::shared_ptr<unit_stat> monster_mgr::make_stat_using_unit(monster_enum::index, const unit_base_stat* in_base_stat,
                                                             const unit_stat* in_summoner_stat, float in_attack_ratio,
                                                             float in_hp_ratio) const {
  if (!in_base_stat || !in_summoner_stat) return nullptr;
  auto stat = std::make_shared<unit_stat>();
  // The base stats go in first, so that the summoner's attack and HP can replace the row's own
  // values below.
  stat->set_using_base_stat(in_base_stat);
  // Kept in locals so the numbers stay alive while their raw pointers are in use.
  const number_ptr attack = in_summoner_stat->attack();
  const number_ptr hp = in_summoner_stat->hp();
  // When the summoner has no such value, the one from the base stats stays.
  if (const number_ptr value = get_stat_value(attack.get(), in_attack_ratio)) {
    stat->set_origin_value(ns_unit::stat_enum::index::ATTACK, value.get());
  }
  if (const number_ptr value = get_stat_value(hp.get(), in_hp_ratio)) {
    stat->set_origin_value(ns_unit::stat_enum::index::HP, value.get());
  }
  return stat;
}

monster_mgr::number_ptr monster_mgr::get_stat_value(const number* in_value, float in_ratio) {
  if (!in_value) return nullptr;
  // Works on a copy, leaving the summoner's number alone: at a ratio of 0.5, an attack of 200
  // gives 100 here and stays 200 there.
  auto value = std::make_shared<number>(*in_value);
  value->multiply(in_ratio, true);
  value->refresh();
  return value;
}

monster_mgr::number_ptr monster_mgr::get_hp(monster_enum::type in_type, std::int64_t in_lv, const number_ptr& io_hp) {
  return util_stat_ ? util_stat_->get_hp(in_type, in_lv, io_hp) : nullptr;
}

bool monster_mgr::refresh_stat(const monster_data* in_data, unit_stat* io_stat, std::int64_t in_lv) {
  // False before init, without touching the stat set.
  return util_stat_ && util_stat_->refresh_stat(in_data, io_stat, in_lv);
}

}  // namespace ns_unit::monster
