// ns_scene_login::title: the login scene's title with its touch-to-start picture. It is hidden
// on a new player's first start (no uid, first scene of the process) and shown otherwise; the
// touch picture shows when the login waits for the touch.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_login {

class title : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.title";

  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  bool hide();
  bool show();
  void onTouchImgShow();
  void onDebug(const std::string&) {}
  void onSaveDataBasicLoadSucc() { refresh(); }
  // Whether a first start of a new player hides the title and the leaf.
  static bool is_visible_now();

  void set_widgets(engine::game_object* in_img_touch, engine::ui::text* in_txt_debug) {
    img_touch_ = in_img_touch;
    txt_debug_ = in_txt_debug;
  }

 protected:
  void start() override;

 private:
  engine::ref<engine::game_object> img_touch_;
  engine::ref<engine::ui::text> txt_debug_;
};

}  // namespace ns_scene_login
