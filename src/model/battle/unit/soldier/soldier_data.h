// ns_unit::soldier::soldier_data: one row of the soldier table "data/soldier": the unit values
// every kind shares plus the soldier's gacha flag, star grade, element, level cap, job, the
// awakening growth of its skill, its card cap (5..100) and its owned ability (at most one: the
// gold ability of its star unless "data/soldier_ability_have" gives another). Read-only once the
// table holds it, but for the re-localisation of its texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/soldier/json_data.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/model/battle/unit/unit_local_data.h"

namespace ns_unit::soldier {

struct soldier_data : unit_local_data {
  static constexpr const char* TAG = "ns_unit.soldier.soldier_data";
  static constexpr int MAX_CARD_MIN = 5;
  static constexpr int MAX_CARD_MAX = 100;
  using ability_ptr = std::shared_ptr<ns_ability::ability_stat_default_data>;

  soldier_enum::index soldier_index() const { return static_cast<soldier_enum::index>(index()); }

  bool pick_enable = false;
  int star = -1;
  ns_property::property_enum::index property = ns_property::property_enum::index::NONE;
  // 0 or less: no cap.
  int max_lv = -1;
  std::string job;
  std::string job_lang;
  std::vector<ability_ptr> ability_have_list;
  ns_ability::ability_enum::levelup_type awakening_add_type = ns_ability::ability_enum::levelup_type::NONE;
  float awakening_add_value = 0.0f;
  int max_card = -1;

  // Fills the row from a record: its own values, the shared base info and stats, the facing and
  // the gold ability of its star. False for no record.
  bool load(const json_data* in_data);
  // The name, then the job, from their language keys; false when the name has no key.
  bool reset_str() override;
  // The owned ability becomes this one (replacing any before); false for none.
  bool add_ability_have(ability_ptr in_ability);
  // Faces left for MOGLE, right for every other soldier; false without base stats.
  bool set_default_dir();
  // True when the star lies outside 1..STAR_MAX.
  bool check_exception_star() const { return star < 1 || star > soldier_enum::STAR_MAX; }
  // The GOLD_ADD_STAGE ability a soldier of that star owns by default; null outside 1..STAR_MAX.
  static ability_ptr make_default_ability(int in_star);
};

}  // namespace ns_unit::soldier
