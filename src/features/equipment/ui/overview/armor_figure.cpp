/*
 * Keeps at most one hero figure together with the index of the armour it was made for, and builds
 * the bonus text of an armour row. ensure either returns the figure it has or disposes of it and
 * makes a new one, so unit_ and equipment_index_ change together.
 */
#include "src/features/equipment/ui/overview/armor_figure.h"

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment::overview {

bool armor_figure::ensure(engine::game_object* in_parent, int in_equipment_index, bool in_is_keep_same) {
  if (in_is_keep_same && unit_ && equipment_index_ == in_equipment_index) return true;
  // The old figure goes before the arguments are checked: a call with no parent or a negative
  // index returns false and leaves no figure behind.
  dispose();
  if (!in_parent || in_equipment_index < 0) return false;
  ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::unit_type::HERO, 0, in_parent, {0.0f, 0.0f}, {SCALE, SCALE, SCALE},
      logic::enums::ANCHOR_PRESET::CENTER_TOP, true, NONE, in_equipment_index,
      ns_berserker::berserker_enum::index::NONE, false);
  if (!made) return false;
  unit_ = made;
  equipment_index_ = in_equipment_index;
  return true;
}

bool armor_figure::dispose() {
  ns_unit::unit_ui* figure = unit_.get();
  // The reference and index are cleared first, so the object holds no figure by the time the
  // destruction is requested.
  unit_.reset();
  equipment_index_ = NONE;
  return figure && util_mgr::instance().dispose(&figure->game_obj(), 0.0f);
}

std::string armor_figure::str_ability_have(const equipment_data& in_row) {
  equipment_mgr& mgr = equipment_mgr::instance();
  const auto armor = mgr.get_armor_data(in_row.index);
  if (armor && armor->armor_type == static_cast<int>(equipment_enum::armor_type::CROWDFUND)) {
    return mgr.str_armor_ability_crowdfund();
  }
  std::string out;
  for (const auto& ability : in_row.ability_have_list) {
    if (!ability || !ability->ability_stat_data()) continue;
    const std::string line = ns_ability::ability_mgr::instance().str_ability_using_data(
        ability->ability_stat_data().get(), -1, ns_skill::skill_enum::index::NONE, "", false, true);
    if (line.empty()) continue;
    // The break goes before every line but the first, and skipped abilities leave no blank line:
    // texts A, empty and B give A and B on two lines.
    if (!out.empty()) out += "\n";
    out += line;
  }
  return out.empty() ? lang_mgr::instance().get_text("ARMOR_ABILITY_NONE") : out;
}

}  // namespace ns_equipment::overview
