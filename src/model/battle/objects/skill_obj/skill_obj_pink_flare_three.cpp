/*
 * Turns completion into a loop: complete replays the object until MAX_COUNT rounds are counted,
 * and only the last round is reported to the manager.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_pink_flare_three.h"

#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"

namespace ns_skill_obj {

bool skill_obj_pink_flare_three::reset() {
  // Needed before the first play, because count_ starts at -1 and would otherwise allow a fourth
  // round.
  count_ = 0;
  return reset_did();
}

bool skill_obj_pink_flare_three::complete() {
  if (did_complete_) return false;
  ++count_;
  if (count_ >= MAX_COUNT) {
    did_complete_ = true;
    return skill_obj_mgr::instance().dispatch_skill_obj_complete(this);
  }
  // Re-arms first, or the next round's do_effect and complete would return at their guards.
  reset_did();
  return play();
}

}  // namespace ns_skill_obj
