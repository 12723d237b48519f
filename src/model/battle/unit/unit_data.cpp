/*
 * Fills and answers one unit's battle record. The constructor runs init, which makes the three
 * containers that the skill, bullet and damage-over-time methods work on. The set_ methods then
 * copy identity and stats in from a make record, a revival snapshot or a table row. reset clears
 * the per-battle parts and leaves the containers in place, while dispose frees them. Each
 * container is checked for null before use, so a call after dispose answers false, null or 0.
 */
#include "src/model/battle/unit/unit_data.h"

#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/model/battle/unit/unit_revival_data.h"

namespace ns_unit {

// Replaces the containers outright, so a second call drops the records, bullets and sources held
// so far. Identity, boxes, flags and the selected slot are not touched here; they start from the
// member initialisers in the header.
bool unit_data::init() {
  hurt_dps_items_ = std::make_unique<hurt_dps_table>();
  skill_data_items_ = std::make_unique<skill_table>();
  bullet_info_list_ = std::make_unique<bullet_list>();
  lv_ = 0;
  awakening_lv_ = 0;
  property_attack_ = property_index::NONE;
  property_defense_ = property_index::NONE;
  basic_state_ = unit_enum::state_type::NONE;
  range_type_ = unit_enum::range_type::SHORT;
  return true;
}

bool unit_data::reset() {
  target_id_ = -1;
  // Checked here because reset may run after dispose; reset_skill_use_count makes the same check
  // itself.
  if (hurt_dps_items_) hurt_dps_items_->reset();
  reset_skill_use_count();
  did_move_real_ = false;
  find_target_first_reset_count_ = 0;
  is_enable_dead_list_ = false;
  // Range and both elements are wiped while levels and skill records stay, so whoever reuses the
  // unit has to set these again after reset, not before.
  range_ = 0.0f;
  property_attack_ = property_index::NONE;
  property_defense_ = property_index::NONE;
  return true;
}

// Leaves the container pointers null, so nothing can be stored again until init makes new ones.
// The id, team, flip flag and selected slot keep their last values.
void unit_data::dispose() {
  hurt_dps_items_.reset();
  skill_data_items_.reset();
  bullet_info_list_.reset();
  rect_.reset();
  rect_left_.reset();
  rect_flip_.reset();
  rect_left_flip_.reset();
  rect_hit_.reset();
  rect_hit_flip_.reset();
  name_.clear();
  lv_ = 0;
  awakening_lv_ = 0;
  name_sub_type_ = 0;
  unit_sub_type_ = -1;
  basic_state_ = unit_enum::state_type::NONE;
  target_id_ = -1;
  is_attack_force_ = false;
  need_update_cooltime_ = false;
}

// --- Filling ---

bool unit_data::set_base_info(const unit_make_data* in_make_data) {
  if (!in_make_data) return false;
  id_ = in_make_data->id();
  unit_type_ = in_make_data->unit_type();
  index_ = in_make_data->index();
  team_ = in_make_data->team();
  make_type_ = in_make_data->make_type();
  maker_id_ = in_make_data->maker_id();
  live_duration_ = in_make_data->live_duration();
  return true;
}

bool unit_data::set_base_info_after_reival(const unit_revival_data* in_revival_data) {
  if (!in_revival_data) return false;
  // A negative id in the snapshot means keep the current one. Kind, row, team and life span are
  // left as they were.
  if (in_revival_data->unit_id() >= 0) id_ = in_revival_data->unit_id();
  make_type_ = in_revival_data->make_type();
  maker_id_ = in_revival_data->maker_id();
  return true;
}

bool unit_data::set_name_info(std::string in_name, int in_name_sub_type) {
  name_ = std::move(in_name);
  name_sub_type_ = in_name_sub_type;
  return true;
}

bool unit_data::set_base_stat_info(const unit_base_stat* in_base_stat, int in_unit_sub_type) {
  if (!in_base_stat) return false;
  default_dir_ = in_base_stat->default_dir();
  range_type_ = in_base_stat->range_type();
  pos_type_ = in_base_stat->pos_type();
  unit_sub_type_ = in_unit_sub_type;
  set_bullet_info(&in_base_stat->bullet_info_list());
  add_skill_data(in_base_stat);
  return true;
}

bool unit_data::set_lv_info(std::int64_t in_lv, std::int64_t in_awakening_lv) {
  lv_ = in_lv;
  awakening_lv_ = in_awakening_lv;
  return true;
}

bool unit_data::set_property(property_index in_property_attack, property_index in_property_defense) {
  property_attack_ = in_property_attack;
  property_defense_ = in_property_defense;
  return true;
}

// --- Skill records ---

bool unit_data::add_skill_data(const unit_base_stat* in_base_stat) {
  if (!in_base_stat || !skill_data_items_) return false;
  // Clears every slot before the new record is checked, so when is_valid refuses the row's skill
  // the table stays empty. The element is not set here, so the record keeps the one it was
  // constructed with.
  reset_skill_data();
  auto record = std::make_shared<unit_skill_data>();
  record->set_index(in_base_stat->skill_index());
  record->set_ratio(in_base_stat->skill_ratio());
  record->set_probability(in_base_stat->skill_probability());
  record->set_duration(in_base_stat->skill_duration());
  record->set_cooltime(in_base_stat->skill_cooltime());
  record->set_range_circle(in_base_stat->skill_range_circle());
  record->set_target_type(in_base_stat->skill_target_type());
  return add_skill_data(0, std::move(record));
}

bool unit_data::add_skill_data(int in_slot, std::shared_ptr<unit_skill_data> in_record) {
  if (!in_record || in_slot < 0 || !skill_data_items_ || !in_record->is_valid()) return false;
  return skill_data_items_->add(in_slot, std::move(in_record));
}

bool unit_data::reset_skill_data() {
  if (!skill_data_items_) return false;
  skill_data_items_->reset();
  return true;
}

std::shared_ptr<unit_skill_data> unit_data::get_skill_data(int in_slot) const {
  // With slot 2 selected, asking for -1 reads slot 2; with nothing selected the slot is still -1
  // and the next check answers null.
  if (in_slot < 0) in_slot = select_skill_slot_;
  if (in_slot < 0 || !skill_data_items_) return nullptr;
  return skill_data_items_->get_item(in_slot);
}

std::shared_ptr<unit_skill_data> unit_data::get_skill_data(ns_skill::skill_enum::index in_skill_index,
                                                           property_index in_property) const {
  if (!skill_data_items_) return nullptr;
  for (int slot : skill_data_items_->index_list()) {
    std::shared_ptr<unit_skill_data> record = skill_data_items_->get_item(slot);
    if (record && record->index() == in_skill_index && record->property() == in_property) return record;
  }
  return nullptr;
}

bool unit_data::reset_skill_use_count() {
  if (!skill_data_items_ || skill_data_items_->count() == 0) return false;
  // Dereferenced without a null check: add_skill_data is the only way into the table and it
  // refuses null records. Keep that rule if another way to store one is added.
  for (int slot : skill_data_items_->index_list()) skill_data_items_->get_item(slot)->reset_use_count();
  return true;
}

std::shared_ptr<unit_skill_data> unit_data::select_skill_data() const {
  if (select_skill_slot_ < 0) return nullptr;
  return get_skill_data(select_skill_slot_);
}

// --- Bullets ---

bool unit_data::set_bullet_info(const bullet_list* in_list) {
  if (!bullet_info_list_) return false;
  // Cleared before the null check, so passing no list still empties the bullets. The argument must
  // not be this record's own list, which would be empty by the time it is copied.
  bullet_info_list_->clear();
  if (!in_list) return false;
  for (const unit_bullet_info& entry : *in_list) add_bullet_info(entry.bullet_index());
  // Answers for the list given, not for what was stored: a list holding just NONE gives true and
  // leaves no bullets.
  return !in_list->empty();
}

bool unit_data::add_bullet_info(ns_bullet::bullet_enum::index in_bullet_index) {
  if (!bullet_info_list_ || in_bullet_index == ns_bullet::bullet_enum::index::NONE) return false;
  bullet_info_list_->emplace_back(in_bullet_index);
  return true;
}

bool unit_data::reset_bullet_list() {
  if (!bullet_info_list_) return false;
  bullet_info_list_->clear();
  return true;
}

// --- Damage-over-time sources ---

std::shared_ptr<hurt_dps_data> unit_data::get_hurt_dps_item(int in_cooltime_id) const {
  if (in_cooltime_id < 0 || !hurt_dps_items_) return nullptr;
  return hurt_dps_items_->get_item(in_cooltime_id);
}

bool unit_data::add_hurt_dps_item(int in_cooltime_id, std::shared_ptr<hurt_dps_data> in_dps_data) {
  if (!in_dps_data || !hurt_dps_items_) return false;
  // The first source under an id wins; to replace it, remove the old one first. Negative ids skip
  // this check and go straight to the table.
  if (in_cooltime_id >= 0 && hurt_dps_items_->has_item(in_cooltime_id)) return false;
  return hurt_dps_items_->add(in_cooltime_id, std::move(in_dps_data));
}

bool unit_data::remove_hurt_dps_item(int in_cooltime_id) {
  if (in_cooltime_id < 0 || !hurt_dps_items_) return false;
  return hurt_dps_items_->remove(in_cooltime_id);
}

int unit_data::get_count_hurt_dps_item(ns_buff::buff_enum::index in_buff_index) const {
  if (in_buff_index == ns_buff::buff_enum::index::NONE || !hurt_dps_items_) return 0;
  int count = 0;
  for (int id : hurt_dps_items_->index_list()) {
    // Skips sources that get_hurt_dps_item and remove_hurt_dps_item cannot reach either. With the
    // same buff under ids 3, 7 and -1 the count is 2.
    if (id < 0) continue;
    const std::shared_ptr<hurt_dps_data> source = hurt_dps_items_->get_item(id);
    if (source && source->buff_index() == in_buff_index) ++count;
  }
  return count;
}

bool unit_data::reset_hurt_dps_items() {
  if (!hurt_dps_items_) return false;
  hurt_dps_items_->reset();
  return true;
}

// --- Boxes ---

float unit_data::rect_width() const { return body_box() ? body_box()->width() : 0.0f; }

float unit_data::rect_width_half() const { return body_box() ? body_box()->width_half() : 0.0f; }

float unit_data::rect_height() const { return body_box() ? body_box()->height() : 0.0f; }

float unit_data::rect_height_half() const { return body_box() ? body_box()->height_half() : 0.0f; }

// The left part is looked up by the current facing, as the body box is, so both must be set for
// each facing. Without a left part the unit's position counts as the middle of the body.
float unit_data::rect_width_left() const {
  const box& left = get_rect_left(is_flip_);
  if (left) return left->width();
  return rect_width_half();
}

float unit_data::rect_width_right() const {
  if (!body_box()) return 0.0f;
  const box& left = get_rect_left(is_flip_);
  // Taken as the remainder so that left and right add up to the body width: a body 4 wide with a
  // left part of 1.5 gives 2.5, and without a left part both sides are 2. A left part wider than
  // the body would make this negative.
  return left ? body_box()->width() - left->width() : body_box()->width_half();
}

}  // namespace ns_unit
