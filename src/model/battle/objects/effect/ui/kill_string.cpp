/*
 * Runs a kill counter as a chain of tweens in which each completion starts the next step: scale
 * up, scale back, hold, then drift. With the drift, control passes to update, which fades the text
 * frame by frame and ends the run itself. The playing flag keeps a second chain from starting, and
 * reset clears it so that a reused counter can run again.
 */
#include "src/model/battle/objects/effect/ui/kill_string.h"

#include <algorithm>
#include <functional>

#include "engine/tween/tweener.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_effect {

namespace {

// An empty follow-up, as the drift passes, means that nothing is chained to the tween's end.
engine::tween_options timed(float in_time, std::function<void()> in_then) {
  engine::tween_options o;
  o.time = in_time;
  o.on_complete = std::move(in_then);
  return o;
}

}  // namespace

template <void (kill_string::*Next)()>
std::function<void()> kill_string::then() {
  // The lambda holds a ref instead of the raw pointer and resolves it when the tween ends, so a
  // counter destroyed in the meantime is skipped.
  engine::ref<kill_string> self(this);
  return [self] {
    if (kill_string* k = self.get()) (k->*Next)();
  };
}

void kill_string::awake() { util_mgr::instance().check_null(TAG, txt_.get(), "txt"); }

bool kill_string::show(engine::vec2 in_pos, int in_count) {
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  // Must precede start_tween: it clears the flag that would make the start refuse, and computes
  // the font scale from which the peak is built.
  reset(in_pos, in_count);
  start_tween();
  return true;
}

bool kill_string::reset(engine::vec2 in_pos, int in_count) {
  engine::ui::text* text = txt_.get();
  if (!text) return false;
  // Tweens left from an earlier run would go on moving and scaling the transform rewritten below.
  kill_tween();
  alpha_ani_time_ = 0.0f;
  is_playing_ = false;
  is_playing_alpha_ani_ = false;
  transform().set_local_position({in_pos.x, in_pos.y, 0.0f});
  transform().set_local_scale({0.0f, 0.0f, 0.0f});
  // Needed on each reuse, because the previous fade left the text's colour nearly transparent.
  text->set_color(get_color(in_count));
  text->set_text(std::to_string(in_count) + "KILL");
  calc_font_scale(in_count);
  return true;
}

engine::color kill_string::get_color(int in_count) {
  const engine::color red{1.0f, 0.0f, 0.0f, 1.0f};
  if (in_count > 9) return util_mgr::instance().convert_color_using_string(COLOR_MANY, red);
  return red;
}

bool kill_string::calc_font_scale(int in_count) {
  // A count of 4 gives 0.8 + 0.2 = 1.0; from 24 kills on the result stays at 2.0.
  font_scale_ = util_mgr::instance().find_value(0.8f + 0.05f * static_cast<float>(in_count), 0.8f, 2.0f);
  return true;
}

bool kill_string::start_tween() {
  if (is_playing_) return false;
  is_playing_ = true;
  const float peak = font_scale_ + PEAK_ADD;
  engine::tweener::instance().scale_to(game_obj(), {peak, peak, peak},
                                       timed(START_DURATION, then<&kill_string::onComplete1>()));
  return true;
}

void kill_string::onComplete1() {
  engine::tweener::instance().scale_to(game_obj(), {font_scale_, font_scale_, font_scale_},
                                       timed(MID_DURATION, then<&kill_string::onComplete2>()));
}

void kill_string::onComplete2() {
  // A move to where it stands: the hold.
  engine::tweener::instance().move_to(game_obj(), transform().local_position(),
                                      timed(HOLD_DURATION, then<&kill_string::onComplete3>()), engine::axis_all, true);
}

void kill_string::onComplete3() {
  engine::ui::text* text = txt_.get();
  if (!text) return;
  alpha_ani_time_ = 0.0f;
  is_playing_alpha_ani_ = true;
  // Keeps the current red, green and blue and zeroes only alpha, so the fade changes opacity and
  // not hue.
  hide_color_ = text->get_color();
  hide_color_.a = 0.0f;
  ani_move_for_hide();
}

bool kill_string::ani_move_for_hide() {
  engine::vec3 to = transform().local_position();
  to.y += HIDE_MOVE_Y;
  // Lasts as long as the fade's time limit and carries no completion, since update decides when
  // the run is over.
  engine::tweener::instance().move_to(game_obj(), to, timed(ALPHA_ANI_DURATION, {}), engine::axis_all, true);
  return true;
}

void kill_string::update() {
  engine::ui::text* text = txt_.get();
  // Leaving before the clock advances means that a pause does not use up fade time.
  if (!is_playing_alpha_ani_ || !text || game_info_mgr::instance().is_pause()) return;
  const float dt = game_mgr::instance().time_elapsed();
  alpha_ani_time_ += dt;
  // Share of the remaining distance covered this frame. With dt 0.1 it is 0.2, so alpha goes 1,
  // 0.8, 0.64; the clamp keeps a frame longer than 0.5 s from overshooting the target.
  const float f = std::clamp(2.0f * dt, 0.0f, 1.0f);
  engine::color c = text->get_color();
  c.r += (hide_color_.r - c.r) * f;
  c.g += (hide_color_.g - c.g) * f;
  c.b += (hide_color_.b - c.b) * f;
  c.a += (hide_color_.a - c.a) * f;
  text->set_color(c);
  // The approach slows as it nears zero, so time is a second limit. In steps of 1/60 s alpha is
  // still about 0.017 after 2 s and the clock ends the run; in steps of 0.25 s alpha drops below
  // 0.01 first, at 1.75 s.
  if (c.a < 0.01f || alpha_ani_time_ > ALPHA_ANI_DURATION) onCompleteAll();
}

void kill_string::onCompleteAll() {
  // Tweens and flags are cleared before the event is raised, so listeners already see an idle
  // counter.
  kill_tween();
  alpha_ani_time_ = 0.0f;
  is_playing_ = false;
  is_playing_alpha_ani_ = false;
  dispatch_complete();
  hide();
}

bool kill_string::stop() {
  kill_tween();
  alpha_ani_time_ = 0.0f;
  is_playing_ = false;
  is_playing_alpha_ani_ = false;
  return true;
}

bool kill_string::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

bool kill_string::kill_tween() {
  engine::tweener::instance().stop(game_obj());
  return true;
}

void kill_string::dispose() {
  kill_tween();
  event_complete.clear();
}

}  // namespace ns_effect
