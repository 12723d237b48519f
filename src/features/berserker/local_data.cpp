/*
 * Turns parsed table rows into berserker_data. make_data filters out rows without a usable form
 * index, load copies the fields and derives the ability and the display name, and load_complete
 * then drops rows whose position and form disagree.
 */
#include "src/features/berserker/local_data.h"

#include "src/model/battle/rules/ability/row_ability.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_berserker::berserker_data, ns_berserker::json_data>;

namespace ns_berserker {

bool berserker_data::load(const json_data* in_row) {
  if (!in_row) return false;
  const json_data& j = *in_row;
  // This cast checks nothing itself; make_data has already refused indexes outside the enum.
  index = static_cast<berserker_enum::index>(j.i);
  name_lang = j.n;
  filename = j.f;
  cost = j.c_v;
  levelup_cost_base = j.c_b;
  levelup_cost_inc = j.c_i;
  max_lv = j.m_l;
  buff_attack = j.b_a;
  buff_attack_speed = j.b_as;
  buff_move_speed = j.b_ms;
  charge_speed = j.c_s;
  duration = j.du;
  bullet_index = j.bu_t;
  dir = j.dr;
  range_offset = j.ra_o;
  // The form every player owns gives no team-wide ability, whatever its row says.
  ability_stat_default_data = index == berserker_enum::index::DEFAULT ? nullptr : ns_ability::row_ability::make(j);
  reset_str();
  return true;
}

// The name is a copy of the text found for name_lang, so a change of language shows only after
// this runs again.
void berserker_data::reset_str() { name = lang_mgr::instance().get_text(name_lang); }

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  // Accepts 0 up to END - 1. A row with no index reads -1 and is refused here.
  if (in_data->i < 0 || in_data->i >= static_cast<int>(berserker_enum::index::END)) return nullptr;
  auto row = std::make_shared<berserker_data>();
  return row->load(in_data.get()) ? row : nullptr;
}

bool local_data::load_complete() {
  local_json_data::drop_misplaced_rows(*data_, tag_, "names another form");
  return true;
}

}  // namespace ns_berserker
