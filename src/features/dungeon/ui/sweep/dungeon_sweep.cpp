/*
 * Shows what a dungeon sweep paid and offers to sweep again, once or ten times. The dungeon is
 * fixed when the popup is built and decides the reward picture, the reward text, the key that pays
 * and the manager call behind the buttons. Opening it with sweep_params fills in the reward and
 * both buttons; afterwards each goods change redraws the buttons alone. A tap hands the count to
 * the dungeon manager and leaves the display as it is.
 */
#include "src/features/dungeon/ui/sweep/dungeon_sweep.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/dungeon/ui/dungeon_reward_text.h"

namespace ns_dungeon::sweep {

using dungeon = dungeon_enum::index;

// One of badge and img_reward is null, depending on the dungeon: build makes the picture for the
// gate and the badge for the others.
void dungeon_sweep::set_widgets(dungeon_enum::index in_dungeon, const widgets& in_widgets) {
  dungeon_index_ = in_dungeon;
  txt_reward_ = in_widgets.txt_reward;
  badge_ = in_widgets.badge;
  img_reward_ = in_widgets.img_reward;
  btn_sweep_1_ = in_widgets.btn_sweep_1;
  btn_sweep_10_ = in_widgets.btn_sweep_10;
}

bool dungeon_sweep::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<sweep_params>(in_obj_list);
  if (!p) return false;
  // Has to branch on the same condition as build, so that the widget filled is the one that was
  // made.
  if (dungeon_index_ == dungeon::GATE) {
    set_img_reward();
  } else {
    set_badge();
  }
  set_reward(p->reward);
  refresh_sweep_btn();
  return true;
}

// For the gate the comparison fails first, so show_badge is not reached with the badge that popup
// lacks.
bool dungeon_sweep::set_badge() { return dungeon_index_ != dungeon::GATE && ui::show_badge(badge_.get()); }

bool dungeon_sweep::set_reward(const number& in_amount) {
  return util_mgr::instance().set_text(txt_reward_.get(), ui::str_reward(dungeon_index_, in_amount), "");
}

bool dungeon_sweep::set_img_reward() { return ui::show_gate_reward_pic(img_reward_.get()); }

// Puts the count into placeholder 0: were the text "Sweep x{0}", a count of 10 would give "Sweep
// x10".
std::string dungeon_sweep::str_sweep_btn_title(int in_count) {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("SWEEP_COUNT"), 0,
                                    util_mgr::instance().str_num(in_count));
}

// The count serves twice, as the number in the title and as the amount of the dungeon's key on the
// button, so the ten-sweep button asks for 10 keys. A missing button or a count below 1 is refused
// before anything is written.
bool dungeon_sweep::set_sweep_btn(btn_buy* in_btn, int in_count) {
  if (!in_btn || in_count < 1) return false;
  in_btn->set_title(str_sweep_btn_title(in_count));
  return in_btn->set_info(dungeon_mgr::instance().get_key_index(dungeon_index_), in_count, false);
}

bool dungeon_sweep::refresh_sweep_btn() {
  // Both results are stored before they are combined; joining the calls with && would leave the
  // second button undrawn whenever the first returned false.
  const bool one = set_sweep_btn(btn_sweep_1_.get(), 1);
  const bool ten = set_sweep_btn(btn_sweep_10_.get(), 10);
  return one && ten;
}

void dungeon_sweep::sweep(int in_count) {
  // Stops a second tap from starting another sweep while the popup is already handling a click.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // A sweep that succeeds opens this popup again with its own reward; a refused one reports itself.
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  // These three are the dungeons swept from here; with another index the tap ends after the click
  // sound.
  switch (dungeon_index_) {
    case dungeon::DWARF: dungeons.sweep_dwarf(in_count); break;
    case dungeon::FLAME: dungeons.sweep_flame(in_count); break;
    case dungeon::GATE: dungeons.sweep_gate(in_count); break;
    default: break;
  }
}

// The goods type is ignored, so a change of any goods redraws both buttons; the reward text keeps
// the amount it was opened with.
void dungeon_sweep::onGoodsRefresh(ns_goods::goods_enum::goods_type) { refresh_sweep_btn(); }

bool dungeon_sweep::add_event() {
  // The handler is added only after the base class agrees, and remove_event follows the same
  // order, which keeps the two calls paired.
  if (!popup::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &dungeon_sweep::onGoodsRefresh);
  return true;
}

bool dungeon_sweep::remove_event() {
  if (!popup::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &dungeon_sweep::onGoodsRefresh);
  return true;
}

namespace {

btn_buy* make_sweep_btn(engine::game_object* in_window, const char* in_name, engine::vec2 in_pos,
                        dungeon_sweep* in_popup, void (dungeon_sweep::*in_handler)()) {
  using kit = popup_template_kit;
  // The button's own caption is left empty because the title goes into "txt_title" above the
  // price, where set_sweep_btn writes it.
  auto* btn = kit::make_button(in_window, in_name, in_pos, in_popup, in_handler, {200.0f, 80.0f}, "");
  engine::game_object* obj = &btn->game_obj();
  auto* cost = obj->add_component<btn_buy>();
  // The first widget is the image already on the button object; the cost icon and cost text are
  // new children in its lower half.
  cost->set_widgets(obj->get_component<engine::ui::image>(),
                    kit::make_image(obj, "img_cost", {-50.0f, -18.0f}, {26.0f, 26.0f}),
                    kit::make_text(obj, "txt_cost", {16.0f, -18.0f}, {120.0f, 30.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(obj, "txt_title", {0.0f, 18.0f}, {190.0f, 30.0f}, kit::CENTRED));
  return cost;
}

}  // namespace

// Used for each sweepable dungeon, with in_dungeon choosing the reward widget.
void dungeon_sweep::build(engine::game_object& in_root, dungeon_enum::index in_dungeon) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {600.0f, 420.0f});
  auto* p = in_root.add_component<dungeon_sweep>();
  widgets w;
  if (in_dungeon == dungeon::GATE) {
    w.img_reward = kit::make_image(window, "img_reward", {0.0f, 90.0f}, {120.0f, 120.0f});
  } else {
    auto* pic = kit::make_box(window, "badge", {0.0f, 90.0f}, {120.0f, 120.0f});
    w.badge = pic->add_component<ns_pic::badge>();
    // The badge component and the image it draws into share one object.
    w.badge->set_img(pic->add_component<engine::ui::image>());
  }
  w.txt_reward = kit::make_text(window, "txt_reward", {0.0f, -20.0f}, {560.0f, 50.0f}, kit::CENTRED);
  w.btn_sweep_1 = make_sweep_btn(window, "btn_sweep_1", {-130.0f, -140.0f}, p, &dungeon_sweep::onSweep1Click);
  w.btn_sweep_10 = make_sweep_btn(window, "btn_sweep_10", {130.0f, -140.0f}, p, &dungeon_sweep::onSweep10Click);
  kit::make_button(window, "btn_close", {270.0f, 180.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  // Comes last, once the struct is filled, because set_widgets copies the pointers out; it also
  // stores the dungeon index that set_info and sweep rely on.
  p->set_widgets(in_dungeon, w);
}

}  // namespace ns_dungeon::sweep
