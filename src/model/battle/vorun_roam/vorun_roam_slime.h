// ns_vorun_roam::vorun_roam_slime: the slime vorun; it crosses the whole view and turns only when
// fully outside it (the base's band and placement), idling and now and then playing "move" once,
// after a random 0.5 to 3 s of game time.
#pragma once

#include "engine/core/routine.h"
#include "src/model/battle/vorun_roam/vorun_roam.h"

namespace ns_vorun_roam {

class vorun_roam_slime : public vorun_roam {
 public:
  static constexpr const char* TAG = "ns_vorun_roam.vorun_roam_slime";
  static constexpr float MOVE_DELAY_MIN = 0.5f;
  static constexpr float MOVE_DELAY_MAX = 3.0f;

  bool init() override;
  bool ani_move_complete() override;

 protected:
  void start() override { start_update_ani_move(); }

 private:
  bool start_update_ani_move();
  engine::routine update_ani_move();
};

}  // namespace ns_vorun_roam
