/*
 * Builds the gacha popups and the result cell in code. Each popup builder makes the window, adds
 * the popup component to the root, creates the children and hands their pointers over in one
 * widgets struct. The component has to exist before the buttons, since they bind it as the owner
 * of their handlers, and set_widgets comes last, when the pointers are filled. The result cell is
 * registered under a template name, and the result grid refers to it by that same name.
 */
#include "src/features/pick/ui/pick_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/pick/ui/ad/pick_ad.h"
#include "src/features/pick/ui/prob/pick_prob.h"
#include "src/features/pick/ui/result/pick_result.h"
#include "src/framework/widget/count_card.h"
#include "src/model/player/ui/player_templates.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace result = ns_pick::result;

// Size shared by the cell's contents, frame and effects; the cell root is built from it with a
// small margin.
constexpr vec2 CELL = {130.0f, 130.0f};
// The item pictures are drawn at 200 x 200; a cell shows them at this scale.
constexpr float PIC_SCALE = 0.55f;

// Every popup here gets its close button from this helper, which binds the handler of the popup
// base class, so the views need no close code of their own.
void make_close(game_object* in_window, ns_popup::popup* in_popup, vec2 in_pos) {
  kit::make_button(in_window, "btn_close", in_pos, in_popup, &ns_popup::popup::onCloseClick, {110.0f, 60.0f}, "X");
}

// Scaling the whole object keeps the inner layout of the picture intact: 200 x 0.55 gives 110,
// which fits the 130 cell with 10 to spare on each side. The position is set to zero so that the
// smaller picture sits on its anchor.
void scale_pic(engine::component* in_pic) {
  in_pic->game_obj().transform().set_local_scale({PIC_SCALE, PIC_SCALE, 1.0f});
  engine::ui::rect_transform::of(in_pic->game_obj()).set_anchored_position({0.0f, 0.0f});
}

// The trophy picture of a cell: image, level, cards, stars, name and ability, 200 x 200.
ns_pic::pic_trophy* make_pic_trophy(game_object* in_parent) {
  auto* obj = kit::make_box(in_parent, "pic_trophy", {0.0f, 0.0f}, {200.0f, 200.0f});
  // Starts hidden, like the effects: a cell holds a soldier, an equipment and a trophy picture and
  // has to switch on the one it needs.
  obj->set_active(false);
  // Alpha 0 makes this image invisible; the picture the player sees is the img_pic child.
  obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
  auto* pic = obj->add_component<ns_pic::pic_trophy>();
  pic->set_btn(obj->add_component<engine::ui::button>());
  pic->set_img_pic(kit::make_image(obj, "img_pic", {0.0f, 10.0f}, {150.0f, 150.0f}));
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {0.0f, 90.0f}, {200.0f, 30.0f}, kit::CENTRED));
  // The card counter is a component on its own box and needs its text child set before the picture
  // receives it.
  auto* card = kit::make_box(obj, "count_card", {50.0f, 70.0f}, {80.0f, 30.0f})->add_component<ns_pic::count_card>();
  card->set_txt(kit::make_text(&card->game_obj(), "txt", {0.0f, 0.0f}, {80.0f, 30.0f}, kit::CENTRED));
  pic->set_count_card(card);
  pic->set_star_list(player_templates::make_star_list(obj));
  pic->set_txt_name(kit::make_text(obj, "txt_name", {0.0f, -90.0f}, {200.0f, 26.0f}, kit::CENTRED));
  pic->set_txt_desc(kit::make_text(obj, "txt_desc", {0.0f, -110.0f}, {200.0f, 20.0f}, kit::CENTRED));
  return pic;
}

// Makes one effect layer of a result cell. The normal and red effects share the same rig and
// differ only in name and tint, so a change to the rig changes both.
result::pick_effect* make_effect(game_object* in_parent, const char* in_name, engine::color in_color) {
  auto* obj = kit::make_box(in_parent, in_name, {0.0f, 0.0f}, CELL);
  auto* graphic = obj->add_component<engine::rig_graphic>(pick_templates::EFFECT_RIG);
  graphic->set_color(in_color);
  // The effect covers the whole cell, so it must not take the clicks meant for the picture.
  graphic->set_raycast_target(false);
  auto* effect = obj->add_component<result::pick_effect>();
  effect->set_skeleton_graphic(graphic);
  // Hidden until the cell plays it.
  obj->set_active(false);
  return effect;
}

void build_result_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Anchors and pivot all sit at the top left corner, so a position given to the cell places its
  // top left corner, measured from that of the parent.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  // 130 + 6 gives 136, which leaves 3 units around the contents on each side.
  rt.set_size_delta({CELL.x + 6.0f, CELL.y + 6.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.08f));
  auto* cell = root.add_component<result::item>();
  result::item::widgets w;
  // The effects are made before the contents box, which makes them earlier children of the root.
  w.pick_effect_normal = make_effect(&root, "pick_effect", engine::color(1.0f, 0.85f, 0.3f, 0.8f));
  w.pick_effect_red = make_effect(&root, "pick_effect_red", engine::color(1.0f, 0.2f, 0.2f, 0.8f));
  auto* contents = kit::make_box(&root, "transform_contents", {0.0f, 0.0f}, CELL);
  w.transform_contents = contents;
  w.tween_scale = contents->add_component<ns_tween::tween_scale>();
  // Two tweens of the same type sit on one object, so a lookup by type could not tell them apart;
  // the cell has to use these two pointers.
  w.tween_scale_pingpong = contents->add_component<ns_tween::tween_scale>();
  w.img_frame = kit::make_image(contents, "img_frame", {0.0f, 0.0f}, CELL);
  w.img_frame->set_color(engine::color(1.0f, 0.8f, 0.2f, 0.5f));
  // The frame is as large as the cell and would otherwise catch the clicks for the picture.
  w.img_frame->set_raycast_target(false);
  w.pic_soldier = player_templates::make_pic_soldier(contents);
  w.pic_equipment = player_templates::make_pic_equipment(contents);
  w.pic_trophy = make_pic_trophy(contents);
  // Scaled only after all three pictures exist; each is built at its full size, and the templates
  // from player_templates are used unchanged.
  scale_pic(w.pic_soldier);
  scale_pic(w.pic_equipment);
  scale_pic(w.pic_trophy);
  cell->set_widgets(w);
}

// A price button: its title above, the cost picture and amount below.
btn_buy* make_price(game_object* in_parent, const char* in_name, vec2 in_pos, result::pick_result* in_owner,
                    void (result::pick_result::*in_handler)()) {
  auto* btn = kit::make_button(in_parent, in_name, in_pos, in_owner, in_handler, {200.0f, 80.0f});
  // The price component sits on the button's own object and takes the button's image as its first
  // widget, so it relies on make_button having put an image there.
  auto* cost = btn->game_obj().add_component<btn_buy>();
  cost->set_widgets(btn->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&btn->game_obj(), "img_cost", {-70.0f, -16.0f}, {26.0f, 26.0f}),
                    kit::make_text(&btn->game_obj(), "txt_cost", {30.0f, -16.0f}, {120.0f, 30.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(&btn->game_obj(), "txt_title", {0.0f, 16.0f}, {190.0f, 30.0f}, kit::CENTRED));
  return cost;
}

}  // namespace

// Only the cell needs a template name; the popups are registered by index. This has to run before
// a result grid creates its cells.
void pick_templates::register_all() { engine::templates::add(PICK_RESULT_ITEM, build_result_item); }

void pick_templates::build_result(game_object& root) {
  auto* window = kit::make_popup_window(root, {1000.0f, 700.0f});
  auto* p = root.add_component<result::pick_result>();
  result::pick_result::widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {-150.0f, 310.0f}, {600.0f, 50.0f});
  w.grid = kit::make_list<result::list>(window, PICK_RESULT_ITEM, {0.0f, 20.0f}, {960.0f, 480.0f});
  w.txt_brief = kit::make_text(window, "txt_brief", {0.0f, -240.0f}, {940.0f, 40.0f});
  // The four price buttons are 200 wide and stand 220 apart, which leaves a gap of 20. Each passes
  // its own handler, so the draw size is fixed by the method bound here.
  w.btn_pick_1 = make_price(window, "btn_pick_1", {-330.0f, -305.0f}, p, &result::pick_result::onPick1Click);
  w.btn_pick_10 = make_price(window, "btn_pick_10", {-110.0f, -305.0f}, p, &result::pick_result::onPick10Click);
  w.btn_pick_50 = make_price(window, "btn_pick_50", {110.0f, -305.0f}, p, &result::pick_result::onPick50Click);
  w.btn_pick_100 = make_price(window, "btn_pick_100", {330.0f, -305.0f}, p, &result::pick_result::onPick100Click);
  // At 300 wide in the middle of the same row, this button overlaps the places of btn_pick_10 and
  // btn_pick_50, so the free and the paid buttons have to be shown in turn.
  auto* free = kit::make_button(window, "btn_pick_free", {0.0f, -305.0f}, p, &result::pick_result::onPickFreeClick,
                                {300.0f, 80.0f});
  w.btn_pick_free = free->game_obj().add_component<btn_common>();
  // The label is found by the child name "Text", which must match the name make_button gives it;
  // the result is used directly.
  w.btn_pick_free->set_txt(free->game_obj().transform().find("Text")->game_obj().get_component<engine::ui::text>());
  w.btn_skip = kit::make_button(window, "btn_skip", {280.0f, 310.0f}, p, &result::pick_result::onSkipClick,
                                {140.0f, 56.0f}, lang_mgr::instance().get_text("SKIP"));
  make_close(window, p, {430.0f, 310.0f});
  p->set_widgets(w);
}

void pick_templates::build_prob(game_object& root) {
  auto* window = kit::make_popup_window(root, {640.0f, 640.0f});
  auto* p = root.add_component<ns_pick::prob::pick_prob>();
  ns_pick::prob::pick_prob::widgets w;
  // The order of the names must match the assignments from imgs below, as the index is all that
  // links them.
  const char* chests[] = {"img_chest_melisa", "img_chest_mogle", "img_chest_slime", "img_chest_miguel"};
  engine::ui::image* imgs[4] = {};
  for (int i = 0; i < 4; ++i) {
    // All four chests share one place and size; pick_prob::set_info shows the one that fits the
    // kind.
    imgs[i] = kit::make_image(window, chests[i], {0.0f, 220.0f}, {120.0f, 120.0f});
  }
  w.img_chest_melisa = imgs[0];
  w.img_chest_mogle = imgs[1];
  w.img_chest_slime = imgs[2];
  w.img_chest_miguel = imgs[3];
  w.txt_name = kit::make_text(window, "txt_name", {0.0f, 140.0f}, {520.0f, 44.0f}, kit::CENTRED);
  w.txt_name_sub = kit::make_text(window, "txt_name_sub", {0.0f, 100.0f}, {560.0f, 36.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, -10.0f}, {560.0f, 180.0f});
  w.txt_help = kit::make_text(window, "txt_help", {0.0f, -150.0f}, {600.0f, 70.0f});
  w.txt_help2 = kit::make_text(window, "txt_help2", {0.0f, -240.0f}, {600.0f, 70.0f});
  // The arrows stand at -270 and 270 on the height of txt_name, on either side of the name and
  // level they change.
  w.btn_arrow_left = kit::make_button(window, "btn_arrow_left", {-270.0f, 140.0f}, p,
                                      &ns_pick::prob::pick_prob::onArrowLeftClick, {60.0f, 60.0f}, "<");
  w.btn_arrow_right = kit::make_button(window, "btn_arrow_right", {270.0f, 140.0f}, p,
                                       &ns_pick::prob::pick_prob::onArrowRightClick, {60.0f, 60.0f}, ">");
  make_close(window, p, {280.0f, 290.0f});
  p->set_widgets(w);
}

void pick_templates::build_ad(game_object& root) {
  auto* window = kit::make_popup_window(root, {560.0f, 480.0f});
  auto* p = root.add_component<ns_pick::ad::pick_ad>();
  ns_pick::ad::pick_ad::widgets w;
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, 80.0f}, {500.0f, 200.0f});
  w.txt_cooltime = kit::make_text(window, "txt_cooltime", {0.0f, -60.0f}, {500.0f, 40.0f}, kit::CENTRED);
  w.txt_reset_time = kit::make_text(window, "txt_reset_time", {0.0f, -110.0f}, {500.0f, 40.0f}, kit::CENTRED);
  // The label is looked up when the popup is built, unlike the other texts, which pick_ad writes
  // itself.
  w.btn_ad = kit::make_button(window, "btn_ad", {0.0f, -180.0f}, p, &ns_pick::ad::pick_ad::onAdClick, {240.0f, 70.0f},
                              lang_mgr::instance().get_text("AD_WATCH"));
  make_close(window, p, {240.0f, 200.0f});
  p->set_widgets(w);
}
