/*
 * Joins the skill table, the utility objects and the screens behind one process-wide object. Table
 * questions go to local_data, and the berserker rule combines a row with the side's equipment and
 * running mode. Changes to owned skills reach the screens through event_refresh, raised at once or
 * through a timer. The constructor runs init, so the utilities exist from the first call of
 * instance().
 */
#include "src/features/skill_hero/skill_hero_mgr.h"

#include <any>
#include <vector>

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/timer.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/skill_hero/local_data.h"

namespace ns_skill_hero {

skill_hero_mgr& skill_hero_mgr::instance() {
  static skill_hero_mgr mgr;
  return mgr;
}

void skill_hero_mgr::init() {
  util_buy_ = std::make_unique<util_buy>();
  util_levelup_ = std::make_unique<util_levelup>();
  util_stat_ = std::make_unique<util_stat>();
  util_reset_ = std::make_unique<util_reset>();
  util_proficiency_ = std::make_unique<util_proficiency>();
  // Takes the proficiency object made just above, so it has to come after it. Running init again
  // renews both together, which keeps the pair matched.
  util_global_buff_ = std::make_unique<util_global_buff>(*util_proficiency_);
}

std::shared_ptr<skill_hero_data> skill_hero_mgr::get_data(skill_hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<skill_hero_data> skill_hero_mgr::get_data_using_tree(skill_hero_enum::tree_index in_tree,
                                                                     int in_order) const {
  return local_data::instance().get_data_using_tree(in_tree, in_order);
}

ns_skill::skill_enum::index skill_hero_mgr::get_skill_index(skill_hero_enum::index in_index) const {
  const std::shared_ptr<skill_hero_data> row = get_data(in_index);
  return row ? row->skill_index : ns_skill::skill_enum::index::NONE;
}

bool skill_hero_mgr::refresh_global_buff(bool in_is_force, bool in_is_direct) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the rebuild is asked for scene GAME.
  const scene_index scene = scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
  return refresh_global_buff(scene, team_type::MY_TEAM, in_is_force, in_is_direct);
}

bool skill_hero_mgr::is_proper(team_type in_team, skill_hero_enum::index in_index,
                               bool in_is_check_berserker_ing) const {
  const std::shared_ptr<skill_hero_data> row = get_data(in_index);
  return is_proper_berserker(in_team, row.get(), in_is_check_berserker_ing);
}

bool skill_hero_mgr::is_proper_berserker(team_type in_team, const skill_hero_data* in_data,
                                         bool in_is_check_berserker_ing) const {
  if (!in_data) return false;
  // An unbound skill passes here before equipment or mode is looked at, even when the caller asks
  // for the running mode.
  if (in_data->berserker_index == ns_berserker::berserker_enum::index::NONE) return true;
  // NONE and -1 ask for the side's current scene and its current set rather than a particular one.
  const ns_berserker::berserker_enum::index equipped = ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(
      in_team, ns_scene::scene_enum::index::NONE, -1);
  if (equipped != in_data->berserker_index) return false;
  return !in_is_check_berserker_ing || ns_berserker::berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing();
}

bool skill_hero_mgr::show_levelup_popup(skill_hero_enum::index in_index) const {
  if (in_index == skill_hero_enum::index::NONE) return false;
  // Ownership and cap are not tested here; the popup's set_info turns down a skill that is not
  // owned or has reached its cap.
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::SKILL_HERO_LEVELUP, in_index);
}

bool skill_hero_mgr::dispatch_refresh(skill_hero_enum::index in_index, bool in_is_direct) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the event cannot wait a frame, so it is raised at once rather than lost.
  if (in_is_direct || !timer) return event_refresh.raise(in_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_SKILL_HERO, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The cast needs exactly the type boxed into the list above. For another type it gives
        // null and no event is raised, so both places must change together.
        if (const auto* index = std::any_cast<skill_hero_enum::index>(&in_list->front())) {
          skill_hero_mgr::instance().event_refresh.raise(*index);
        }
      },
      list, true);
}

}  // namespace ns_skill_hero
