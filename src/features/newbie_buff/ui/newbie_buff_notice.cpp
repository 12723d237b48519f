/*
 * Shows or hides a HUD note on the manager's word, with no rule of its own. build prepares the
 * picture and text on an inactive object, then activates it so that awake can subscribe and hide
 * it again. Later changes arrive through the manager's event, whose flag becomes the object's
 * active state.
 */
#include "src/features/newbie_buff/ui/newbie_buff_notice.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace ns_newbie_buff::notice {

void newbie_buff_notice::awake() {
  add_event();
  // Hiding comes after subscribing: the event is what brings the inactive note back.
  hide();
}

bool newbie_buff_notice::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  newbie_buff_mgr::instance().event_notice_visible.add(this, &newbie_buff_notice::onVisible);
  return true;
}

bool newbie_buff_notice::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  newbie_buff_mgr::instance().event_notice_visible.remove(this, &newbie_buff_notice::onVisible);
  return true;
}

void newbie_buff_notice::onVisible(bool in_is_visible) { game_obj().set_active(in_is_visible); }

newbie_buff_notice* newbie_buff_notice::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  engine::game_object* obj = kit::make_box(in_parent, "newbie_buff_notice", {in_x, in_y}, {360.0f, 50.0f});
  obj->set_active(false);  // every reference set before it wakes
  auto* img = obj->add_component<engine::ui::image>();
  img->set_color(engine::color(0.1f, 0.35f, 0.15f, 0.85f));
  // Neither the picture nor the text takes touches, so the note does not block the controls
  // beneath it.
  img->set_raycast_target(false);
  auto* txt = kit::make_text(obj, "txt", {0.0f, 0.0f}, {350.0f, 44.0f}, kit::CENTRED);
  txt->set_text(lang_mgr::instance().get_text("NEWBIE_BUFF_NOTICE"));
  txt->set_raycast_target(false);
  auto* note = obj->add_component<newbie_buff_notice>();
  obj->set_active(true);  // wakes, subscribes and hides itself
  return note;
}

}  // namespace ns_newbie_buff::notice
