/*
 * Assembles the main stage's HUD in code: helpers make the boxes, images, captions and buttons,
 * put the components on them and hand each component the widgets it works with. build() is the
 * entry; it makes the canvas and the hud component first, then passes the root to one helper per
 * group, and the groups the hud drives itself are given back to it through its setters. Several
 * objects are switched off while they are wired and on again afterwards, so their components start
 * with their references in place. Click handlers added here hold an engine::ref and test it before
 * calling. The sleep overlay is built last, on a second canvas.
 */
#include "src/framework/core/screen_root.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/framework/tween/tween_alpha_ui_image.h"
#include "src/model/battle/scene_game/ui/boss_battle.h"
#include "src/model/battle/scene_game/ui/boss_stage_text.h"
#include "src/model/battle/scene_game/ui/btn_berserker.h"
#include "src/model/battle/scene_game/ui/btn_berserker_auto.h"
#include "src/model/battle/scene_game/ui/btn_boss_auto.h"
#include "src/model/battle/scene_game/ui/btn_boss_battle.h"
#include "src/model/battle/scene_game/ui/btn_skill_auto.h"
#include "src/model/battle/scene_game/ui/btn_sleep_mode.h"
#include "src/model/battle/scene_game/ui/bubble.h"
#include "src/model/battle/scene_game/ui/hero_view.h"
#include "src/model/battle/scene_game/ui/hud.h"
#include "src/model/battle/scene_game/ui/menu_alarm.h"
#include "src/model/battle/scene_game/ui/minimap/minimap.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/framework/tween/tween_move_ui.h"
#include "src/framework/tween/tween_value_dispatch.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/model/battle/scene_game/ui/sleep_mode.h"
#include "src/model/battle/scene_game/ui/sleep_mode_slider.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_time.h"
#include "src/model/battle/scene_ingame/ui/hero_gauge.h"
#include "src/model/battle/scene_ingame/ui/hud_widgets.h"
#include "src/model/battle/scene_ingame/ui/menu.h"
#include "src/model/battle/scene_ingame/ui/overlay_abstract.h"
#include "src/model/battle/scene_ingame/ui/monster_buff.h"
#include "src/model/battle/scene_ingame/ui/stage_name.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/buff_bless/ui/btn_buff_bless_goldy.h"
#include "src/features/chat/ui/brief/chat_brief.h"
#include "src/features/newbie_buff/ui/btn_newbie_buff.h"
#include "src/features/newbie_buff/ui/newbie_buff_notice.h"
#include "src/features/event/ui/btn_event.h"
#include "src/features/quest/ui/quest_brief.h"
#include "src/features/soldier/ui/soldier_templates.h"
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_templates.h"
#include "src/model/player/ui/player_templates.h"

namespace ns_scene_game {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// A button of that size whose click runs the handler while its owner lives; its label is the
// language text of the key.
// A blinking of the object's own image: 1 down to 0.4 and back, 0.5 s each way, without end.
ns_tween::tween_alpha_ui_image* make_blink(game_object* in_obj) {
  // With ping-pong on, one full blink takes 1 s: 0.5 s from alpha 1 to 0.4 and 0.5 s back.
  auto* tween = in_obj->add_component<ns_tween::tween_alpha_ui_image>();
  tween->set_duration(0.5f);
  tween->set_alphas(1.0f, 0.4f);
  tween->set_is_ping_pong(true);
  tween->set_loop_count(0);
  // Keeps the fade to the object's own image, so pictures and captions placed on the button stay
  // at full strength while it blinks.
  tween->set_is_include_children(false);
  return tween;
}

// The owner's type is a template parameter, so one helper serves both the hud's menu buttons and
// the give-up button, whose handler belongs to the boss gauge. The owner and the handler must name
// the same class.
template <class T>
engine::ui::button* make_btn(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size, T* in_owner,
                             void (T::*in_handler)(), const char* in_key) {
  engine::ui::button* btn = kit::make_button(in_parent, in_name, in_pos, in_owner, in_handler);
  engine::ui::rect_transform::of(btn->game_obj()).set_size_delta(in_size);
  // The label is a child with a rect of its own, so it is resized along with the button; otherwise
  // the centred text would be laid out in the size the kit gave it. A button without a text child
  // is still returned, only without a caption.
  if (auto* txt = btn->game_obj().get_component_in_children<engine::ui::text>(true)) {
    engine::ui::rect_transform::of(txt->game_obj()).set_size_delta(in_size);
    txt->set_text(lang_mgr::instance().get_text(in_key));
    txt->set_alignment(engine::ui::text_anchor::middle_center);
    txt->set_font_size(20);
  }
  return btn;
}

using ns_scene_ingame::make_caption;
using ns_scene_ingame::make_gauge;

// Builds two levels: the group object, which the hud receives, and the button inside it, which the
// group receives. The hud therefore reaches the challenge button only through its boss_battle
// group.
void build_boss_battle(game_object* in_root, hud* in_hud) {
  auto* group_obj = kit::make_box(in_root, "boss_battle", {560.0f, 250.0f}, {200.0f, 120.0f});
  auto* group = group_obj->add_component<boss_battle>();
  auto* btn_obj = kit::make_box(group_obj, "btn_boss_battle", {0.0f, 0.0f}, {200.0f, 120.0f});
  auto* img_btn = btn_obj->add_component<engine::ui::image>();
  img_btn->set_color(engine::color(0.55f, 0.1f, 0.1f, 1.0f));
  auto* ui_btn = btn_obj->add_component<engine::ui::button>();
  auto* btn = btn_obj->add_component<btn_boss_battle>();
  btn->set_img_btn(img_btn);
  // The blink goes on the button's object after its image has been added, because the tween works
  // on that image. The button component gets the tween so that it can control it.
  btn->set_tween_twinkle(make_blink(btn_obj));
  btn->set_img_pic(kit::make_image(btn_obj, "img_pic", {-50.0f, 10.0f}, {80.0f, 80.0f}));
  btn->set_img_text(kit::make_image(btn_obj, "img_text", {40.0f, 20.0f}, {100.0f, 40.0f}));
  btn->set_txt_time(make_caption(btn_obj, "txt_time", {40.0f, -30.0f}, {110.0f, 36.0f}, 22, ""));
  // What the button does, over the boss's picture and caption image.
  auto* caption = make_caption(btn_obj, "txt_caption", {0.0f, 44.0f}, {196.0f, 28.0f}, 20,
                               lang_mgr::instance().get_text("HUD_BOSS_CHALLENGE"));
  // The caption lies over the upper part of the button (height 28 around y 44, so 30 to 58 of the
  // 60 above the centre). With its raycast off, a touch there reaches the button and not the text.
  caption->set_raycast_target(false);
  // The lambda outlives this function, so it captures a ref instead of the raw pointer; a click
  // that finds the ref empty does nothing.
  engine::ref<btn_boss_battle> target(btn);
  ui_btn->on_click().add([target] {
    if (target) target->onClick();
  });
  group->set_btn_boss_battle(btn);
  in_hud->set_boss_battle(group);
}

// The row is laid out around the box's centre: the picture covers x -260 to -180, and both gauges,
// 420 wide around x 40, cover -170 to 250. Changing one width means moving its neighbours too.
void build_boss_gauge(game_object* in_root, hud* in_hud) {
  auto* obj = kit::make_box(in_root, "boss_gauge", {0.0f, 240.0f}, {520.0f, 90.0f});
  auto* g = obj->add_component<ns_scene_ingame::boss_gauge_time>();
  g->set_img_pic(kit::make_image(obj, "img_pic", {-220.0f, 0.0f}, {80.0f, 80.0f}));
  g->set_hp_gauge(make_gauge(obj, "hp_gauge", {40.0f, 15.0f}, {420.0f, 30.0f}, engine::color(0.85f, 0.15f, 0.15f, 1.0f)));
  g->set_time_gauge(make_gauge(obj, "time_gauge", {40.0f, -22.0f}, {420.0f, 22.0f}, engine::color(0.95f, 0.8f, 0.2f, 1.0f)));
  // Centred at x 300 and 70 wide, the give-up button starts at 265, just outside the box's right
  // edge at 260. Its click goes straight to the gauge component, not through the hud.
  make_btn(obj, "btn_giveup", {300.0f, 0.0f}, {70.0f, 50.0f}, g, &ns_scene_ingame::boss_gauge_time::onGiveupClick,
           "HUD_GIVEUP");
  in_hud->set_boss_gauge(g);
}

// A toggle: the setting it switches on top (the language text of in_key), its state under it.
template <class Toggle>
void build_toggle(game_object* in_root, const char* in_name, vec2 in_pos, bubble* in_bubble, const char* in_key) {
  // Toggle must offer set_img, set_txt, set_bubble and onClick, as the three automatic-play
  // buttons made with this template do. The caller passes the same bubble to each of them, so they
  // share one message box.
  auto* obj = kit::make_box(in_root, in_name, in_pos, {120.0f, 60.0f});
  obj->set_active(false);  // the references first, then the toggle's own start
  auto* img = obj->add_component<engine::ui::image>();
  img->set_color(engine::color(0.2f, 0.35f, 0.6f, 1.0f));
  auto* ui_btn = obj->add_component<engine::ui::button>();
  auto* toggle = obj->add_component<Toggle>();
  toggle->set_img(img);
  // The state caption starts empty because its text depends on the setting; the toggle gets the
  // pointer and fills it. The name caption below is fixed, so its pointer is not kept.
  toggle->set_txt(make_caption(obj, "Text", {0.0f, -12.0f}, {116.0f, 32.0f}, 20, ""));
  make_caption(obj, "txt_name", {0.0f, 15.0f}, {116.0f, 26.0f}, 16, lang_mgr::instance().get_text(in_key))
      ->set_raycast_target(false);
  toggle->set_bubble(in_bubble);
  engine::ref<Toggle> target(toggle);
  ui_btn->on_click().add([target] {
    if (target) target->onClick();
  });
  // Must stay after the setters: switching the object on earlier would let the toggle start
  // without its image, text and bubble.
  obj->set_active(true);
}

// One marker of the minimap: picture, distance label and its two tweens, anchored at the bar's
// left edge so that its x runs along the bar.
template <class Item>
Item* make_minimap_item(game_object* in_bar, const char* in_name, float in_y) {
  auto* obj = kit::make_box(in_bar, in_name, {0.0f, in_y}, {44.0f, 44.0f});
  auto& rt = engine::ui::rect_transform::of(*obj);
  // Moving the anchors changes what the position is measured from, so the position is set again on
  // the next line. From here x 0 is the bar's left edge and x 300 is the middle of the 600-wide
  // bar.
  rt.set_anchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rt.set_anchored_position({0.0f, in_y});
  auto* item = obj->add_component<Item>();
  // A fully transparent image: it shows nothing but gives the button a 44 by 44 touch area, since
  // the picture over it has its raycast switched off.
  obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
  engine::ref<Item> target(item);
  obj->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  auto* pic = kit::make_image(obj, "img_pic", {0.0f, 0.0f}, {40.0f, 40.0f});
  pic->set_raycast_target(false);
  // The count runs on the label's own object: a tween started on an object stops the others there.
  auto* distance = make_caption(obj, "txt_distance", {0.0f, -30.0f}, {90.0f, 20.0f}, 14, "");
  // The move tween drives the marker's own rect, so the picture, the distance label and the other
  // children travel with it.
  auto* move = obj->add_component<ns_tween::tween_move_ui>();
  move->set_rect_transform(&rt);
  item->set_base_widgets(pic, distance, distance->game_obj().add_component<ns_tween::tween_value_dispatch>(), move);
  return item;
}

// Extends the common marker with a rank line, a highlight and a badge. The rankers and the
// player's own marker are built alike, so each has an obj_me highlight, which its item receives
// through set_widgets.
minimap::minimap_item_user* make_minimap_user(game_object* in_bar, const char* in_name, float in_y) {
  auto* item = make_minimap_item<minimap::minimap_item_user>(in_bar, in_name, in_y);
  game_object* obj = &item->game_obj();
  auto* rank = make_caption(obj, "txt_rank", {0.0f, 30.0f}, {90.0f, 20.0f}, 14, "");
  rank->set_supports_rich_text(true);
  // At 48 units against the picture's 40, the highlight shows 4 units beyond it on each side. Its
  // raycast is off so that it does not take the marker's clicks.
  auto* me = kit::make_image(obj, "obj_me", {0.0f, 0.0f}, {48.0f, 48.0f});
  me->set_color(engine::color(1.0f, 0.75f, 0.0f, 0.4f));
  me->set_raycast_target(false);
  auto* badge_obj = kit::make_box(obj, "badge", {18.0f, 18.0f}, {18.0f, 18.0f});
  auto* badge = badge_obj->add_component<ns_pic::badge>();
  badge->set_img(badge_obj->add_component<engine::ui::image>());
  item->set_widgets(rank, &me->game_obj(), badge);
  return item;
}

// The chapter's bar under the stage caption: three rankers, the player and the final boss.
void build_minimap(game_object* in_root) {
  // The bar stays off until set_widgets has handed over all five markers, because the map
  // component sits on the bar itself. The hud gets no pointer to the map.
  auto* bar = kit::make_box(in_root, "minimap", {0.0f, 285.0f}, {600.0f, 60.0f});
  bar->set_active(false);
  bar->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.35f));
  auto* map = bar->add_component<minimap::minimap>();
  std::vector<minimap::minimap_item_user*> users;
  // The order of the names is the order of the vector, so item_user_0 is the first element the map
  // receives.
  for (const char* name : {"item_user_0", "item_user_1", "item_user_2"}) users.push_back(make_minimap_user(bar, name, 0.0f));
  auto* me = make_minimap_user(bar, "item_me", 0.0f);
  auto* boss = make_minimap_item<minimap::minimap_item_boss>(bar, "item_boss", 0.0f);
  auto* caption = kit::make_image(&boss->game_obj(), "img_text", {0.0f, 30.0f}, {70.0f, 20.0f});
  caption->set_raycast_target(false);
  // Both caption sprites are looked up once here and given to the boss marker, which can then
  // switch between the boss and the vorun wording without going to the atlas.
  auto& atlas = ns_atlas::atlas_mgr::instance();
  boss->set_widgets(caption, atlas.get_sprite(ns_atlas::atlas_enum::type::INGAME, "object-boss_text"),
                    atlas.get_sprite(ns_atlas::atlas_enum::type::INGAME, "object-vorun_text"));
  map->set_widgets(users, me, boss);
  bar->set_active(true);
}

// A full-screen colour overlay that lets touches through, carried by an alpha tween of its image.
template <class Overlay>
void build_overlay(game_object* in_root, const char* in_name, bool in_use_event) {
  // Anchors at opposite corners with a zero size delta make the rect follow its parent, so in_root
  // has to be the full-screen canvas for the overlay to cover the screen.
  auto* obj = game_object::create(in_name, in_root);
  auto& rt = engine::ui::rect_transform::of(*obj);
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  auto* img = obj->add_component<engine::ui::image>();
  img->set_raycast_target(false);
  auto* tween = obj->add_component<ns_tween::tween_alpha_ui_image>();
  tween->set_is_include_children(false);
  // One pass per start, unlike the endless blink of make_blink.
  tween->set_loop_count(1);
  auto* overlay = obj->add_component<Overlay>();
  overlay->set_img(img);
  overlay->set_tween(tween);
  overlay->set_use_event(in_use_event);
}

// The sleep overlay on its own canvas over the HUD (under the popups): a black screen whose tap
// shows the wake slider.
void build_sleep_overlay() {
  // The sleep_mode component goes on the canvas object, while the black overlay and its contents
  // are children handed to it. Switching either of them off therefore leaves the component's own
  // object active.
  auto* canvas_obj = make_screen_root(hud_builder::SLEEP_CANVAS_NAME, hud_builder::SLEEP_SORTING_ORDER);
  auto* overlay_comp = canvas_obj->add_component<ns_sleep_mode::sleep_mode>();

  auto* overlay = game_object::create("sleep_overlay", canvas_obj);
  auto& ort = engine::ui::rect_transform::of(*overlay);
  ort.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  ort.set_size_delta({0.0f, 0.0f});
  overlay->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 1.0f));
  // One ref serves both the tap on the black screen and the slider's value handler, so both inputs
  // end in the same sleep_mode component.
  engine::ref<ns_sleep_mode::sleep_mode> target(overlay_comp);
  overlay->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  overlay_comp->set_game_obj_overlay(overlay);

  auto* contents = kit::make_box(overlay, "contents", {0.0f, -200.0f}, {600.0f, 160.0f});
  make_caption(contents, "txt_desc", {0.0f, 40.0f}, {600.0f, 40.0f}, 24, lang_mgr::instance().get_text("HUD_SLEEP_DESC"));
  auto* slider_obj = kit::make_box(contents, "sleep_slider", {0.0f, -30.0f}, {500.0f, 50.0f});
  slider_obj->add_component<engine::ui::image>()->set_color(engine::color(0.25f, 0.25f, 0.25f, 1.0f));
  auto* fill = kit::make_image(slider_obj, "fill", {0.0f, 0.0f}, {500.0f, 50.0f});
  fill->set_color(engine::color(0.4f, 0.7f, 1.0f, 1.0f));
  auto* slider = slider_obj->add_component<engine::ui::slider>();
  // The slider changes the rect of this fill image, so the fill has to exist before the slider is
  // wired to it.
  slider->set_fill_rect(&engine::ui::rect_transform::of(fill->game_obj()));
  // This component shares the object with the slider it is given; the value changes themselves go
  // to sleep_mode through the handler below.
  slider_obj->add_component<ns_sleep_mode::sleep_mode_slider>()->set_slider(slider);
  slider->on_value_changed().add([target](float in_value) {
    if (target) target->onSliderValueChanged(in_value);
  });
  overlay_comp->set_game_obj_contents(contents);
  canvas_obj->set_active(true);
}

// Builds one bar: a dark back, a coloured fill and a caption, all of the same size. The caller
// keeps the returned gauge; the experience and berserker bars differ only in name, place and
// colour.
ns_scene_ingame::hero_gauge* make_hero_gauge(game_object* in_parent, const char* in_name, vec2 in_pos,
                                             engine::color in_fill) {
  constexpr vec2 size{190.0f, 20.0f};
  auto* obj = kit::make_box(in_parent, in_name, in_pos, size);
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.6f));
  auto* fill = kit::make_image(obj, "img_gauge", {0.0f, 0.0f}, size);
  fill->set_color(in_fill);
  // A filled image is cut off horizontally by its fill amount, so the bar shows a fraction without
  // its rect being resized.
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  auto* g = obj->add_component<ns_scene_ingame::hero_gauge>();
  g->set_img_gauge(fill);
  g->set_txt(make_caption(obj, "txt", {0.0f, 0.0f}, size, 14, ""));
  return g;
}

// The hero panel under the goods bar: picture, level and nickname, experience and berserker.
void build_hero_view(game_object* in_root) {
  // The panel is off while its view gets the text, the two gauges and the badge, and goes on at
  // the end, so the view does not start half wired. The click on the picture is handled by
  // hero_view, not by the hud.
  auto* obj = kit::make_box(in_root, "hero_view", {-530.0f, 280.0f}, {290.0f, 90.0f});
  obj->set_active(false);
  auto* view = obj->add_component<hero_view>();
  auto* pic = kit::make_box(obj, "btn_pic", {-105.0f, 0.0f}, {70.0f, 70.0f});
  pic->add_component<engine::ui::image>()->set_color(engine::color(0.3f, 0.5f, 0.8f, 1.0f));
  engine::ref<hero_view> target(view);
  pic->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onPicClick();
  });
  auto* info = make_caption(obj, "txt_info", {35.0f, 28.0f}, {200.0f, 28.0f}, 20, "");
  info->set_alignment(engine::ui::text_anchor::middle_left);
  view->set_txt_info(info);
  view->set_exp_gauge(make_hero_gauge(obj, "exp_gauge", {40.0f, -2.0f}, engine::color(0.3f, 0.8f, 0.3f, 1.0f)));
  view->set_berserker_gauge_widget(
      make_hero_gauge(obj, "berserker_gauge", {40.0f, -28.0f}, engine::color(0.8f, 0.3f, 0.7f, 1.0f)));
  // The worn badge at the picture's corner.
  auto* badge_obj = kit::make_box(pic, "badge", {26.0f, -26.0f}, {28.0f, 28.0f});
  // The badge hangs under the picture, so it moves with it. Centred at 26 and 28 wide, it reaches
  // 40, which is 5 units past the edge of the 70-wide picture.
  auto* badge = badge_obj->add_component<ns_pic::badge>();
  badge->set_img(badge_obj->add_component<engine::ui::image>());
  view->set_badge_widget(badge);
  obj->set_active(true);
}

// The red-dot base (the elaborated name: the C library's alarm() shares it).
using red_dot = class ::alarm;

// One row of the menu table in build(). The alarm class differs from button to button, and a type
// cannot be stored in a table, so the row keeps a pointer to the add_alarm instance for that
// class.
struct menu_entry {
  const char* name;
  void (hud::*handler)();
  const char* key;
  // The button's red dot: its alarm added to the button; none for a button without one.
  red_dot* (*add_alarm)(game_object*);
};

// Returning the base pointer gives every instance the same signature, which is what lets them sit
// in one table. Alarm must derive from ::alarm.
template <class Alarm>
red_dot* add_alarm(game_object* in_btn) {
  return in_btn->add_component<Alarm>();
}

// The red dot in the button's top right corner, wired to the button's alarm before it starts.
void build_alarm(engine::ui::button* in_btn, red_dot* (*in_add)(game_object*)) {
  if (!in_add) return;
  game_object* btn_obj = &in_btn->game_obj();
  // The earlier state is remembered and put back at the end, so a button that was already hidden
  // is not shown by getting its dot.
  const bool was_active = btn_obj->active_self();
  btn_obj->set_active(false);
  // On the 98 by 56 menu button the dot covers x 32 to 48 and y 14 to 30, so it rises 2 units
  // above the top edge at 28. A different button size needs a different offset.
  auto* img = kit::make_image(btn_obj, "alarm", {40.0f, 22.0f}, {16.0f, 16.0f});
  img->set_color(engine::color(0.9f, 0.1f, 0.1f, 1.0f));
  img->set_raycast_target(false);
  in_add(btn_obj)->set_game_obj_alarm(&img->game_obj());
  btn_obj->set_active(was_active);
}

}  // namespace

// Without a running app it returns null before anything is created, so the caller has to check the
// result. Children are added from back to front, and the order of the calls below matters where
// one part needs a pointer to another.
hud* hud_builder::build() {
  if (!engine::app::current()) return nullptr;
  auto* root = make_screen_root(CANVAS_NAME, SORTING_ORDER);
  // The component comes before its widgets because the helpers write into it and the menu buttons
  // bind their clicks to it.
  auto* h = root->add_component<hud>();

  const lang_mgr& l = lang_mgr::instance();
  h->set_txt_stage(make_caption(root, "txt_stage", {0.0f, 320.0f}, {700.0f, 40.0f}, 28, ""));
  h->set_txt_fps(make_caption(root, "txt_fps", {-620.0f, 320.0f}, {100.0f, 30.0f}, 18, ""));
  h->set_txt_test_mode(make_caption(root, "txt_test_mode", {-620.0f, 290.0f}, {100.0f, 30.0f}, 18, "TEST"));
  // The clear and fail captions have the same place and size, so they would cover each other if
  // both were shown at once.
  h->set_txt_clear(make_caption(root, "txt_clear", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_CLEAR")));
  h->set_txt_fail(make_caption(root, "txt_fail", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_FAIL")));
  build_boss_battle(root, h);
  build_boss_gauge(root, h);
  auto* boss_caption = make_caption(root, "boss_stage_text", {0.0f, 150.0f}, {600.0f, 70.0f}, 48, l.get_text("HUD_BOSS"));
  // The component sits on the caption's own text object. Boss and vorun use the same class and the
  // same place and differ only in their text, so the hud holds one pointer for each.
  h->set_boss_stage_text(boss_caption->game_obj().add_component<boss_stage_text>());
  auto* vorun_caption = make_caption(root, "vorun_stage_text", {0.0f, 150.0f}, {600.0f, 70.0f}, 48, l.get_text("HUD_VORUN"));
  h->set_vorun_stage_text(vorun_caption->game_obj().add_component<boss_stage_text>());

  // The chapter's title and name, and the enemy's property line under the boss gauge's place.
  auto* name_obj = kit::make_box(root, "stage_name", {0.0f, 150.0f}, {700.0f, 110.0f});
  auto* name = name_obj->add_component<ns_scene_ingame::stage_name>();
  name->set_txt_title(make_caption(name_obj, "txt_title", {0.0f, 25.0f}, {700.0f, 50.0f}, 40, ""));
  name->set_txt_name(make_caption(name_obj, "txt_name", {0.0f, -30.0f}, {700.0f, 40.0f}, 28, ""));
  h->set_stage_name(name);
  auto* buff_obj = kit::make_box(root, "monster_buff", {-520.0f, 150.0f}, {300.0f, 120.0f});
  buff_obj->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.4f));
  auto* buff = buff_obj->add_component<ns_scene_ingame::monster_buff>();
  auto* buff_txt = make_caption(buff_obj, "txt_info", {0.0f, 0.0f}, {290.0f, 110.0f}, 18, "");
  // Needed for markup in the buff text to be drawn as style instead of as plain characters.
  buff_txt->set_supports_rich_text(true);
  buff->set_txt_info(buff_txt);
  engine::ref<ns_scene_ingame::monster_buff> buff_target(buff);
  buff_obj->add_component<engine::ui::button>()->on_click().add([buff_target] {
    if (buff_target) buff_target->onClick();
  });
  h->set_monster_buff(buff);

  build_hero_view(root);
  build_minimap(root);
  soldier_templates::build_ingame_list(root, {-480.0f, -250.0f});

  // The toggles and the bubble that confirms them.
  auto* bubble_obj = kit::make_box(root, "bubble", {400.0f, -40.0f}, {320.0f, 60.0f});
  bubble_obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.9f));
  // The bubble must exist before the toggles, since each build_toggle call below takes its
  // pointer. The canvas group lets the background and the text fade together.
  auto* the_bubble = bubble_obj->add_component<bubble>();
  the_bubble->set_group(bubble_obj->add_component<engine::ui::canvas_group>());
  auto* bubble_txt = make_caption(bubble_obj, "txt", {0.0f, 0.0f}, {310.0f, 56.0f}, 18, "");
  bubble_txt->set_color(engine::color(0.1f, 0.1f, 0.1f, 1.0f));
  the_bubble->set_txt(bubble_txt);
  // The toggles are 60 high and 70 apart, which leaves a gap of 10 between them.
  build_toggle<btn_boss_auto>(root, "btn_boss_auto", {600.0f, 40.0f}, the_bubble, "HUD_BOSS_MODE");
  build_toggle<btn_berserker_auto>(root, "btn_berserker_auto", {600.0f, -30.0f}, the_bubble, "HUD_BERSERKER_AUTO");
  build_toggle<btn_skill_auto>(root, "btn_skill_auto", {600.0f, -100.0f}, the_bubble, "HUD_SKILL_AUTO");
  // The hero's skill buttons and MP at the bottom.
  ns_skill_equip::ingame_list::skill_ingame_templates::make(root, {0.0f, -300.0f},
                                                            ns_team::team_enum::team_type::MY_TEAM);
  // The manual berserker button under the toggles.
  auto* berserker_obj = kit::make_box(root, "btn_berserker", {600.0f, -190.0f}, {120.0f, 80.0f});
  // Off until the image, the blink, the picture and the click are in place, as with the toggles.
  berserker_obj->set_active(false);
  auto* berserker_img = berserker_obj->add_component<engine::ui::image>();
  berserker_img->set_color(engine::color(0.6f, 0.2f, 0.5f, 1.0f));
  auto* berserker = berserker_obj->add_component<btn_berserker>();
  berserker->set_img(berserker_img);
  berserker->set_tween(make_blink(berserker_obj));
  berserker->set_img_pic(kit::make_image(berserker_obj, "img_pic", {0.0f, 0.0f}, {70.0f, 70.0f}));
  engine::ref<btn_berserker> berserker_target(berserker);
  berserker_obj->add_component<engine::ui::button>()->on_click().add([berserker_target] {
    if (berserker_target) berserker_target->onClick();
  });
  berserker_obj->set_active(true);

  // The menu buttons along the bottom edge.
  const menu_entry menu[] = {
      {"btn_hero", &hud::onHeroClick, "HUD_HERO", &add_alarm<menu_alarm_hero>},
      {"btn_soldier", &hud::onSoldierClick, "HUD_SOLDIER", &add_alarm<menu_alarm_soldier>},
      {"btn_equipment", &hud::onEquipmentClick, "HUD_EQUIPMENT", &add_alarm<menu_alarm_equipment>},
      {"btn_trophy", &hud::onTrophyClick, "HUD_TROPHY", &add_alarm<menu_alarm_collection>},
      {"btn_dungeon", &hud::onDungeonClick, "HUD_DUNGEON", &add_alarm<menu_alarm_dungeon>},
      {"btn_shop", &hud::onShopClick, "HUD_SHOP", &add_alarm<menu_alarm_shop>},
      {"btn_stage", &hud::onStageClick, "HUD_STAGE", nullptr},
      {"btn_mission", &hud::onMissionClick, "HUD_MISSION", &add_alarm<menu_alarm_mission>},
      {"btn_ranking", &hud::onRankingClick, "HUD_RANKING", nullptr},
      {"btn_attendance", &hud::onAttendanceClick, "HUD_ATTENDANCE", &add_alarm<menu_alarm_attendance>},
      {"btn_grow_pass", &hud::onGrowPassClick, "HUD_GROW_PASS", &add_alarm<menu_alarm_grow_pass>},
      {"btn_cafe", &hud::onCafeClick, "HUD_CAFE", nullptr},
      {"btn_option", &hud::onOptionClick, "HUD_OPTION", &add_alarm<menu_alarm_option>},
  };
  // Their holder follows the menu visibility event.
  auto* menu_obj = kit::make_box(root, "menu", {0.0f, 0.0f}, {0.0f, 0.0f});
  // The holder is a zero-size box at the centre, so the buttons under it keep the coordinates they
  // would have directly on the canvas, and hiding the holder hides the whole menu.
  menu_obj->add_component<ns_scene_ingame::menu>();
  // The thirteen buttons are centred on the screen: the first is at -624 and the last at -624 + 12
  // * 104 = 624. Each is 98 wide, so 6 units stay free between neighbours. Adding or removing an
  // entry means changing this start value.
  float x = -624.0f;
  for (const menu_entry& e : menu) {
    build_alarm(make_btn(menu_obj, e.name, {x, -345.0f}, {98.0f, 56.0f}, h, e.handler, e.key), e.add_alarm);
    x += 104.0f;
  }

  auto* sleep_obj = kit::make_box(root, "btn_sleep_mode", {-600.0f, 200.0f}, {104.0f, 56.0f});
  // Held off until the component, the caption and the click are attached; the hud gets the
  // component afterwards to show or hide the button.
  sleep_obj->set_active(false);
  sleep_obj->add_component<engine::ui::image>()->set_color(engine::color(0.15f, 0.15f, 0.3f, 1.0f));
  auto* sleep_btn = sleep_obj->add_component<btn_sleep_mode>();
  make_caption(sleep_obj, "Text", {0.0f, 0.0f}, {100.0f, 52.0f}, 20, l.get_text("HUD_SLEEP"));
  engine::ref<btn_sleep_mode> sleep_target(sleep_btn);
  sleep_obj->add_component<engine::ui::button>()->on_click().add([sleep_target] {
    if (sleep_target) sleep_target->onClick();
  });
  sleep_obj->set_active(true);
  h->set_btn_sleep_mode(sleep_btn);
  // The gold blessing's time under the sleep button, shown while a blessing runs.
  ns_buff_bless::btn_buff_bless_goldy::build(root, -600.0f, 130.0f);
  // The newbie stage pass above the sleep button, on level 1 while it passes stages.
  ns_newbie_buff::btn_newbie_buff::build(root, -600.0f, 265.0f);
  // The note after a first clear that passed stages, over the stage's name.
  ns_newbie_buff::notice::newbie_buff_notice::build(root, 0.0f, 230.0f);
  // The santa_slime2 event's button beside it, shown while the event runs.
  ns_event::btn_santa_slime2::build(root, -470.0f, 130.0f);
  // The quest box under the blessing.
  ns_quest::brief::quest_brief::build(root, -490.0f, 40.0f);
  // The chat ticker above the menu.
  ns_chat::brief::chat_brief::build(root, -300.0f, -285.0f);

  engine::templates::instantiate(player_templates::GOODS_BAR, root);
  // The colour overlays over everything the HUD shows: the skill objects' blink and the berserker
  // form's fade.
  build_overlay<ns_scene_ingame::blink>(root, "blink", true);
  build_overlay<ns_scene_ingame::fade>(root, "fade", false);
  // The canvas goes on only after its children and the hud's references are set, so the hud does
  // not start with empty ones. Add new HUD parts above this line.
  root->set_active(true);
  build_sleep_overlay();
  return h;
}

}  // namespace ns_scene_game
