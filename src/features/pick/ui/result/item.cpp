/*
 * Runs one reused cell of the result grid, from binding an entry to its final look. refresh sets
 * the picture and frame, then either shows the end state or starts do_ani, which flickers, waits
 * and flips the contents in. The flag that decides between the two lives in the entry, not in the
 * cell, so it survives the cell being given to another entry. The routine handle and the two
 * tweens belong to the cell, so they are stopped before a new entry uses them.
 */
#include "src/features/pick/ui/result/item.h"

#include "src/framework/core/util_mgr.h"
#include "src/services/game/scene_enum.h"
#include "src/services/app/sound/sound_mgr.h"

namespace ns_pick::result {

namespace {

using reward_type = ns_reward::reward_enum::type;
using effect_type = ns_sound::sound_enum::effect_type;

void set_shown(engine::component* in_c, bool in_value) {
  if (in_c) in_c->game_obj().set_active(in_value);
}

void play(effect_type in_type) {
  if (ns_sound::sound_mgr* s = ns_sound::sound_mgr::instance()) s->play_effect(in_type, 1.0f, false);
}

}  // namespace

void item::set_widgets(const widgets& in_widgets) {
  pic_soldier_ = in_widgets.pic_soldier;
  pic_equipment_ = in_widgets.pic_equipment;
  pic_trophy_ = in_widgets.pic_trophy;
  transform_contents_ = in_widgets.transform_contents;
  tween_scale_ = in_widgets.tween_scale;
  tween_scale_pingpong_ = in_widgets.tween_scale_pingpong;
  pick_effect_ = in_widgets.pick_effect_normal;
  pick_effect_red_ = in_widgets.pick_effect_red;
  img_frame_ = in_widgets.img_frame;
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  // The results of these checks are not used, so init succeeds even with a widget absent; the code
  // below therefore tests each reference before using it.
  u.check_null(TAG, pic_soldier_.get(), "pic_soldier");
  u.check_null(TAG, pic_equipment_.get(), "pic_equipment");
  u.check_null(TAG, pic_trophy_.get(), "pic_trophy");
  u.check_null(TAG, transform_contents_.get(), "transform_contents");
  u.check_null(TAG, tween_scale_.get(), "tween_scale");
  u.check_null(TAG, tween_scale_pingpong_.get(), "tween_scale_pingpong");
  u.check_null(TAG, pick_effect_.get(), "pick_effect");
  u.check_null(TAG, pick_effect_red_.get(), "pick_effect_red");
  u.check_null(TAG, img_frame_.get(), "img_frame");
  return true;
}

bool item::refresh() {
  const std::shared_ptr<item_data> d = data();
  if (!d || !d->reward_data()) return false;
  set_pic(*d->reward_data());
  // A reveal still running for the former entry would go on changing this cell, so it ends before
  // the tweens are reset.
  stop_routine(ani_);
  reset_tween();
  set_shown(img_frame_.get(), d->unique_lv() == 1 || d->unique_lv() == 2);
  if (d->did_ani()) {
    show_effect(d->unique_lv());
    return true;
  }
  // Marked before the routine starts, so an entry rebound in the middle of its reveal goes
  // straight to its end state and does not replay.
  d->set_did_ani(true);
  ani_ = start_routine(do_ani(d));
  return true;
}

bool item::set_pic(const ns_reward::reward_data& in_reward) {
  using team = ns_team::team_enum::team_type;
  using scene = ns_scene::scene_enum::index;
  // All three go off first, because the cell may still show a picture of another type from its
  // last entry.
  set_shown(pic_soldier_.get(), false);
  set_shown(pic_equipment_.get(), false);
  set_shown(pic_trophy_.get(), false);
  switch (in_reward.type()) {
    case reward_type::SOLDIER:
      if (!pic_soldier_) return false;
      set_shown(pic_soldier_.get(), true);
      return pic_soldier_->set_info(static_cast<ns_pic::pic_soldier::soldier_index>(in_reward.index()), team::MY_TEAM,
                                    scene::NONE, -1);
    case reward_type::EQUIPMENT:
      if (!pic_equipment_) return false;
      set_shown(pic_equipment_.get(), true);
      return pic_equipment_->set_info(in_reward.index(), team::MY_TEAM, scene::NONE, -1);
    case reward_type::TROPHY:
      if (!pic_trophy_) return false;
      set_shown(pic_trophy_.get(), true);
      return pic_trophy_->set_info(in_reward.index(), team::MY_TEAM);
    default:
      return false;
  }
}

void item::reset_tween() {
  if (tween_scale_) tween_scale_->stop_tween();
  if (tween_scale_pingpong_) tween_scale_pingpong_->stop_tween();
  if (transform_contents_) transform_contents_->transform().set_local_scale({1.0f, 1.0f, 1.0f});
}

void item::show_effect(int in_unique_lv) {
  if (pick_effect_) pick_effect_->hide();
  if (pick_effect_red_) pick_effect_red_->hide();
  if (in_unique_lv == 2 && pick_effect_red_) pick_effect_red_->show();
  if (in_unique_lv == 1 && pick_effect_) pick_effect_->show();
}

engine::routine item::do_ani(std::shared_ptr<item_data> in_data) {
  // A delay of zero, as given to skipped results, leaves out both sounds and the flip.
  if (in_data->delay() <= 0.0f) {
    reset_tween();
    show_effect(in_data->unique_lv());
    co_return;
  }
  float wait = 0.0f;
  // With ANI_TIME at 0.1, a delay of 0.5 gives 0.4 of flicker and then the 0.1 flip, ending
  // together with the delay; a delay equal to ANI_TIME gives no wait at all.
  if (in_data->delay() > ANI_TIME) {
    wait = in_data->delay() - ANI_TIME;
    if (tween_scale_pingpong_) {
      tween_scale_pingpong_->start_tween({0.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 1.0f}, 0.05f, engine::loop_type::ping_pong,
                                         engine::ease_type::linear, 0.0f);
    }
    play(effect_type::PICK);
  }
  play(effect_type::PICK_ITEM);
  if (wait > 0.0f) co_await engine::wait_seconds_unscaled{wait};
  // The flicker loops without end, so it has to be stopped before the flip begins.
  if (tween_scale_pingpong_) tween_scale_pingpong_->stop_tween();
  if (tween_scale_) {
    tween_scale_->start_tween({0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, ANI_TIME, engine::loop_type::none,
                              engine::ease_type::linear, 0.0f);
  }
  show_effect(in_data->unique_lv());
}

}  // namespace ns_pick::result
