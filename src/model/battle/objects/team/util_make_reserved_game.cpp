/*
 * Queues a single monster per call. The campaign position is read once, and the same four numbers
 * then give both the monster's level and its kind, so the two belong to the same wave.
 */
#include "src/model/battle/objects/team/util_make_reserved_game.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"

namespace ns_team {

bool util_make_reserved_game::make(team_abstract* in_team) {
  if (!in_team) return false;
  // The cast gives null for a missing list as well as for one of another type, so one test covers
  // both.
  auto* list = dynamic_cast<ns_unit::monster::enemy_monster_list*>(in_team->monster_list());
  if (!list) return false;
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  const int lv = place.current_lv(), chapter = place.current_chapter();
  const int stage = place.current_stage(), wave = place.current_wave();
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  const std::int64_t monster_lv = stages.get_monster_lv(lv, chapter, stage, wave);
  // Tested before the kind is looked up, so a wave without a usable level queues nothing, not even
  // the fallback monster.
  if (monster_lv <= 0) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  auto monster = stages.get_monster_index(lv, chapter, stage, wave);
  if (monster == ns_unit::monster::monster_enum::index::NONE) monster = ns_unit::monster::monster_enum::index::BOSS_MAHOM;
  auto data = list->make_normal_data(monster, monster_lv, -1);
  if (!data) return false;
  return in_team->add_make_reserved_item(std::move(data));
}

}  // namespace ns_team
