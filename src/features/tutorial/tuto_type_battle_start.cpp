/*
 * Each call runs one step and its result tells the manager whether to go on. START queues its
 * successor itself; the later steps queue nothing and wait for an advance from outside the script.
 */
#include "src/features/tutorial/tuto_type_battle_start.h"

#include "src/features/tutorial/tutorial_mgr.h"
#include "src/services/app/popup/popup_mgr.h"

namespace ns_tutorial {

bool tuto_type_battle_start::set_step(int in_step, const step_data& in_data) {
  switch (static_cast<step>(in_step)) {
    case step::START: {
      // Without the stage select popup the step refuses, which makes the manager end the tutorial.
      if (!ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::STAGE_SELECT)) return false;
      set_mask_all_area(-1.0f, -1.0f, 0.1f);
      tutorial_mgr::instance().next_step(0.01f, std::nullopt);
      return true;
    }
    case step::TALK_1:
      return true;
    case step::FIND_BATTLE_BTN:
      set_mask_all_area(-1.0f, -1.0f, 0.1f);
      tutorial_mgr::instance().dispatch_state_change(tutorial_enum::state::FIND_BATTLE_BTN, std::nullopt);
      return true;
    case step::SHOW_BATTLE_BTN:
      set_mask_and_guide(in_data, 0.5f);
      return true;
    default:
      return false;
  }
}

}  // namespace ns_tutorial
