/*
 * Plays one enlarged visual at the centre of the targets' area, with a sound and, if enabled, a
 * flash.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_kenji.h"

#include "engine/core/color.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_skill_obj {

bool skill_obj_kenji::play() {
  set_timer();
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  const std::optional<ns_rect::rect> area = get_target_rect();
  if (!area) return false;
  play_effect((area->left() + area->right()) * 0.5f, (area->top() + area->bottom()) * 0.5f, 0.0f, 0.0f, DELAY_SEC,
              engine::vec2{SCALE, SCALE}, nullptr);
  play_sound();
  // Only the flash depends on this setting; the visual and sound have already been started, and
  // the result is true either way.
  if (battle_mgr::instance().is_effect_enable()) {
    game_event_mgr::instance().dispatch_blink(engine::color{0.0f, 0.0f, 1.0f, 1.0f}, BLINK_SEC, 0.0f, 1.0f);
  }
  return true;
}

}  // namespace ns_skill_obj
