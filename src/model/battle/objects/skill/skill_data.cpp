/*
 * Builds a skill row from its record and answers questions about it from whichever part it holds.
 * load copies the keys, looks up the texts and then goes through load_use_type to a side table,
 * where it copies one row. The side tables must be filled before that, as a row not found there
 * leaves the part null. The accessors check for a null part and fall back to NONE, an empty string
 * or false.
 */
#include "src/model/battle/objects/skill/skill_data.h"

#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/services/game/lang_mgr.h"

namespace ns_skill {

namespace {

// filename() returns a reference, so its fallback must be a string that outlives the call.
const std::string& empty_text() {
  static const std::string empty;
  return empty;
}

}  // namespace

bool skill_data::load(const json_data* in_data) {
  if (!in_data) return false;
  index_ = static_cast<skill_enum::index>(in_data->i);
  name_lang_ = in_data->n;
  name_sub_type_ = in_data->n_s_t;
  desc_lang_ = in_data->d;
  property_ = static_cast<ns_property::property_enum::index>(in_data->pp);
  // Looks the texts up by the two keys, so it has to follow their assignment.
  reset_str();
  // Comes last so that a failed part still leaves the other fields filled. With u_t 1 and u_t_i 12
  // it copies position 12 of the passive table.
  return load_use_type(static_cast<skill_enum::use_type>(in_data->u_t), in_data->u_t_i);
}

bool skill_data::load_use_type(skill_enum::use_type in_use_type, int in_position) {
  switch (in_use_type) {
    case skill_enum::use_type::ACTIVE: return load_active_data(in_position);
    case skill_enum::use_type::PASSIVE: return load_passive_data(in_position);
    // A record without the use type key keeps -1 and ends here.
    default: return false;
  }
}

bool skill_data::load_active_data(int in_position) {
  if (in_position < 0) return false;
  const auto row = local_active_data::instance().get_data_using_index(in_position);
  if (!row) return false;
  active_data_ = std::make_shared<skill_active_data>(*row);
  // Set only after the copy exists, so ACTIVE implies a non-null active_data_.
  use_type_ = skill_enum::use_type::ACTIVE;
  return true;
}

bool skill_data::load_passive_data(int in_position) {
  if (in_position < 0) return false;
  const auto row = local_passive_data::instance().get_data_using_index(in_position);
  if (!row) return false;
  passive_data_ = std::make_shared<skill_passive_data>(*row);
  use_type_ = skill_enum::use_type::PASSIVE;
  return true;
}

bool skill_data::reset_str() {
  const lang_mgr& lang = lang_mgr::instance();
  // The members are overwritten in place, so references obtained from name() and desc() show the
  // new language.
  name_ = lang.get_text(name_lang_);
  desc_ = lang.get_text(desc_lang_);
  return true;
}

const std::string& skill_data::filename() const { return active_data_ ? active_data_->filename() : empty_text(); }

skill_enum::action_type skill_data::action_type() const {
  return active_data_ ? active_data_->action_type() : skill_enum::action_type::NONE;
}

skill_enum::object_type skill_data::object_type() const {
  return active_data_ ? active_data_->object_type() : skill_enum::object_type::NONE;
}

skill_enum::show_type skill_data::show_type() const {
  return active_data_ ? active_data_->show_type() : skill_enum::show_type::NONE;
}

skill_data::team_type skill_data::target_team() const {
  return active_data_ ? active_data_->target_team() : team_type::NONE;
}

skill_enum::trigger_type skill_data::trigger_type() const {
  return active_data_ ? active_data_->trigger_type() : skill_enum::trigger_type::NONE;
}

ns_buff::buff_enum::index skill_data::buff_index() const {
  return active_data_ ? active_data_->buff_index() : ns_buff::buff_enum::index::NONE;
}

ns_ability::ability_enum::index skill_data::ability_index() const {
  return passive_data_ ? passive_data_->ability_index() : ns_ability::ability_enum::index::NONE;
}

bool skill_data::is_prob_independent() const {
  // The active part takes precedence should a row hold both.
  if (active_data_) return active_data_->is_prob_independent();
  if (passive_data_) return passive_data_->is_prob_independent();
  return false;
}

}  // namespace ns_skill
