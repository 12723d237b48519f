// ns_tutorial::tuto_type_battle_start: the script that points the player at the battle button of
// the stage select popup. A skipped run still counts as finished.
#pragma once

#include "src/features/tutorial/tuto_type_abstract.h"

namespace ns_tutorial {

class tuto_type_battle_start final : public tuto_type_abstract {
 public:
  static constexpr const char* TAG = "tutorial.tuto_type_battle_start";

  enum class step : int { NONE = -1, START = 0, TALK_1 = 1, FIND_BATTLE_BTN = 2, SHOW_BATTLE_BTN = 3, END = 4 };
  static constexpr auto STEP_NAMES = make_enum_table<step>({
      TW_ENUM_ROW(step, NONE),
      TW_ENUM_ROW(step, START),
      TW_ENUM_ROW(step, TALK_1),
      TW_ENUM_ROW(step, FIND_BATTLE_BTN),
      TW_ENUM_ROW(step, SHOW_BATTLE_BTN),
      TW_ENUM_ROW(step, END),
  });

  tuto_type_battle_start() : tuto_type_abstract(tutorial_enum::index::BATTLE_START, true) {
    set_step_end(static_cast<int>(step::END));
  }

  bool set_step(int in_step, const step_data& in_data) override;
};

}  // namespace ns_tutorial
