// ns_buff_bless::btn_buff_bless_goldy: the main stage HUD's gold blessing button: hidden while no
// blessing counts down, else showing the time left; its red dot stays until the overview was
// opened from it in this run. A tap opens the overview popup.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine {
class game_object;
}

namespace ns_buff_bless {

class btn_buff_bless_goldy : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_buff_bless.btn_buff_bless_goldy";

  bool add_event() override;
  bool remove_event() override;
  // Hidden at 0 or less, else shown with the whole seconds left.
  void onBuffGoldyTimeRefresh(float in_remain_sec);
  void onClick();
  // The red dot follows the overview flag.
  bool refresh_alarm();

  void set_txt_time(engine::ui::text* in_txt) { txt_time_ = in_txt; }
  void set_game_obj_alarm(engine::game_object* in_obj) { game_obj_alarm_ = in_obj; }
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  engine::game_object* game_obj_alarm() const { return game_obj_alarm_.get(); }

  // The button as the HUD places it, under the parent at that position; null without an app.
  static btn_buff_bless_goldy* build(engine::game_object* in_parent, float in_x, float in_y);

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<engine::game_object> game_obj_alarm_;
};

}  // namespace ns_buff_bless
