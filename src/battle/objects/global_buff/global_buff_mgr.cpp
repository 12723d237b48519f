/*
 * Stores the abilities that sources publish for a whole team, in lists keyed by maker team, scene
 * and part. add is the gate that decides what may enter, and add_using_list sends each ability
 * through it; get_items reads one list back, while the two resets drop one part or a whole team.
 * refresh_all works the other way round: it asks the feature managers in turn to refresh their
 * buffs for one scene and team.
 */
#include "src/battle/objects/global_buff/global_buff_mgr.h"

#include <cmath>
#include <limits>

#include "src/app/scene/scene_mgr.h"
#include "src/battle/rules/ability/ability_mgr.h"
#include "src/battle/unit/hero/hero_mgr.h"
#include "src/battle/unit/soldier/soldier_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_global_buff {

namespace {

// 0 and ratios too small to be normal count as no bonus.
bool is_about_zero(float in_ratio) { return std::fabs(in_ratio) < std::numeric_limits<float>::min(); }

}  // namespace

global_buff_mgr& global_buff_mgr::instance() {
  static global_buff_mgr mgr;
  return mgr;
}

// The scene manager decides when there is one; the fixed list below only answers in its absence,
// so a new battle scene has to be added there too.
bool global_buff_mgr::is_battle_scene(scene in_scene) {
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) return scenes->is_battle_scene(in_scene);
  switch (in_scene) {
    case scene::GAME:
    case scene::DUNGEON_DWARF:
    case scene::DUNGEON_FLAME:
    case scene::DUNGEON_GATE:
    case scene::PVP_BASIC:
    case scene::DUNGEON_VORUN:
    case scene::RAID_NIGHTCAT:
      return true;
    default:
      return false;
  }
}

bool global_buff_mgr::is_pvp_scene(scene in_scene) {
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) return scenes->is_pvp_scene(in_scene);
  return in_scene == scene::PVP_BASIC;
}

// Checks run from the ability itself to its place in the store, and the first failure refuses it
// with nothing changed.
bool global_buff_mgr::add(scene in_scene, part in_part, const ns_ability::ability_stat_data* in_data,
                          team in_maker_team, int in_maker_unit_id) {
  if (!in_data || is_about_zero(in_data->ratio())) return false;
  if (!ns_ability::ability_mgr::instance().is_global_buff(in_data->index())) return false;
  // This ability counts only in the main stage; in a dungeon, raid or PvP scene it is refused.
  if (in_data->index() == ns_ability::ability_enum::index::GOLD_ADD_STAGE && in_scene != scene::GAME) return false;
  using target = ns_skill::skill_enum::target_type;
  const target reach = in_data->target_type();
  // A buff that reaches no one, a single unit or just its maker is not team-wide, so it doesn't
  // belong in this store.
  if (reach == target::NONE || reach == target::ONE || reach == target::MYSELF) return false;
  if (in_maker_team != team::MY_TEAM && in_maker_team != team::ENEMY_TEAM) return false;
  if (in_part == part::NONE || in_part == part::END || !is_battle_scene(in_scene)) return false;
  // Entries are appended without a search for duplicates: publishing the same ability twice leaves
  // two entries, unless reset_part empties the part in between.
  items_[{in_maker_team, in_scene, in_part}].push_back(global_buff_entry{*in_data, in_maker_team, in_maker_unit_id});
  return true;
}

bool global_buff_mgr::add_using_list(scene in_scene, part in_part, const ability_list* in_list, team in_maker_team,
                                     int in_maker_unit_id) {
  if (!in_list || in_list->empty()) return false;
  // A null or refused ability is skipped and the rest still go in, so true means that the list had
  // entries, not that any was stored.
  for (const auto& data : *in_list) add(in_scene, in_part, data.get(), in_maker_team, in_maker_unit_id);
  return true;
}

bool global_buff_mgr::reset_part(team in_team, scene in_scene, part in_part) {
  items_.erase({in_team, in_scene, in_part});
  return true;
}

bool global_buff_mgr::reset(team in_team) {
  // The team is the first element of the key, so this clears its entries across all scenes and
  // parts.
  std::erase_if(items_, [in_team](const auto& item) { return std::get<0>(item.first) == in_team; });
  return true;
}

// The result refers to the store itself, or to a shared empty list when nothing was published.
// Finish reading before changing the store: a reset can destroy the list, and an add to the same
// part can move its entries.
const std::vector<global_buff_entry>& global_buff_mgr::get_items(team in_team, scene in_scene, part in_part) const {
  static const std::vector<global_buff_entry> none;
  const auto at = items_.find({in_team, in_scene, in_part});
  return at == items_.end() ? none : at->second;
}

bool global_buff_mgr::refresh_all(scene in_scene, team in_team, bool in_use_unit_id) {
  if (in_scene == scene::NONE || in_team == team::NONE) return false;
  // The enemy team gets refreshed buffs only in PvP; elsewhere the call stops before it reaches
  // any manager.
  if (in_team == team::ENEMY_TEAM && !is_pvp_scene(in_scene)) return false;
  ns_unit::hero::hero_mgr::instance().refresh_global_buff(in_scene, in_team, false, true, in_use_unit_id);
  ns_unit::soldier::soldier_mgr::instance().refresh_global_buff(in_scene, in_team, false, true, in_use_unit_id);
  ns_equipment::equipment_mgr::instance().refresh_global_buff(in_scene, in_team, false, true);
  ns_skill_hero::skill_hero_mgr::instance().refresh_global_buff(in_scene, in_team, true, true);
  ns_trophy::trophy_mgr::instance().refresh_global_buff(in_scene, in_team, true);
  ns_collection::collection_mgr::instance().refresh_global_buff(in_scene, in_team, true);
  ns_awakening_ability::awakening_ability_mgr::instance().refresh_global_buff(in_scene, in_team, true);
  ns_berserker::berserker_mgr::instance().refresh_global_buff(in_scene, in_team, true);
  ns_buff_bless::buff_bless_mgr::instance().refresh_global_buff(in_scene, in_team, true);
  return true;
}

}  // namespace ns_global_buff
