/*
 * Turns a number of seconds into a text and colour with look_of, which touches no widget, and
 * applies them in set_value.
 */
#include "src/features/dungeon/scene/ui/remain_time.h"

#include "src/framework/core/util_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_scene_dungeon {

remain_time::look remain_time::look_of(float in_value) {
  // Written as a negated comparison so that NaN also ends up with the empty look.
  if (!(in_value > 0.0f)) return {};
  return {ns_time::time_mgr::instance().str_stopwatch(in_value),
          in_value < WARNING_SEC ? engine::color::red() : engine::color::white()};
}

void remain_time::awake() {
  util_mgr::instance().check_null(TAG, txt_value_.get(), "txt_value");
  set_value(0.0f);
}

bool remain_time::set_value(float in_value) {
  engine::ui::text* txt = txt_value_.get();
  if (!txt) return false;
  const look l = look_of(in_value);
  txt->set_text(l.text);
  if (l.color) txt->set_color(*l.color);
  return true;
}

}  // namespace ns_scene_dungeon
