// ns_reward::reward_obj_normal: the drop that draws the reward's own battle-field picture in its
// sprite renderer. A reward without such a picture is refused and nothing is shown.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "src/model/player/ui/reward_obj/reward_obj.h"

namespace ns_reward {

class reward_obj_normal : public reward_obj {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj_normal";

  // False without a renderer or a picture; otherwise the base's showing.
  bool set_info(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end) override;

  // Template reference.
  void set_sprite_renderer(engine::sprite_renderer* in_renderer) { sprite_renderer_ = in_renderer; }
  engine::sprite_renderer* sprite_renderer() const { return sprite_renderer_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::sprite_renderer> sprite_renderer_;
};

}  // namespace ns_reward
