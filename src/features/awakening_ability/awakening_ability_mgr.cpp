/*
 * Joins the awakening ability slots to the rest of the game: a hero awakening opens a slot, and
 * listeners hear of slot changes through two events. Refreshes are put off to the next frame by a
 * timer, whereas lock changes are raised at once. Table lookups, the global buff and the two
 * popups are passed on to their own classes. Slot data itself stays in awakening_ability_info_mgr.
 */
#include "src/features/awakening_ability/awakening_ability_mgr.h"

#include <any>
#include <vector>

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/local_data.h"

namespace ns_awakening_ability {

awakening_ability_mgr::awakening_ability_mgr()
    : util_ability_(std::make_unique<util_ability>()), util_global_buff_(std::make_unique<util_global_buff>()) {}

awakening_ability_mgr& awakening_ability_mgr::instance() {
  static awakening_ability_mgr mgr;
  return mgr;
}

bool awakening_ability_mgr::add_event() {
  // The handler is added only when the base accepts, and remove_event takes it off under the same
  // condition.
  if (!CallbackBase::add_event()) return false;
  game_event_mgr::instance().event_hero_awakening.add(this, &awakening_ability_mgr::onHeroAwakening);
  return true;
}

bool awakening_ability_mgr::remove_event() {
  if (!CallbackBase::remove_event()) return false;
  game_event_mgr::instance().event_hero_awakening.remove(this, &awakening_ability_mgr::onHeroAwakening);
  return true;
}

// Each event opens one slot whatever awakening number it carries. At SLOT_MAX (20) add_item
// returns false and no refresh is requested here.
void awakening_ability_mgr::onHeroAwakening(int in_awakening) {
  (void)in_awakening;
  auto& slots = awakening_ability_info_mgr_my::instance();
  // The new slot is empty: the red dots that count empty slots must hear of it.
  if (slots.add_item()) dispatch_refresh(slots.count() - 1);
}

// in_slot is the slot to redraw, or -1 for every slot, as add_item passes it. False when nobody
// listens, in which case no timer is started.
bool awakening_ability_mgr::dispatch_refresh(int in_slot) const {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a frame loop there is no next frame to wait for.
  if (!timer) return event_refresh.raise(in_slot);
  // The slot travels as an int inside std::any, and the callback's any_cast must name exactly that
  // type: another integer type would give null and the refresh would be dropped.
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_slot});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_AWAKENING_ABILITY, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        if (const auto* slot = std::any_cast<int>(&in_list->front())) {
          awakening_ability_mgr& mgr = awakening_ability_mgr::instance();
          // Listeners are tested again because the last one may have unsubscribed during the wait.
          if (!mgr.event_refresh.empty()) mgr.event_refresh.raise(*slot);
        }
      },
      list, true);
}

bool awakening_ability_mgr::dispatch_lock_refresh(int in_slot, bool in_is_lock) const {
  // Unlike a refresh, a lock change concerns one slot, so -1 is refused here rather than read as
  // every slot.
  if (in_slot < 0 || event_lock_refresh.empty()) return false;
  event_lock_refresh.raise(in_slot, in_is_lock);
  return true;
}

std::shared_ptr<awakening_ability_data> awakening_ability_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

bool awakening_ability_mgr::refresh_global_buff(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the buff is worked out as for the GAME scene. This overload covers the
  // player's team; the one below takes any scene and team.
  const auto scene = scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return refresh_global_buff(scene, ns_team::team_enum::team_type::MY_TEAM, in_is_force);
}

bool awakening_ability_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene,
                                                ns_team::team_enum::team_type in_team, bool in_need_force) {
  return util_global_buff_ ? util_global_buff_->refresh_global_buff(in_scene, in_team, in_need_force) : false;
}

bool awakening_ability_mgr::show_manage() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::AWAKENING_ABILITY_MANAGE, nullptr);
}

bool awakening_ability_mgr::show_detail() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::AWAKENING_ABILITY_DETAIL, nullptr);
}

}  // namespace ns_awakening_ability
