/*
 * Turns a decoded record into a table row and supplies the gold ability its star grants. Plain
 * values are copied first, then the shared unit code fills in base info and stats, and the facing
 * and default ability follow because they build on those. The job's text is fetched separately
 * from its stored key, so it can be renewed without reloading the row.
 */
#include "src/model/battle/unit/soldier/soldier_data.h"

#include <algorithm>
#include <array>

#include "src/services/game/lang_mgr.h"

namespace ns_unit::soldier {

bool soldier_data::load(const json_data* in_data) {
  if (!in_data) return false;
  pick_enable = in_data->p_e == 1;
  star = in_data->st;
  property = static_cast<ns_property::property_enum::index>(in_data->p);
  max_lv = in_data->m_l;
  job_lang = in_data->j;
  awakening_add_type = static_cast<ns_ability::ability_enum::levelup_type>(in_data->a_a_t);
  awakening_add_value = in_data->a_a_v;
  // A record with 3 cards gets a cap of 5, one with 250 gets 100.
  max_card = std::clamp(in_data->m_c, MAX_CARD_MIN, MAX_CARD_MAX);
  set_base_info(in_data);
  set_base_stat(in_data);
  set_default_dir();
  // An out-of-range star yields null here; the row then loads without an owned ability and still
  // answers true.
  if (ability_ptr gold = make_default_ability(star)) add_ability_have(std::move(gold));
  return true;
}

bool soldier_data::reset_str() {
  const bool named = unit_local_data::reset_str();
  job = job_lang.empty() ? std::string() : lang_mgr::instance().get_text(job_lang);
  return named;
}

bool soldier_data::add_ability_have(ability_ptr in_ability) {
  if (!in_ability) return false;
  // Clearing first keeps the list at one entry, so an ability added after loading replaces the
  // gold one.
  ability_have_list.clear();
  ability_have_list.push_back(std::move(in_ability));
  return true;
}

bool soldier_data::set_default_dir() {
  if (!base_stat()) return false;
  base_stat()->set_default_dir(soldier_index() == soldier_enum::index::MOGLE ? unit_enum::dir::LEFT
                                                                             : unit_enum::dir::RIGHT);
  return true;
}

soldier_data::ability_ptr soldier_data::make_default_ability(int in_star) {
  // Ratio at level 1 and the ratio added per level, by star.
  static constexpr std::array<std::array<float, 2>, soldier_enum::STAR_MAX> GOLD = {
      {{0.01f, 0.0005f}, {0.015f, 0.001f}, {0.02f, 0.003f}, {0.025f, 0.005f}, {0.03f, 0.01f}}};
  if (in_star < 1 || in_star > soldier_enum::STAR_MAX) return nullptr;
  // Stars count from 1: a 3-star soldier reads GOLD[2], ratio 0.02 with 0.003 per level.
  const auto& [ratio, per_lv] = GOLD[static_cast<std::size_t>(in_star - 1)];
  return std::make_shared<ns_ability::ability_stat_default_data>(
      ns_ability::ability_enum::index::GOLD_ADD_STAGE, ratio, 1.0f, -1.0f, -1.0f,
      ns_skill::skill_enum::target_type::TEAM_MY, ns_unit::stat_enum::index::NONE,
      ns_ability::ability_enum::levelup_type::RATIO, per_lv);
}

}  // namespace ns_unit::soldier
