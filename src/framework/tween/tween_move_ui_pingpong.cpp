/*
 * Chains three value tweens into a loop: the completion of each leg starts the next, and the third
 * goes back to start_tween, which picks a new time_. All legs are laid out from default_pos_, read
 * in awake, so awake has to come before the first start. The rectangle is written through
 * onUpdate.
 */
#include "src/framework/tween/tween_move_ui_pingpong.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/framework/core/util_mgr.h"

namespace ns_tween {

engine::ui::rect_transform* tween_move_ui_pingpong::rect_transform() const {
  return game_obj().get_component<engine::ui::rect_transform>();
}

engine::vec2 tween_move_ui_pingpong::anchord_pos() const {
  auto* rt = rect_transform();
  return rt ? rt->anchored_position() : engine::vec2{};
}

void tween_move_ui_pingpong::set_anchord_pos(engine::vec2 in_pos) {
  if (auto* rt = rect_transform()) rt->set_anchored_position(in_pos);
}

// Read once, so the bob does not drift: a restart in mid-swing still ends its round here.
void tween_move_ui_pingpong::awake() { default_pos_ = anchord_pos(); }

bool tween_move_ui_pingpong::start_tween() {
  time_ = time_min_ == time_max_ ? time_min_ : util_mgr::instance().random_value(time_min_, time_max_);
  // Ends a leg still running, which would otherwise write the position along with the new one.
  stop_tween();
  return do_step1();
}

bool tween_move_ui_pingpong::start_tween_internal(engine::vec2 in_pos_to, float in_time,
                                                  std::function<void()> in_callback) {
  engine::tween_options o;
  o.time = in_time;
  o.on_complete = std::move(in_callback);
  engine::ref<tween_move_ui_pingpong> self(this);
  // Starts from the current position, so a restart causes no jump.
  engine::tweener::instance().value(game_obj(), anchord_pos(), in_pos_to, o, [self](engine::vec2 p) {
    if (self) self->onUpdate(p);
  });
  return true;
}

void tween_move_ui_pingpong::onUpdate(engine::vec2 in_pos) { set_anchord_pos(in_pos); }

namespace {
// Wraps a step method with a ref, so a completion that outlives the component calls nothing.
template <class F>
std::function<void()> bound(tween_move_ui_pingpong* in_self, F in_step) {
  engine::ref<tween_move_ui_pingpong> self(in_self);
  return [self, in_step]() {
    if (self) (self.get()->*in_step)();
  };
}
}  // namespace

// The legs take a quarter, a half and a quarter of time_. From rest at x 100 with a move of 10 and
// time_ 2, x goes to 90 in 0.5, to 110 in 1 and to 100 in 0.5, which keeps the speed even.
bool tween_move_ui_pingpong::do_step1() {
  return start_tween_internal(default_pos_ - move_pos_, 0.25f * time_,
                              bound(this, &tween_move_ui_pingpong::onStep1Complete));
}

void tween_move_ui_pingpong::onStep1Complete() {
  start_tween_internal(default_pos_ + move_pos_, 0.5f * time_, bound(this, &tween_move_ui_pingpong::onStep2Complete));
}

void tween_move_ui_pingpong::onStep2Complete() {
  start_tween_internal(default_pos_, 0.25f * time_, bound(this, &tween_move_ui_pingpong::onStep3Complete));
}

bool tween_move_ui_pingpong::stop_tween() {
  engine::tweener::instance().stop(game_obj(), engine::tween_kind::value);
  return true;
}

}  // namespace ns_tween
