/*
 * Registers the tutorial screen's template under SCREEN and builds its object tree. build_screen
 * stretches the root, adds the tutorial_ui, creates the parts below it and hands them over in one
 * widgets struct at the end. Clicks leave the tree by two routes: the mask's rectangles call
 * tutorial_mask::onClick, and the skip button calls tutorial_ui::onSkipClick.
 */
#include "src/features/tutorial/ui/tutorial_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/features/tutorial/ui/btn_next.h"
#include "src/features/tutorial/ui/talk.h"
#include "src/features/tutorial/ui/tutorial_mask.h"
#include "src/features/tutorial/ui/tutorial_mask_item.h"
#include "src/features/tutorial/ui/tutorial_ui.h"
#include "src/framework/tween/tween_alpha_ui_image.h"
#include "src/framework/tween/tween_move.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// With the anchors on opposite corners of the parent, the size delta is the difference from the
// parent's size, so zero makes the object exactly as large as the parent. The mask relies on this
// when it measures its own rectangle as the canvas.
void stretch(game_object& in_obj) {
  auto& rt = engine::ui::rect_transform::of(in_obj);
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  rt.set_anchored_position({0.0f, 0.0f});
}

// A dimming rectangle whose origin is the canvas's top-left corner.
ns_tutorial::tutorial_mask_item* make_item(game_object* in_mask, const char* in_name) {
  auto* obj = game_object::create(in_name, in_mask);
  auto& rt = engine::ui::rect_transform::of(*obj);
  // Anchor and pivot are both the top-left corner, so an anchored position of (0, -200) puts the
  // top edge 200 below the canvas's top, which is the form tutorial_mask passes in.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  auto* img = obj->add_component<engine::ui::image>();
  img->set_color(engine::color(0.0f, 0.0f, 0.0f, 1.0f));
  // The fade waits for tutorial_mask_item::set_info, which supplies its alphas and duration.
  obj->add_component<ns_tween::tween_alpha_ui_image>()->set_is_auto_play(false);
  return obj->add_component<ns_tutorial::tutorial_mask_item>();
}

ns_tutorial::talk* make_talk(game_object* in_root, const char* in_name, float in_x) {
  auto* box = kit::make_image(in_root, in_name, {in_x, -420.0f}, {460.0f, 220.0f});
  box->set_color(engine::color(0.1f, 0.1f, 0.15f, 0.9f));
  auto* t = box->game_obj().add_component<ns_tutorial::talk>();
  ns_tutorial::talk::widgets w;
  w.img_pic = kit::make_image(&box->game_obj(), "img_pic", {-150.0f, 60.0f}, {120.0f, 120.0f});
  w.txt_name = kit::make_text(&box->game_obj(), "txt_name", {40.0f, 80.0f}, {320.0f, 40.0f});
  w.txt_desc = kit::make_text(&box->game_obj(), "txt_desc", {0.0f, -30.0f}, {430.0f, 140.0f});
  t->set_widgets(w);
  return t;
}

}  // namespace

void tutorial_templates::register_all() { engine::templates::add(SCREEN, build_screen); }

void tutorial_templates::build_screen(game_object& in_root) {
  stretch(in_root);
  auto* screen = in_root.add_component<ns_tutorial::tutorial_ui>();
  ns_tutorial::tutorial_ui::widgets w;

  auto* mask_obj = game_object::create("mask", &in_root);
  stretch(*mask_obj);
  auto* mask = mask_obj->add_component<ns_tutorial::tutorial_mask>();
  const ns_tutorial::tutorial_mask::items items{make_item(mask_obj, "item_left"), make_item(mask_obj, "item_top"),
                                                make_item(mask_obj, "item_right"), make_item(mask_obj, "item_bottom")};
  mask->set_items(items);
  // The dimming rectangles take the touches; the hole lets them through to what it shows.
  engine::ref<ns_tutorial::tutorial_mask> target(mask);
  for (ns_tutorial::tutorial_mask_item* item : {items.left, items.top, items.right, items.bottom}) {
    // The reference is tested at click time, so an empty one makes the click do nothing.
    item->game_obj().add_component<engine::ui::button>()->on_click().add([target] {
      if (target) target.get()->onClick();
    });
  }
  w.mask = mask;

  auto* arrow = kit::make_image(&in_root, "img_arrow", {0.0f, 0.0f}, {60.0f, 80.0f});
  auto& arrow_rt = engine::ui::rect_transform::of(arrow->game_obj());
  // Placed from the canvas's top-left corner like the rectangles, but with the pivot in the middle
  // of the bottom edge, so the point given to onGuideShow is where that edge sits.
  arrow_rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  arrow_rt.set_pivot({0.5f, 0.0f});
  // Otherwise the arrow's image could take touches meant for what lies under it.
  arrow->set_raycast_target(false);
  auto* bob = arrow->game_obj().add_component<ns_tween::tween_move>();
  // No play at creation, because onGuideShow has to set the target first. Ping-pong brings the
  // arrow back down, so only the upper point is needed.
  bob->set_is_play_auto(false);
  bob->set_loop_type(engine::loop_type::ping_pong);
  w.img_arrow = arrow;

  w.txt_msg = kit::make_text(&in_root, "txt_msg", {0.0f, -520.0f}, {680.0f, 90.0f});
  w.talk_left = make_talk(&in_root, "talk_left", -120.0f);
  w.talk_right = make_talk(&in_root, "talk_right", 120.0f);
  w.btn_skip = kit::make_button(&in_root, "btn_skip", {280.0f, 580.0f}, screen, &ns_tutorial::tutorial_ui::onSkipClick,
                                {140.0f, 56.0f}, lang_mgr::instance().get_text("SKIP"));
  w.btn_skip->game_obj().add_component<ns_tutorial::btn_next>();
  screen->set_widgets(w);
}
