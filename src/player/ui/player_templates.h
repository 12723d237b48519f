// player_templates: the object templates of the player-data views: the reward result popups and
// their list row, the goods help popup, the battle-field reward drops and the goods bar with its
// counters. The composition root registers them; each popup root is a full-screen dark
// background (tapping it is the "outside" tap) carrying a canvas group for the fade and the popup
// class, with the window inside.
#pragma once

class player_templates {
 public:
  static constexpr const char* TAG = "player_templates";

  static constexpr const char* REWARD_TAKE_RESULT = "prefab/popup/reward/reward_take_result";
  static constexpr const char* REWARD_TAKE_RESULT_ITEM = "prefab/popup/reward/reward_take_result_item";
  static constexpr const char* REWARD_TAKE_RESULT_SINGLE = "prefab/popup/reward/reward_take_result_single";

  // Registers (or re-registers) every template above.
  static void register_all();
};
