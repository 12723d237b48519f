// ns_newbie_buff::notice::newbie_buff_notice: the main stage HUD's note that a first clear passed
// several stages at once: shown when the newbie buff raises it after such a clear, hidden again
// when the next chapter change ends. Hidden at creation.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace engine {
class game_object;
}

namespace ns_newbie_buff::notice {

class newbie_buff_notice : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_newbie_buff.notice.newbie_buff_notice";

  bool add_event() override;
  bool remove_event() override;
  void onVisible(bool in_is_visible);
  void show() { onVisible(true); }
  void hide() { onVisible(false); }

  // The note as the HUD places it, under the parent at that position; null without a parent.
  static newbie_buff_notice* build(engine::game_object* in_parent, float in_x, float in_y);

 protected:
  void awake() override;
};

}  // namespace ns_newbie_buff::notice
