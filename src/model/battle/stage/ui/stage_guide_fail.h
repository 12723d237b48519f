// ns_stage::guide::stage_guide_fail: the tips a new player gets after failing in the first
// chapter of the first level: five buttons that open the matching management screen and one that
// stops the guide until the app restarts. It closes itself 30 s of real time after it opened.
// Opened by index with no parameters.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace engine {
class game_object;
}

namespace ns_stage::guide {

class stage_guide_fail : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_stage.guide.stage_guide_fail";
  static constexpr float DELAY = 30.0f;

  bool set_info(const obj_list& in_obj_list) override;
  bool set_title();
  void onTIpHeroClick();
  void onTIpSkillClick();
  void onTIpSoldierClick();
  void onTIpEquipmentClick();
  void onTIpPropertyClick();
  void onHideForever();

  void set_txt_title(engine::ui::text* in_txt) { txt_title_ = in_txt; }

  // The template.
  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  void update() override;

 private:
  // Under the click guard: the click sound and the fade out; false while guarded.
  bool close_for_tip();

  engine::ref<engine::ui::text> txt_title_;
  bool is_delay_running_ = false;
  float delay_elapsed_ = 0.0f;
};

}  // namespace ns_stage::guide
