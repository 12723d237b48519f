/*
 * Fills a table row from its parsed JSON record, one group of values per method. The stat object
 * must exist before set_base_stat or set_bullet_info can store anything, and init creates it
 * during construction.
 */
#include "src/model/battle/unit/unit_local_data.h"

#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_unit {

// Called from the constructor, where the virtual call reaches this version and not a derived
// override. A later call swaps in an empty stat object, dropping the values read so far.
bool unit_local_data::init() {
  base_stat_ = std::make_shared<unit_base_stat>();
  return true;
}

bool unit_local_data::reset_str() {
  if (name_lang_.empty()) return false;
  name_ = lang_mgr::instance().get_text(name_lang_);
  return true;
}

bool unit_local_data::set_base_info(const unit_json_data* in_data) {
  if (!in_data) return false;
  index_ = in_data->i;
  filename_ = in_data->f;
  name_lang_ = in_data->n;
  name_sub_type_ = in_data->n_s_t;
  // The result is ignored, so a row without a name key still loads, with an empty name on a fresh
  // row.
  reset_str();
  return true;
}

bool unit_local_data::set_base_stat(const unit_json_data* in_data) {
  if (!in_data || !base_stat_) return false;
  using ns_skill::skill_enum;
  unit_base_stat& stat = *base_stat_;
  stat.set_base_hp(in_data->b_h);
  stat.set_lv_inc_hp(in_data->l_h);
  stat.set_move_speed(in_data->m);
  stat.set_attack_speed(in_data->a_s);
  stat.set_critical_prob(in_data->c_p);
  stat.set_critical_ratio(in_data->c_r);
  stat.set_resistance_poison(in_data->r_p);
  // The cast does no range check, so a missing key arrives as -1.
  stat.set_skill_index(static_cast<skill_enum::index>(in_data->sk_i));
  stat.set_skill_cooltime(in_data->sk_c);
  stat.set_skill_duration(in_data->sk_d);
  stat.set_skill_ratio(in_data->sk_r);
  stat.set_skill_probability(in_data->sk_p);
  stat.set_skill_range_circle(in_data->sk_ra2);
  stat.set_skill_target_type(static_cast<skill_enum::target_type>(in_data->sk_t_t));
  stat.set_range_type(static_cast<unit_enum::range_type>(in_data->r));
  stat.set_pos_type(static_cast<unit_enum::pos_type>(in_data->p_t));
  // Also ignored: a row with no bullets is still a valid row.
  set_bullet_info(in_data->bu_t);
  // A row whose skill does not fit is still loaded: the unit then has no slot-0 skill (its
  // record refuses the invalid numbers).
  ns_skill::skill_mgr::instance().check_exception(stat.skill_index(), stat.skill_ratio(), stat.skill_probability(),
                                                  stat.skill_cooltime(), stat.skill_target_type());
  return true;
}

bool unit_local_data::set_bullet_info(int in_bullet_unit_index) {
  if (in_bullet_unit_index < 0 || !base_stat_) return false;
  const auto row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(in_bullet_unit_index);
  if (!row || row->bullet_info_list().empty()) return false;
  // Bullets are appended, so a second call adds to those already there.
  for (const unit_bullet_info& entry : row->bullet_info_list()) base_stat_->push_bullet_info(entry.bullet_index());
  return true;
}

bool unit_local_data::set_stat_ratio(const unit_json_data* in_data) {
  if (!in_data) return false;
  // Rows for which this isn't called keep a null pointer, and the ratio getters then answer 0.
  stat_ratio_ = std::make_shared<unit_stat_ratio>(in_data->a_r, in_data->h_r);
  return true;
}

}  // namespace ns_unit
