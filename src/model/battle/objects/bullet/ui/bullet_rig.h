// ns_bullet::bullet_rig: a skeletal projectile placed on the target (near the centre of its hit
// box) that plays "attack" once, after the record's delay. The animation's "attack" event applies
// the hit; the animation's end applies it when the event did not and completes the projectile.
// Its model wrapper is made once on its own object and kept across reuses.
#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/model/battle/objects/bullet/ui/bullet_abstract.h"

namespace ns_bullet {

class bullet_rig : public bullet_abstract {
 public:
  static constexpr const char* TAG = "bullet.bullet_rig";
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* EVENT_ATTACK = "attack";
  static constexpr float POS_JITTER = 0.2f;

  ~bullet_rig() override;

  // False for no record or no row; otherwise the model is bound (once), placed, started and
  // subscribed.
  bool init(const record_ptr& in_data) override;
  // Reuse: false without a row; placed and started again.
  bool set_data(const record_ptr& in_data) override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  bool init_model();
  bool reset_setting();
  // On the target; false without a record or target unit.
  bool place();
  bool set_info(const bullet_data& in_row);
  // A bullet keeps its template's scale: true.
  bool set_scale() { return true; }
  // Refused without a record or when under way; waits the record's delay first when it has one.
  bool start_bullet();
  // The delay-0 branch of start: false without a model.
  bool start_move();
  void onEvent(const std::string& in_event_name, int in_value);
  void onComplete(const std::string& in_ani_name);
  void onArrived();

  ns_model::model_rig* model() const { return model_.get(); }

 private:
  engine::routine wait_for_start(float in_delay);

  std::unique_ptr<ns_model::model_rig> model_;
};

}  // namespace ns_bullet
