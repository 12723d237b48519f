// ns_deco::deco_obj_holly: the holly decoration, a skeletal decoration with a set of candle objects
// that show with it and go out as soon as its fade begins.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/model/battle/objects/deco/ui/deco_obj_rig.h"

namespace ns_deco {

class deco_obj_holly : public deco_obj_rig {
 public:
  static constexpr const char* TAG = "ns_deco.deco_obj_holly";

  bool show() override;
  // The fade, and the candles go out.
  bool set_hide_tween_step2() override;
  // False when there are no candles; missing candle objects are skipped.
  bool set_visible_candle(bool in_is_visible);

  // Assigned in the scene.
  std::vector<engine::ref<engine::game_object>>& candle_items() { return candle_items_; }

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<engine::game_object>> candle_items_;
};

}  // namespace ns_deco
