/*
 * Keeps a HUD button in step with the manager's visibility rule and opens the overview popup on a
 * tap. build assembles the object while it is inactive, and activating it runs awake, which
 * subscribes and then applies the rule for the first time. From then on the game events lead back
 * to refresh, which asks the manager afresh and stores nothing here.
 */
#include "src/features/newbie_buff/ui/btn_newbie_buff.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_newbie_buff {

void btn_newbie_buff::awake() {
  add_event();
  refresh();
}

// The base class's answer decides whether the handlers are added, so a refused call leaves the hub
// untouched. Each add here needs its matching remove in remove_event.
bool btn_newbie_buff::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_stage_clear.add(this, &btn_newbie_buff::onStageChanged);
  hub.event_stage_select.add(this, &btn_newbie_buff::onStageChanged);
  hub.event_chapter_load_complete.add(this, &btn_newbie_buff::onChapterLoadComplete);
  hub.event_game_scene_refresh.add(this, &btn_newbie_buff::onGameSceneRefresh);
  return true;
}

bool btn_newbie_buff::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_stage_clear.remove(this, &btn_newbie_buff::onStageChanged);
  hub.event_stage_select.remove(this, &btn_newbie_buff::onStageChanged);
  hub.event_chapter_load_complete.remove(this, &btn_newbie_buff::onChapterLoadComplete);
  hub.event_game_scene_refresh.remove(this, &btn_newbie_buff::onGameSceneRefresh);
  return true;
}

// Hiding switches off the button's own object, so its return depends on the hub events still
// reaching this component while it is inactive.
bool btn_newbie_buff::refresh() {
  const bool visible = newbie_buff_mgr::instance().is_button_visible();
  game_obj().set_active(visible);
  return visible;
}

void btn_newbie_buff::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  newbie_buff_mgr::instance().show_overview();
}

btn_newbie_buff* btn_newbie_buff::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  engine::game_object* obj = kit::make_box(in_parent, "btn_newbie_buff", {in_x, in_y}, {104.0f, 56.0f});
  obj->set_active(false);  // every reference set before it wakes
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.6f, 0.3f, 1.0f));
  auto* btn = obj->add_component<btn_newbie_buff>();
  kit::make_label(*obj)->set_text(lang_mgr::instance().get_text("NEWBIE_BUFF_TITLE"));
  engine::ref<btn_newbie_buff> target(btn);
  // The click handler holds an engine::ref and tests it first, so a tap after the component is
  // gone does nothing.
  obj->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  obj->set_active(true);  // wakes, subscribes and shows itself when the rule says
  return btn;
}

}  // namespace ns_newbie_buff
