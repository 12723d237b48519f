// ns_bullet::bullet_particle: a particle projectile. It is placed at the attacker (or the
// record's start point), aims near the centre of the target's hit box and works out its travel
// time at the base speed plus its row's offset. After the record's delay it starts: it travels
// its time, hits once, and completes one second later (its particles fade meanwhile).
#pragma once

#include "engine/core/routine.h"
#include "engine/core/vec3.h"
#include "src/model/battle/objects/bullet/ui/bullet_abstract.h"

namespace ns_bullet {

class bullet_particle : public bullet_abstract {
 public:
  static constexpr const char* TAG = "bullet.bullet_particle";
  static constexpr float DEST_JITTER = 0.05f;
  static constexpr float SCALE = 0.4f;
  static constexpr float COMPLETE_DELAY_SEC = 1.0f;

  // False for no record or no row; otherwise placed and started.
  bool init(const record_ptr& in_data) override;
  // Reuse: the same without setting the kind.
  bool set_data(const record_ptr& in_data) override;

  bool set_info(const bullet_data& in_row);
  // The travel time from the current position to the destination at that speed.
  bool set_move_info(float in_vel);
  // Refused without a record or when under way; after the record's delay (when it has one) the
  // projectile is under way and arrives after its travel time.
  bool start_bullet();
  bool start_internal();
  void onArrived();
  float get_scale() const { return SCALE; }

  engine::vec3 dest() const { return dest_; }
  float time() const { return time_; }
  float vel() const { return vel_; }

 private:
  engine::routine start_after_delay(float in_delay);
  engine::routine arrive_after_delay();

  engine::vec3 dest_{};
  float time_ = 0.5f;
  float vel_ = 0.0f;
};

}  // namespace ns_bullet
