// ns_unit::monster::monster_mgr: the monster facade: table rows, the kind tests that read a
// monster's type from its row (boss, vorun, normal, knock-back, the walking bomb), pictures and
// UI template paths, name and type texts, random picks for dungeon waves, and HP by type and level
// (util_stat), the make records of summoned monsters (util_make_data) and what the side modes'
// scenes add to their monsters (the rules their folders register, installed by the composition
// root). Plain process-wide manager, main thread only; its HP cache lives with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/model/battle/unit/monster/monster_data.h"
#include "src/model/battle/unit/monster/util_make_data.h"
#include "src/model/battle/unit/monster/util_stat.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/services/game/scene_enum.h"

namespace ns_unit::monster {

class scene_monster_rule;

class monster_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_mgr";
  static constexpr const char* UI_PATH = "prefab/unit/monster/ui/{0}";
  using number = lib_infinity_number::infinity_number;
  using number_ptr = std::shared_ptr<number>;

  static monster_mgr& instance();

  // Fresh utilities (an empty HP cache); the installed scene rules stay.
  void init();

  // The side modes' scene rules, each under the scene it names; what was installed before is
  // dropped. A rule for no side mode's scene (NONE, LOGIN, GAME, END) or a second one for the same
  // scene is a programmer's mistake: an error line, and skipped.
  void install_scene_rules(const std::vector<scene_monster_rule*>& in_rules);
  // The rule installed for the scene; null without one.
  const scene_monster_rule* get_scene_rule(ns_scene::scene_enum::index in_scene) const;

  // Null for NONE or a monster without a row.
  std::shared_ptr<monster_data> get_data(monster_enum::index in_index) const;
  std::shared_ptr<monster_data> get_data(int in_index) const;
  // The UI template of the row's file name; "" without a row or file name.
  std::string get_ui_path(monster_enum::index in_index) const;
  static std::string get_ui_path(const std::string& in_filename);
  // The sprite named by the index in atlas MONSTER_PIC; null for NONE.
  engine::sprites::sprite_ptr get_pic(monster_enum::index in_index) const;

  // The type of a monster actor (its unit sub type); NONE for any other unit or none.
  static monster_enum::type get_monster_sub_type(const unit* in_unit);
  // The row's type is BOSS, VORUN or SPECIAL_BOSS (false without a row).
  bool is_boss(monster_enum::index in_index) const;
  static bool is_boss(monster_enum::type in_type);
  // Exactly BOSS.
  bool is_boss_pure(monster_enum::index in_index) const;
  static bool is_boss_pure(monster_enum::type in_type) { return in_type == monster_enum::type::BOSS; }
  bool is_vorun(monster_enum::index in_index) const;
  static bool is_vorun(monster_enum::type in_type) { return in_type == monster_enum::type::VORUN; }
  bool is_normal(monster_enum::index in_index) const;
  static bool is_normal(monster_enum::type in_type) { return in_type == monster_enum::type::NORMAL; }
  // A row exists and its type is neither VORUN nor SPECIAL_BOSS.
  bool is_knock_back_enable(monster_enum::index in_index) const;
  static bool is_slime(monster_enum::index in_index) { return in_index == monster_enum::index::BOSS_SLIME_BIG; }
  static bool is_miguel(monster_enum::index) { return false; }
  static bool is_martin(monster_enum::index) { return false; }
  // The walking bomb kind.
  bool is_bomb_type(monster_enum::index in_index) const { return in_index == monster_enum::index::MARTIN_MINI; }

  // A uniformly random monster among the rows of type NORMAL (BOSS); NONE when there is none.
  monster_enum::index get_random_normal_monster_index() const;
  monster_enum::index get_random_boss_index() const;

  // The row's localised name; "" without a row.
  std::string str_name(monster_enum::index in_index) const;
  // The text of "BOSS" for the boss types, of "NORMAL" for NORMAL; "" otherwise.
  static std::string str_type(monster_enum::type in_type);
  // Opens the monster overview with [index, lv]; false for NONE or when it does not open.
  bool show_overview(monster_enum::index in_index, std::int64_t in_lv) const;

  // The record of a monster another unit summons (util_make_data); null without the utility.
  std::shared_ptr<monster_make_data> make_data_using_summon(monster_enum::index in_index, const unit* in_summoner,
                                                            unit_list_abstract* in_list, float in_add_attack_ratio,
                                                            float in_add_hp_ratio, float in_duration,
                                                            bool in_use_maker_stat,
                                                            const obj_list& in_additional_info_list,
                                                            unit_enum::make_type in_make_type) const;
  // The summoning ability's form builds no record.
  std::shared_ptr<monster_make_data> make_data_using_summon(
      monster_enum::index, unit_list_abstract*, const unit_stat*, const ns_ability::ability_container*,
      unit_enum::make_type, std::int64_t, int, float, float, float, float, float, bool, const obj_list&) const {
    return nullptr;
  }
  // Monster cards build no record.
  std::shared_ptr<monster_make_data> make_data_using_monster_card() const { return nullptr; }
  util_make_data* get_util_make_data() const { return util_make_data_.get(); }

  // A new stat set for a summoned monster: the monster's base stats, with attack and HP its
  // summoner's times the ratios; null without either stat source.
  std::shared_ptr<unit_stat> make_stat_using_unit(monster_enum::index in_index, const unit_base_stat* in_base_stat,
                                                  const unit_stat* in_summoner_stat, float in_attack_ratio,
                                                  float in_hp_ratio) const;
  // A normalised copy of the number times the ratio; null for none.
  static number_ptr get_stat_value(const number* in_value, float in_ratio);

  // HP by type and level (util_stat): null or false without the utility.
  number_ptr get_hp(monster_enum::type in_type, std::int64_t in_lv, const number_ptr& io_hp = nullptr);
  bool refresh_stat(const monster_data* in_data, unit_stat* io_stat, std::int64_t in_lv);
  util_stat* get_util_stat() const { return util_stat_.get(); }

 private:
  monster_mgr() { init(); }
  monster_enum::index random_index(monster_enum::type in_type) const;

  std::unique_ptr<util_make_data> util_make_data_;
  std::unique_ptr<util_stat> util_stat_;
  std::array<scene_monster_rule*, static_cast<std::size_t>(ns_scene::scene_enum::index::END)> scene_rules_{};
};

}  // namespace ns_unit::monster
