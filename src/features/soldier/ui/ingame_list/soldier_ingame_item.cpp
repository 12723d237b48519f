/*
 * Draws one soldier icon and keeps it in step with the battle. set_info stores the soldier and
 * hands over to refresh, which needs both the team's own entry and the soldier's table row, and
 * falls back to reset if either is missing. team_ has to be set through set_base_info beforehand,
 * because the entry and the battle unit are both looked up by it. The cooldown gauge has its own
 * path, refresh_cooltime, which reads the live unit and can also be called alone.
 */
#include "src/features/soldier/ui/ingame_list/soldier_ingame_item.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/soldier/ui/manage/soldier_manage.h"

namespace ns_soldier::ingame_list {

namespace {
constexpr float COOLTIME_MIN_SEC = 1.0f;
}  // namespace

bool soldier_ingame_item::set_info(soldier_index_t in_soldier) {
  soldier_index_ = in_soldier;
  return refresh();
}

// The return value tells whether a soldier was drawn; on false the widgets have already been
// cleared, so the caller has nothing to undo.
bool soldier_ingame_item::refresh() {
  const auto entry = ns_unit::soldier::soldier_info_mgr::get_item(team_, soldier_index_);
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(soldier_index_);
  if (!entry || !row) {
    reset();
    return false;
  }
  set_pic();
  const util_mgr& u = util_mgr::instance();
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  u.set_text(txt_lv_.get(), units.str_lv_brief(entry->lv()), "");
  u.set_text(txt_awakening_.get(), units.str_awakening_brief(entry->awakening()), "");
  if (star_) star_->set_info(entry->star());
  refresh_cooltime();
  if (property_) {
    property_->set_info(row->property);
    u.set_visible_obj(property_.get(), true);
  }
  return true;
}

// soldier_index_ is left as it was, so set_pic still looks up that soldier's icon and takes the
// empty picture only when there is none.
void soldier_ingame_item::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_lv_.get(), "", "");
  u.set_text(txt_awakening_.get(), "", "");
  set_pic();
  if (cooltime_) cooltime_->hide();
  if (star_) star_->set_info(-1);
  u.set_visible_obj(property_.get(), false);
}

// Tries the soldier's icon, then the empty picture, and hides the image if neither exists. The
// sprite is assigned before the image is made visible, so the previous soldier's picture is not
// brought back.
void soldier_ingame_item::set_pic() {
  if (!img_pic_) return;
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  auto sprite = soldiers.get_pic_icon(soldier_index_);
  if (!sprite) sprite = soldiers.get_pic_empty();
  if (!sprite) {
    util_mgr::instance().set_visible_obj(img_pic_.get(), false);
    return;
  }
  img_pic_->set_sprite(sprite);
  util_mgr::instance().set_visible_obj(img_pic_.get(), true);
}

bool soldier_ingame_item::refresh_cooltime() {
  if (!cooltime_) return false;
  // Hiding first means that every early return below leaves no stale gauge from an earlier unit.
  cooltime_->hide();
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team_);
  const ns_unit::unit* unit =
      side ? side->get_unit_using_type(ns_unit::unit_enum::unit_type::SOLDIER, static_cast<int>(soldier_index_), true,
                                       true)
           : nullptr;
  if (!unit) return false;
  const float full = unit->get_skill_cooltime(0);
  // A full cooldown of 0.8 leaves the gauge hidden, while exactly 1.0 passes and is shown.
  if (full < COOLTIME_MIN_SEC) return false;
  // The new maximum is in place before the remaining time is handed over, so that time is not
  // paired with the previous unit's maximum.
  cooltime_->set_max_time(full);
  cooltime_->set_info(unit->get_skill_remain_cooltime(0));
  cooltime_->show();
  return true;
}

void soldier_ingame_item::onClick() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Outside the GAME scene the tap ends here, before the click sound, so the icon gives no
  // response at all.
  if (!scenes || scenes->current_battle_scene_index() != ns_scene::scene_enum::index::GAME) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::soldier::soldier_mgr::instance().show_manage(ns_popup::popup_enum::layer::NONE,
                                                        ns_scene::scene_enum::index::GAME, -1,
                                                        static_cast<int>(manage::soldier_manage::type::MANAGE),
                                                        soldier_index_);
}

}  // namespace ns_soldier::ingame_list
