// ns_bullet::bullet_img: an image projectile. It starts at the attacker (or the record's start
// point), aims at a point near the centre of the target's hit box, turns toward the target and
// flies there at the base speed plus its row's offset, straight or along an arc (turning along
// the path unless it is round), after the record's delay. On arrival it hits once, shows the hit
// particle and completes. Its move object is made at init and kept across reuses.
#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/core/vec3.h"
#include "src/model/battle/objects/bullet/ui/bullet_abstract.h"
#include "src/model/battle/objects/bullet/ui/bullet_move_abstract.h"

namespace ns_bullet {

class bullet_img : public bullet_abstract {
 public:
  static constexpr const char* TAG = "bullet.bullet_img";
  static constexpr float DEST_JITTER = 0.5f;
  static constexpr float RAD_TO_DEG = 57.29578f;

  // False for no record or no row; otherwise the move object is made (curve for a CURVE row),
  // then placed and started.
  bool init(const record_ptr& in_data) override;
  // Reuse: false without a row; placed and started again with the move object of init.
  bool set_data(const record_ptr& in_data) override;
  bool reset() override;
  void dispose() override;

  // Places, aims, scales and starts from the row.
  bool set_info(const bullet_data& in_row);
  // A curved bullet that is not round turns along its path.
  static bool check_rotation(const bullet_data& in_row);
  // Refused without a record or when under way; waits the record's delay first when it has one.
  bool start_bullet();
  // The delay-0 branch of start: false without a move object.
  bool start_move();
  // Every frame of a curved move: turns along the path.
  void onUpdated();
  // End of the move: the hit once, the hit particle at the destination, completion.
  void onArrived();
  bool show_effect();

  engine::vec3 position() const { return transform().position(); }
  engine::vec3 dest() const { return dest_; }
  const bullet_move_abstract* bullet_move() const { return bullet_move_.get(); }
  bool need_rotation() const { return need_rotation_; }

 private:
  engine::routine start_after_delay(float in_delay);
  // Turns from a point toward another: 90 + the angle of the line, in degrees about z.
  void look_at(engine::vec3 in_from, engine::vec3 in_to);

  engine::vec3 dest_{};
  std::unique_ptr<bullet_move_abstract> bullet_move_;
  engine::vec3 prev_pos_{};
  bool need_rotation_ = false;
};

}  // namespace ns_bullet
