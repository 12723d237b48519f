// ns_newbie_buff::btn_newbie_buff: the main stage HUD's newbie buff button: shown on level 1 while
// a first clear at the level-1 record passes more than one stage; a tap opens the overview. It
// redraws when a stage is cleared or chosen, when a chapter has loaded and when the game scene
// refreshes.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace engine {
class game_object;
}

namespace ns_newbie_buff {

class btn_newbie_buff : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_newbie_buff.btn_newbie_buff";

  bool add_event() override;
  bool remove_event() override;
  // Visible exactly when the rule says; the answer.
  bool refresh();
  void onClick();

  void onStageChanged(int, int, int) { refresh(); }
  void onChapterLoadComplete() { refresh(); }
  void onGameSceneRefresh(bool) { refresh(); }

  // The button as the HUD places it, under the parent at that position; null without a parent.
  static btn_newbie_buff* build(engine::game_object* in_parent, float in_x, float in_y);

 protected:
  void awake() override;
};

}  // namespace ns_newbie_buff
