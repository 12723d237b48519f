/*
 * Builds a text about a living unit of the enemy team, its defence property first and its
 * abilities below, and shows it in a panel. refresh() asks str_buff() for that text and hides the
 * panel when it is empty; a click toggles only the text. The two visibilities are separate:
 * refresh() switches the game object, while is_info_visible_ governs the label and survives a
 * refresh. An ability is worded from its stat data, as a resistance or in the general form, tried
 * in that order.
 */
#include "src/model/battle/scene_ingame/ui/monster_buff.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/stat_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

namespace {

using ability_index = ns_ability::ability_enum::index;
using property_index = ns_property::property_enum::index;

// Values within a millionth of zero count as zero, so float residue such as 0.0000005 produces no
// line.
bool is_zero(float in_value) { return std::fabs(in_value) < 1e-6f; }

}  // namespace

void monster_buff::awake() {
  util_mgr::instance().check_null(TAG, txt_info_.get(), "txt_info");
  refresh_text_visible();
}

bool monster_buff::refresh() {
  const std::string text = str_buff();
  if (text.empty()) {
    hide();
    return false;
  }
  if (txt_info_) txt_info_->set_text(text);
  show();
  return true;
}

void monster_buff::onClick() {
  if (!is_active_and_enabled()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  is_info_visible_ = !is_info_visible_;
  refresh_text_visible();
}

void monster_buff::show() { game_obj().set_active(true); }
void monster_buff::hide() { game_obj().set_active(false); }

void monster_buff::refresh_text_visible() { util_mgr::instance().set_visible_obj(txt_info_.get(), is_info_visible_); }

std::string monster_buff::str_buff() {
  const ns_team::util_team_abstract* enemy = battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  const ns_unit::unit* u = enemy ? enemy->get_alive_unit() : nullptr;
  if (!u) return {};
  const std::string property = str_property(*u);
  // A unit without a defence property gives an empty text, so the panel hides even if the unit has
  // abilities.
  if (property.empty()) return {};
  return property + "\n" + str_ability(*u);
}

std::string monster_buff::str_property(const ns_unit::unit& in_unit) {
  const property_index property = in_unit.property_defense();
  if (property == property_index::NONE) return {};
  const util_mgr& u = util_mgr::instance();
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("MONSTER_PROPERTY"), 0,
                                    u.str_color(ns_property::property_mgr::instance().str_name(property), VALUE_COLOR));
}

std::string monster_buff::str_ability(const ns_unit::unit& in_unit) { return str_ability(in_unit.ability_data()); }

std::string monster_buff::str_ability(const ns_ability::ability_container* container) {
  const std::vector<ability_index>* indices = container ? container->index_list() : nullptr;
  if (!indices) return {};
  const auto& abilities = ns_ability::ability_mgr::instance();
  std::string out;
  for (ability_index index : *indices) {
    if (index == ability_index::NONE) continue;
    std::string line;
    // Stat data takes precedence and skips the zero test; the plain value is read only when there
    // is none.
    if (auto data = container->get_ability_stat_data(index)) {
      line = abilities.str_ability_using_data(data.get(), -1, ns_skill::skill_enum::index::NONE, VALUE_COLOR, false, true);
    } else {
      const float value = container->get_stat_value(index);
      if (is_zero(value)) continue;
      // Comes back empty for an ability that is no property resistance, and the general wording
      // then takes over.
      line = str_resistance(index, value);
      if (line.empty()) {
        line = abilities.str_ability(index, value, 1.0f, -1.0f, -1.0f, ns_skill::skill_enum::target_type::MYSELF,
                                     ns_unit::stat_enum::index::NONE, -1, ns_skill::skill_enum::index::NONE, VALUE_COLOR,
                                     false, true);
      }
    }
    if (line.empty()) continue;
    // The break goes in only between lines, so two abilities give one break and no trailing one.
    if (!out.empty()) out += "\n";
    out += line;
  }
  return out;
}

std::string monster_buff::str_resistance(ability_index in_index, float in_value) {
  if (is_zero(in_value)) return {};
  // Stays unset until the switch; every case assigns it and default returns, so a new case must
  // assign it too.
  property_index property;
  switch (in_index) {
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_WATER: property = property_index::WATER; break;
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_FIRE: property = property_index::FIRE; break;
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_LAND: property = property_index::LAND; break;
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_WIND: property = property_index::WIND; break;
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_BRIGHT: property = property_index::BRIGHT; break;
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_DARKNESS: property = property_index::DARKNESS; break;
    // NONE is a resistance of its own here and gets a text, unlike in str_property(), where NONE
    // means nothing to show.
    case ability_index::HURT_DAMAGE_SUB_PROPERTY_NONE: property = property_index::NONE; break;
    default: return {};
  }
  const util_mgr& u = util_mgr::instance();
  std::string text = lang_mgr::instance().get_text("PROPERTY_RESISTEANCE_DESC");
  text = lang_mgr::fill_placeholder(text, 0, ns_property::property_mgr::instance().str_name(property));
  // The percentage in the plain float form: no group separators, no trailing zeros.
  char percent[32];
  // Seven significant digits hide float residue: 12.3f widens to about 12.3000002 and prints as
  // 12.3.
  std::snprintf(percent, sizeof percent, "%.7g", static_cast<double>(u.convert_percent(in_value, 2)));
  return lang_mgr::fill_placeholder(text, 1, u.str_color(percent, VALUE_COLOR));
}

}  // namespace ns_scene_ingame
