/*
 * Lays out a popup with a title, five tip buttons and an opt-out button, then runs its countdown
 * and its clicks. build creates the widgets and binds each button to a handler, init fills in the
 * title, and set_info starts the timer that update advances. Each handler asks close_for_tip
 * first, so a click either closes the popup and does its work or does nothing at all. The timer
 * and the clicks both leave through hide(true).
 */
#include "src/model/battle/stage/ui/stage_guide_fail.h"

#include "src/features/profile/profile_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage::guide {

namespace {

using layer = ns_popup::popup_enum::layer;
using index = ns_popup::popup_enum::index;

// Tabs of the screens the tips open.
constexpr int HERO_TAB_LEVELUP = 0;
constexpr int HERO_TAB_SKILL = 3;
constexpr int SOLDIER_TAB_MANAGE = 0;
constexpr int EQUIPMENT_TYPE_WEAPON = 0;

ns_scene::scene_enum::index battle_scene() {
  // The scene manager may be null; GAME stands in then, so the handlers still have a scene to pass
  // on.
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
}

// A screen that is not built yet shows the common notice instead.
void opened(bool in_did_open) {
  if (!in_did_open) game_mgr::instance().show_coming_soon_popup("");
}

}  // namespace

void stage_guide_fail::init() {
  util_mgr::instance().check_null(TAG, txt_title_.get(), "txt_title");
  set_title();
}

bool stage_guide_fail::set_title() {
  if (!txt_title_) return false;
  const lang_mgr& l = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  // The text is filled in two passes: this one replaces {0} and leaves {1} for the next line,
  // which puts in the coloured word.
  std::string title = lang_mgr::fill_placeholder("{0} {1}", 0, l.get_text("BOSS_BATTLE"));
  // The colour shows only because build turns on rich text for this label.
  title = lang_mgr::fill_placeholder(title, 1, u.str_color(l.get_text("TIP"), "#FFCC00"));
  return u.set_text(txt_title_.get(), title, "");
}

// The parameters are ignored. Resetting the elapsed time along with the flag gives a popup that is
// opened again its full DELAY.
bool stage_guide_fail::set_info(const obj_list&) {
  is_delay_running_ = true;
  delay_elapsed_ = 0.0f;
  return true;
}

void stage_guide_fail::update() {
  if (!is_delay_running_) return;
  // Adds up the frame times until they reach DELAY; the early return above keeps the count still
  // until set_info has run.
  delay_elapsed_ += game_mgr::instance().time_elapsed_origin();
  if (delay_elapsed_ < DELAY) return;
  // Cleared before hiding, so that later updates return at the top and do not call hide a second
  // time.
  is_delay_running_ = false;
  hide(true);
}

bool stage_guide_fail::close_for_tip() {
  // A click that arrives while did_click_ is set gets neither sound nor hide, and the false result
  // makes the calling handler stop as well.
  if (did_click_) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
  return true;
}

// The popup starts to close before the hero screen is requested. If that screen does not open, the
// coming-soon notice appears, but the tips are gone all the same.
void stage_guide_fail::onTIpHeroClick() {
  if (!close_for_tip()) return;
  opened(ns_unit::hero::hero_mgr::instance().show_manage(layer::NONE, battle_scene(), 0, HERO_TAB_LEVELUP));
}

void stage_guide_fail::onTIpSkillClick() {
  if (!close_for_tip()) return;
  opened(ns_unit::hero::hero_mgr::instance().show_manage(layer::NONE, battle_scene(), -1, HERO_TAB_SKILL));
}

void stage_guide_fail::onTIpSoldierClick() {
  if (!close_for_tip()) return;
  opened(ns_unit::soldier::soldier_mgr::instance().show_manage(layer::NONE, battle_scene(), 0, SOLDIER_TAB_MANAGE,
                                                               ns_unit::soldier::soldier_enum::index::NONE));
}

void stage_guide_fail::onTIpEquipmentClick() {
  if (!close_for_tip()) return;
  opened(ns_popup::popup_mgr::instance().show_using_params2(index::EQUIPMENT_MANAGE, layer::NONE, battle_scene(), 0,
                                                            EQUIPMENT_TYPE_WEAPON));
}

// Opens the profile of the player's own uid at its PROPERTY part, with the same fallback notice
// that opened gives the other tips.
void stage_guide_fail::onTIpPropertyClick() {
  if (!close_for_tip()) return;
  if (!ns_profile::profile_mgr::instance().show_manage(game_info_mgr::instance().uid(),
                                                       ns_profile::manage::manage_type::PROPERTY)) {
    game_mgr::instance().show_coming_soon_popup("");
  }
}

void stage_guide_fail::onHideForever() {
  // The guard also covers the setting: an ignored click leaves the guide visible for next time.
  if (!close_for_tip()) return;
  game_info_mgr::instance().set_guide_fail_visible(false);
}

void stage_guide_fail::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {640.0f, 420.0f});
  // The component has to exist before the widgets below, since it receives the title and is the
  // target of every button handler.
  auto* p = in_root.add_component<stage_guide_fail>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 170.0f}, {600.0f, 50.0f});
  title->set_supports_rich_text(true);
  title->set_alignment(engine::ui::text_anchor::middle_center);
  p->set_txt_title(title);
  struct tip {
    const char* name;
    void (stage_guide_fail::*handler)();
    const char* key;
  };
  // One row per tip: object name, handler and language key. The order here is the order on screen
  // from top to bottom.
  const tip tips[] = {
      {"btn_tip_hero", &stage_guide_fail::onTIpHeroClick, "HUD_HERO"},
      {"btn_tip_skill", &stage_guide_fail::onTIpSkillClick, "SKILL"},
      {"btn_tip_soldier", &stage_guide_fail::onTIpSoldierClick, "HUD_SOLDIER"},
      {"btn_tip_equipment", &stage_guide_fail::onTIpEquipmentClick, "HUD_EQUIPMENT"},
      {"btn_tip_property", &stage_guide_fail::onTIpPropertyClick, "PROPERTY"},
  };
  // The tips sit 56 apart at 100, 44, -12, -68 and -124. The next step would be -180, which is
  // where the opt-out button is placed, so a sixth tip would cover it unless the layout moves.
  float y = 100.0f;
  for (const tip& t : tips) {
    engine::ui::button* btn = kit::make_button(window, t.name, {0.0f, y}, p, t.handler);
    // A button with no text beneath it is left without a translated label; its click still works.
    if (auto* label = btn->game_obj().get_component_in_children<engine::ui::text>(true)) {
      label->set_text(lang_mgr::instance().get_text(t.key));
      label->set_alignment(engine::ui::text_anchor::middle_center);
    }
    y -= 56.0f;
  }
  engine::ui::button* forever = kit::make_button(window, "btn_hide_forever", {0.0f, -180.0f}, p,
                                                 &stage_guide_fail::onHideForever);
  if (auto* label = forever->game_obj().get_component_in_children<engine::ui::text>(true)) {
    label->set_text(lang_mgr::instance().get_text("GUIDE_HIDE_FOREVER"));
    label->set_alignment(engine::ui::text_anchor::middle_center);
  }
}

}  // namespace ns_stage::guide
