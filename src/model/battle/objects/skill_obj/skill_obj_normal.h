// ns_skill_obj::skill_obj_normal: the timed skill object, a plain object without a scene object
// of its own. A play starts two timers on the game's clock (paused with the game): at the
// presentation row's effect time the effect lands on the targets, at its completion time the
// object completes (landing the effect first if it has not) and the list pools it; the visuals
// are requests to the effect or particle manager, which may drop them. Each play applies the
// effect and completes once; reset re-arms it. Timers of an earlier play never reach a later
// one. Owned by the skill object list (shared, so a timer outliving it finds nothing).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/vec2.h"
#include "src/model/battle/objects/skill_obj/skill_obj_abstract.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_skill_obj {

class skill_obj_normal : public skill_obj_abstract, public std::enable_shared_from_this<skill_obj_normal> {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_normal";

  ~skill_obj_normal() override = default;

  // The timers, then the skill's sound; false without presentation row.
  bool play() override;
  virtual bool do_effect();
  virtual bool complete();
  bool reset() override { return reset_did(); }

  // Timed objects serve their whole target list.
  bool set_target_index(int) override { return false; }
  bool show() override { return true; }
  bool hide() override { return true; }
  engine::game_object* get_game_obj() override { return nullptr; }
  void dispose() override;

  // The effect and completion timers of this play (SKILL_OBJ_DO_EFFECT, SKILL_OBJ_COMPLETE).
  bool set_timer();
  void onDoEffect(std::uint64_t in_play_id);
  void onComplete(std::uint64_t in_play_id);
  // The camera shake of the presentation row.
  bool shake() const;
  // One visual by the row's kind (an effect of its type, attached to the parent when the row asks,
  // or a particle of its type at scale 1); false for any other kind.
  bool play_effect(float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                   float in_delay_sec, engine::vec2 in_scale, engine::game_object* in_parent) const;
  bool play_sound() const;

 protected:
  skill_obj_normal() = default;

 private:
  // Tells this play's timers from those of an earlier one.
  std::uint64_t play_id_ = 0;
};

}  // namespace ns_skill_obj
