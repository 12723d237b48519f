/*
 * Drives a buff icon through its show, rest and hide animations and reports when it is gone. awake
 * binds the model, takes the icon's extent and only then listens for finished animations. From
 * there onComplete moves the icon on: a finished "hide" ends in hide_internal, other one-shot
 * animations return to the "normal" loop. Without a model the icon simply switches its visibility.
 */
#include "src/model/battle/objects/buff/buff_abstract.h"

#include <utility>

#include "src/framework/core/util_mgr.h"

namespace ns_buff {

void buff_abstract::awake() {
  init();
  set_rect();
  add_event();
}

bool buff_abstract::init() {
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, model_obj_.get(), "model_obj");
  util.check_null(TAG, rect_collider_.get(), "rect_collider");
  // An icon whose model cannot be bound still shows and hides by its visibility alone.
  return box_.init_model(model_obj_.get());
}

bool buff_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  // Needs the model bound by init; without one there is nothing to listen to, and hide then takes
  // the immediate path.
  if (model()) model()->event_complete.add(this, &buff_abstract::onComplete);
  return true;
}

bool buff_abstract::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  if (model()) model()->event_complete.remove(this, &buff_abstract::onComplete);
  return true;
}

void buff_abstract::dispose() {
  ComponentCustomCallback::dispose();
  box_.dispose();
  buff_data_.reset();
  event_hide.clear();
}

bool buff_abstract::show() {
  is_hiding_ = false;
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  if (!model()) return true;
  // hide_internal paused the model, so a reused icon has to be resumed before it plays again.
  resume_ani();
  return play_show();
}

bool buff_abstract::show_if_hiding() {
  // Only an icon still playing "hide" is turned back; one already hidden needs show.
  if (!model() || model()->current_ani_name() != ANI_HIDE) return false;
  is_hiding_ = false;
  return play_show();
}

bool buff_abstract::play_show() {
  if (model()->has_ani(ANI_SHOW)) return play_ani(ANI_SHOW, false);
  return play_ani(ANI_NORMAL, true);
}

bool buff_abstract::hide(bool in_use_ani, bool in_is_dispatch) {
  // The flag is set only once "hide" really plays; if it cannot, the icon is hidden at once.
  // in_is_dispatch counts only for that immediate path, since an animated hide raises the event at
  // its end regardless.
  if (in_use_ani && model() && model()->has_ani(ANI_HIDE) && play_ani(ANI_HIDE, false)) {
    is_hiding_ = true;
    return true;
  }
  hide_internal(in_is_dispatch);
  return true;
}

bool buff_abstract::hide_internal(bool in_is_dispatch) {
  is_hiding_ = false;
  stop_ani();
  util_mgr::instance().set_visible_obj(&game_obj(), false);
  // Raised last, so a listener that pools or reuses the icon finds it already stopped and
  // invisible.
  if (in_is_dispatch) dispatch_hide();
  return true;
}

bool buff_abstract::set_ratio(float in_ratio) {
  (void)in_ratio;
  return false;
}

bool buff_abstract::set_info(std::shared_ptr<const ns_buff::buff_data> in_data) {
  // A null row is stored too: buff_index then reads NONE and the model keeps its position.
  buff_data_ = std::move(in_data);
  if (!buff_data_) return false;
  reset_model_pos(buff_data_->anchor());
  return true;
}

bool buff_abstract::play_ani(std::string_view in_name, bool in_is_loop) {
  return model() && model()->play(in_name, in_is_loop, true, true);
}

bool buff_abstract::resume_ani() { return model() && model()->resume(); }

bool buff_abstract::stop_ani() { return model() && model()->pause(); }

bool buff_abstract::dispatch_hide() { return event_hide.raise(this); }

void buff_abstract::onComplete(const std::string& in_ani_name) {
  if (in_ani_name == ANI_HIDE) {
    hide_internal(true);
    return;
  }
  // The resting loop must not restart itself if it reports a completed pass.
  if (in_ani_name.empty() || in_ani_name == ANI_NORMAL) return;
  // "show" and "damaged" go back to the resting loop.
  play_ani(ANI_NORMAL, true);
}

}  // namespace ns_buff
