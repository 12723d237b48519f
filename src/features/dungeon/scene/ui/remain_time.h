// ns_scene_dungeon::remain_time: the count-down of a timed battle (the dungeons, PvP and the raid):
// the seconds left as "SS:CC", red in the last ten seconds, and an empty text once nothing is
// left (the colour then stays as it was).
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ns_scene_dungeon {

class remain_time : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.remain_time";
  // Below this many seconds the count-down turns red.
  static constexpr float WARNING_SEC = 10.0f;

  // What the widget shows for in_value seconds: the text ("" at 0 or below) and its colour
  // (none at 0 or below: the colour is left as it was).
  struct look {
    std::string text;
    std::optional<engine::color> color;
  };
  static look look_of(float in_value);

  // False without the text; for 0 or below, whether the emptied text was set; else true.
  bool set_value(float in_value);
  bool set_info(float in_value) {
    set_value(in_value);
    return true;
  }
  bool reset() {
    set_value(0.0f);
    return true;
  }

  // Template data.
  void set_txt_value(engine::ui::text* in_txt) { txt_value_ = in_txt; }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_value_;
};

}  // namespace ns_scene_dungeon
