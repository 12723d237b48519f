// ns_skill_obj::skill_obj_mono: the base of the animated skill objects, scene components made
// from "prefab/skill/{0}". It counts the game time of its play (standing still while the game
// is paused) and, once the presentation row's effect time has passed, applies the effect; at
// its completion time it applies the effect if it has not and completes, so the list pools it.
// The per-frame step stops once the effect is applied: a later completion comes from the
// animation's end. Hidden objects wait in the list's pool; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill_obj/skill_obj_abstract.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_skill_obj {

class skill_obj_mono : public ns_custom::callback::ComponentCustomCallback, public skill_obj_abstract {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mono";

  // False when any of the first three is missing; else stores them and the target index.
  bool init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
            std::shared_ptr<const skill_obj_info> in_info, int in_target_index) override;
  bool play() override = 0;
  // False when applied already or completed; else the manager's effect on all targets.
  virtual bool do_effect();
  // Both flags cleared, placed again, the clock back to 0.
  bool reset() override;
  bool reset_did_do_effect() {
    did_do_effect_ = false;
    return true;
  }
  bool set_target_index(int) override { return false; }
  virtual bool refresh_pos() { return false; }
  bool show() override;
  bool hide() override;
  engine::game_object* get_game_obj() override { return &game_obj(); }
  // The presentation row's camera shake; false without one.
  bool shake() const;
  // The effect when it is due; true when it was applied now.
  bool check_do_effect();
  // At the completion time: the effect if still due, then completion once.
  bool check_complete();
  // Completion once; false when completed already or nobody listens.
  bool complete();
  void dispose() override;

  float play_time() const { return play_time_; }

 protected:
  skill_obj_mono() = default;

  void update() override;
  // Marks completion and tells the manager (when anyone listens).
  bool mark_complete();

  float play_time_ = 0.0f;
};

}  // namespace ns_skill_obj
