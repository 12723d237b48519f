// ns_unit::unit_data: the battle record of one unit: who it is (id, kind, row, team, maker,
// levels, name), how it is shaped (six body boxes relative to its position, facing, range), what
// it is doing (target, selected skill slot, basic state, flags), what it carries (skill slot
// records, the bullets of its normal attack, the damage-over-time sources on it) and how it died.
// It validates what is stored and answers the derived questions. Made once per unit object and
// kept through pooling: reset clears the per-battle parts, dispose drops everything.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/hurt_dps_data.h"
#include "src/model/battle/unit/unit_bullet_info.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_skill_data.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/rect_center.h"

namespace ns_unit {

class unit_base_stat;
class unit_make_data;
class unit_revival_data;

class unit_data : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_unit.unit_data";

  using team_type = ns_team::team_enum::team_type;
  using property_index = ns_property::property_enum::index;
  using box = std::optional<ns_rect::rect_center>;
  using hurt_dps_table = data_struct<int, std::shared_ptr<hurt_dps_data>>;
  using skill_table = data_struct<int, std::shared_ptr<unit_skill_data>>;
  using bullet_list = std::vector<unit_bullet_info>;

  unit_data() { init(); }

  // New empty containers, levels 0, no elements, no basic state, SHORT range; true.
  bool init();
  // The per-battle clean-up: no target, no damage-over-time sources, skill use counts back,
  // did_move_real and the dead-list flag cleared, range 0, no elements. Identity, levels, name,
  // boxes, skill records, bullets, basic state and death reason stay. True.
  bool reset();
  // Drops the containers, boxes, name and levels for good.
  void dispose() override;

  // --- Filling ---
  // id, kind, row, team, make kind, maker and life span of the make record; false for none.
  bool set_base_info(const unit_make_data* in_make_data);
  // The old id (when 0 or more), make kind and maker of a revival snapshot; false for none.
  bool set_base_info_after_reival(const unit_revival_data* in_revival_data);
  bool set_name_info(std::string in_name, int in_name_sub_type);
  // Facing, range and position kind of the row's stats, then its bullets and its own skill
  // (true whatever those two answer); false for no stats.
  bool set_base_stat_info(const unit_base_stat* in_base_stat, int in_unit_sub_type);
  bool set_lv_info(std::int64_t in_lv, std::int64_t in_awakening_lv);
  bool set_property(property_index in_property_attack, property_index in_property_defense);

  // --- Skill records ---
  // Every record removed, then one made from the row's own skill stored under slot 0; answers
  // that store.
  bool add_skill_data(const unit_base_stat* in_base_stat);
  // Stores a valid record under a slot of 0 or more (a slot already held keeps its place in the
  // key order); false for no record, a negative slot or a record that is not valid.
  bool add_skill_data(int in_slot, std::shared_ptr<unit_skill_data> in_record);
  bool reset_skill_data();
  // A slot's record; a negative slot means the selected slot. Null when none.
  std::shared_ptr<unit_skill_data> get_skill_data(int in_slot) const;
  // The first record in key order of exactly that skill and element (-1 matches only -1).
  std::shared_ptr<unit_skill_data> get_skill_data(ns_skill::skill_enum::index in_skill_index,
                                                  property_index in_property) const;
  // Use counters 0 and no limits; true when there is a record.
  bool reset_skill_use_count();
  // The slots in the order they were first stored; null after dispose.
  const std::vector<int>* skill_data_items_index_list() const {
    return skill_data_items_ ? &skill_data_items_->index_list() : nullptr;
  }
  std::shared_ptr<unit_skill_data> select_skill_data() const;

  // --- Bullets ---
  // The bullet list becomes the entries of the list but NONE; false for no list, else true when
  // it had an entry.
  bool set_bullet_info(const bullet_list* in_list);
  // Appends a bullet; refused for NONE.
  bool add_bullet_info(ns_bullet::bullet_enum::index in_bullet_index);
  bool reset_bullet_list();
  // In firing order; null after dispose.
  const bullet_list* bullet_info_list() const { return bullet_info_list_.get(); }

  // --- Damage-over-time sources, keyed by the id of the cooldown entry that drives each ---
  // Null for a negative id or none.
  std::shared_ptr<hurt_dps_data> get_hurt_dps_item(int in_cooltime_id) const;
  // False for no source or an id of 0 or more already holding one. A source under a negative id
  // is kept but only reset and reset_hurt_dps_items see it.
  bool add_hurt_dps_item(int in_cooltime_id, std::shared_ptr<hurt_dps_data> in_dps_data);
  bool remove_hurt_dps_item(int in_cooltime_id);
  // Sources under ids of 0 or more caused by that buff; 0 for NONE.
  int get_count_hurt_dps_item(ns_buff::buff_enum::index in_buff_index) const;
  bool reset_hurt_dps_items();

  // --- Boxes (relative to the unit's position) ---
  const box& rect() const { return rect_; }
  void set_rect(box in_value) { rect_ = in_value; }
  const box& rect_left() const { return rect_left_; }
  void set_rect_left(box in_value) { rect_left_ = in_value; }
  const box& rect_flip() const { return rect_flip_; }
  void set_rect_flip(box in_value) { rect_flip_ = in_value; }
  const box& rect_left_flip() const { return rect_left_flip_; }
  void set_rect_left_flip(box in_value) { rect_left_flip_ = in_value; }
  const box& rect_hit() const { return rect_hit_; }
  void set_rect_hit(box in_value) { rect_hit_ = in_value; }
  const box& rect_hit_flip() const { return rect_hit_flip_; }
  void set_rect_hit_flip(box in_value) { rect_hit_flip_ = in_value; }
  const box& get_rect(bool in_is_flip) const { return in_is_flip ? rect_flip_ : rect_; }
  const box& get_rect_left(bool in_is_flip) const { return in_is_flip ? rect_left_flip_ : rect_left_; }
  const box& get_rect_hit(bool in_is_flip) const { return in_is_flip ? rect_hit_flip_ : rect_hit_; }
  const box& rect_hit_using_flip() const { return get_rect_hit(is_flip_); }
  // The body box of the current facing; 0 without one.
  float rect_width() const;
  float rect_width_half() const;
  float rect_height() const;
  float rect_height_half() const;
  // The body's extent left of the unit's position: the left part, else half the body.
  float rect_width_left() const;
  // The rest of the body; 0 without a body box.
  float rect_width_right() const;

  // --- Fields ---
  int id() const { return id_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  int index() const { return index_; }
  team_type team() const { return team_; }
  void set_team(team_type in_value) { team_ = in_value; }
  unit_enum::make_type make_type() const { return make_type_; }
  void set_make_type(unit_enum::make_type in_value) { make_type_ = in_value; }
  int maker_id() const { return maker_id_; }
  void set_maker_id(int in_value) { maker_id_ = in_value; }
  // Seconds a summoned unit lives; a LIVE cooldown when above 0.
  float live_duration() const { return live_duration_; }
  bool is_tuto_ing() const { return is_tuto_ing_; }
  void set_is_tuto_ing(bool in_value) { is_tuto_ing_ = in_value; }
  // The monster type for monsters; -1 for the other kinds.
  int unit_sub_type() const { return unit_sub_type_; }
  std::int64_t lv() const { return lv_; }
  std::int64_t awakening_lv() const { return awakening_lv_; }
  const std::string& name() const { return name_; }
  int name_sub_type() const { return name_sub_type_; }
  // Attack reach kept free when closing in on a target.
  float range() const { return range_; }
  void set_range(float in_value) { range_ = in_value; }
  bool need_update_cooltime() const { return need_update_cooltime_; }
  void set_need_update_cooltime(bool in_value) { need_update_cooltime_ = in_value; }
  int target_id() const { return target_id_; }
  void set_target_id(int in_value) { target_id_ = in_value; }
  unit_enum::dir target_dir() const { return target_dir_; }
  void set_target_dir(unit_enum::dir in_value) { target_dir_ = in_value; }
  bool is_attack_force() const { return is_attack_force_; }
  void set_is_attack_force(bool in_value) { is_attack_force_ = in_value; }
  // The facing the model is drawn in unmirrored.
  unit_enum::dir default_dir() const { return default_dir_; }
  void set_default_dir(unit_enum::dir in_value) { default_dir_ = in_value; }
  unit_enum::range_type range_type() const { return range_type_; }
  unit_enum::pos_type pos_type() const { return pos_type_; }
  int select_skill_slot() const { return select_skill_slot_; }
  void set_select_skill_slot(int in_value) { select_skill_slot_ = in_value; }
  int reserved_select_skill_slot() const { return reserved_select_skill_slot_; }
  void set_reserved_select_skill_slot(int in_value) { reserved_select_skill_slot_ = in_value; }
  // IDLE, IDLE_COOLTIME or MOVE: where the unit returns after an action.
  unit_enum::state_type basic_state() const { return basic_state_; }
  void set_basic_state(unit_enum::state_type in_value) { basic_state_ = in_value; }
  bool is_enable_dead_list() const { return is_enable_dead_list_; }
  void set_is_enable_dead_list(bool in_value) { is_enable_dead_list_ = in_value; }
  unit_enum::dead_reason dead_reason() const { return dead_reason_; }
  void set_dead_reason(unit_enum::dead_reason in_value) { dead_reason_ = in_value; }
  bool did_init() const { return did_init_; }
  void set_did_init(bool in_value) { did_init_ = in_value; }
  bool did_reset() const { return did_reset_; }
  void set_did_reset(bool in_value) { did_reset_ = in_value; }
  bool did_use_skill() const { return did_use_skill_; }
  void set_did_use_skill(bool in_value) { did_use_skill_ = in_value; }
  // Mirrored: the flipped boxes apply.
  bool is_flip() const { return is_flip_; }
  void set_is_flip(bool in_value) { is_flip_ = in_value; }
  int find_target_first_reset_count() const { return find_target_first_reset_count_; }
  void set_find_target_first_reset_count(int in_value) { find_target_first_reset_count_ = in_value; }
  bool did_move_real() const { return did_move_real_; }
  void set_did_move_real(bool in_value) { did_move_real_ = in_value; }
  property_index property_attack() const { return property_attack_; }
  void set_property_attack(property_index in_value) { property_attack_ = in_value; }
  property_index property_defense() const { return property_defense_; }
  void set_property_defense(property_index in_value) { property_defense_ = in_value; }

 private:
  const box& body_box() const { return get_rect(is_flip_); }

  int id_ = -1;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int index_ = -1;
  team_type team_ = team_type::NONE;
  unit_enum::make_type make_type_ = unit_enum::make_type::NORMAL;
  int maker_id_ = -1;
  float live_duration_ = -1.0f;
  bool is_tuto_ing_ = false;
  int unit_sub_type_ = -1;
  std::int64_t lv_ = 0;
  std::int64_t awakening_lv_ = 0;
  std::string name_;
  int name_sub_type_ = 0;
  box rect_;
  box rect_left_;
  box rect_flip_;
  box rect_left_flip_;
  box rect_hit_;
  box rect_hit_flip_;
  float range_ = 0.0f;
  bool need_update_cooltime_ = false;
  int target_id_ = -1;
  unit_enum::dir target_dir_ = unit_enum::dir::NONE;
  std::unique_ptr<hurt_dps_table> hurt_dps_items_;
  bool is_attack_force_ = false;
  unit_enum::dir default_dir_ = unit_enum::dir::NONE;
  unit_enum::range_type range_type_ = unit_enum::range_type::SHORT;
  unit_enum::pos_type pos_type_ = unit_enum::pos_type::NONE;
  std::unique_ptr<skill_table> skill_data_items_;
  int select_skill_slot_ = -1;
  int reserved_select_skill_slot_ = -1;
  std::unique_ptr<bullet_list> bullet_info_list_;
  unit_enum::state_type basic_state_ = unit_enum::state_type::NONE;
  bool is_enable_dead_list_ = false;
  unit_enum::dead_reason dead_reason_ = unit_enum::dead_reason::NORMAL;
  bool did_init_ = false;
  bool did_reset_ = false;
  bool did_use_skill_ = false;
  bool is_flip_ = false;
  int find_target_first_reset_count_ = 0;
  bool did_move_real_ = false;
  property_index property_attack_ = property_index::NONE;
  property_index property_defense_ = property_index::NONE;
};

}  // namespace ns_unit
