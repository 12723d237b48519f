/*
 * Turns the tutorial manager's start and end events into the life of one screen object. awake
 * subscribes; onTutorialUiInit reuses the held screen or builds one from the template, then
 * reports back through init_tutorial_ui_complete. A failed build goes to give_up instead, which
 * logs the reason and ends the tutorial. onTutorialEnd destroys the screen and empties the
 * reference, so the next start builds a new one.
 */
#include "src/features/tutorial/ui/tutorial_controller.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_tutorial {

void tutorial_controller::awake() { add_event(); }

// A check only: null is passed on purpose, so an empty or unregistered path goes through the same
// check as an unset widget. onTutorialUiInit tests the path again before using it.
void tutorial_controller::start() {
  if (tuto_ui_template_.empty() || !engine::templates::contains(tuto_ui_template_)) {
    util_mgr::instance().check_null(TAG, nullptr, "tuto_ui_template");
  }
}

bool tutorial_controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  mgr.event_tutorial_ui_init.add(this, &tutorial_controller::onTutorialUiInit);
  mgr.event_end.add(this, &tutorial_controller::onTutorialEnd);
  return true;
}

bool tutorial_controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  mgr.event_tutorial_ui_init.remove(this, &tutorial_controller::onTutorialUiInit);
  mgr.event_end.remove(this, &tutorial_controller::onTutorialEnd);
  return true;
}

void tutorial_controller::onTutorialUiInit(tutorial_enum::index in_index, bool in_is_force) {
  if (!tutorial_ui_) {
    if (tuto_ui_template_.empty() || !engine::templates::contains(tuto_ui_template_)) {
      give_up("no template of the tutorial screen");
      return;
    }
    engine::app* app = engine::app::current();
    engine::game_object* canvas = app ? app->find_with_tag(CANVAS_TAG) : nullptr;
    if (!canvas) {
      give_up("no tutorial canvas");
      return;
    }
    engine::game_object* made = engine::templates::instantiate(tuto_ui_template_, canvas);
    tutorial_ui* screen = made ? made->get_component<tutorial_ui>() : nullptr;
    if (!screen) {
      // A copy without the tutorial_ui component is destroyed here, since no reference to it is
      // kept and dispose_tutorial_ui could not reach it.
      if (made) made->destroy();
      give_up("the tutorial screen could not be made");
      return;
    }
    tutorial_ui_ = screen;
  }
  // Runs for a reused screen as well. tutorial_ui_ has to be set first, or the call returns false
  // and the manager is not told.
  init_tutorial_ui_complete(in_index, in_is_force);
}

void tutorial_controller::give_up(std::string_view in_reason) {
  log_mgr::instance().log_error(TAG, in_reason);
  // Nothing will ever answer this start: end it rather than leave the battle scenes paused.
  tutorial_mgr::instance().end(false);
}

void tutorial_controller::onTutorialEnd(tutorial_enum::index, bool) { dispose_tutorial_ui(); }

bool tutorial_controller::init_tutorial_ui_complete(tutorial_enum::index in_index, bool in_is_force) {
  if (!tutorial_ui_) return false;
  return tutorial_mgr::instance().init_tutorial_ui_complete(in_index, in_is_force);
}

bool tutorial_controller::dispose_tutorial_ui() {
  tutorial_ui* screen = tutorial_ui_.get();
  if (!screen) return false;
  util_mgr::instance().dispose(&screen->game_obj(), 0.0f);
  tutorial_ui_ = nullptr;
  return true;
}

}  // namespace ns_tutorial
