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
#include "src/battle/objects/skill_obj/skill_obj_interface.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_skill_obj {

class skill_obj_normal : public skill_obj_interface, public std::enable_shared_from_this<skill_obj_normal> {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_normal";

  ~skill_obj_normal() override = default;

  // False when any of the first three is missing; the target index is not kept.
  bool init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
            std::shared_ptr<const skill_obj_info> in_info, int in_target_index) override;
  // The timers, then the skill's sound; false without presentation row.
  bool play() override;
  virtual bool do_effect();
  virtual bool complete();
  bool reset() override { return reset_did(); }
  bool reset_did() {
    did_complete_ = false;
    did_do_effect_ = false;
    return true;
  }

  bool set_skill_obj_data(std::shared_ptr<skill_obj_data> in_data) override {
    skill_obj_data_ = std::move(in_data);
    return true;
  }
  // Timed objects serve their whole target list.
  bool set_target_index(int) override { return false; }
  bool show() override { return true; }
  bool hide() override { return true; }
  bool is_same_index(int in_index) const override { return in_index == static_cast<int>(skill_index()); }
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

  ns_skill::skill_enum::index skill_index() const {
    return skill_data_ ? skill_data_->index() : ns_skill::skill_enum::index::NONE;
  }
  const std::shared_ptr<ns_skill::skill_data>& skill_data() const { return skill_data_; }
  const std::shared_ptr<skill_obj_data>& get_skill_obj_data() const { return skill_obj_data_; }
  const std::shared_ptr<const skill_obj_info>& get_skill_obj_info() const { return skill_obj_info_; }
  bool did_complete() const { return did_complete_; }
  bool did_do_effect() const { return did_do_effect_; }

 protected:
  skill_obj_normal() = default;

  std::shared_ptr<ns_skill::skill_data> skill_data_;
  std::shared_ptr<skill_obj_data> skill_obj_data_;
  std::shared_ptr<const skill_obj_info> skill_obj_info_;
  bool did_complete_ = false;
  bool did_do_effect_ = false;

 private:
  // Tells this play's timers from those of an earlier one.
  std::uint64_t play_id_ = 0;
};

}  // namespace ns_skill_obj
