// The overview popups' templates: the window with the level input (or the vorun's picture), the
// reward lines, the deck panel with its four strips, and the buttons.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/berserker_equip/ui/berserker_equip_list.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/equipment_equip/ui/equipment_equip_list.h"
#include "src/features/hero/ui/hero_template_kit.h"
#include "src/features/party/ui/party_templates.h"
#include "src/features/skill_equip/skill_equip_enum.h"
#include "src/features/skill_equip/ui/skill_equip_list.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/services/game/lang_mgr.h"

namespace ns_dungeon::overview {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// Shared by the four builds below. Child positions are fixed numbers, not derived from this size,
// so changing it means checking them again: the close button, centred at x 440 and 80 wide,
// reaches 440 + 40 = 480 of the half width 500.
constexpr vec2 WINDOW = {1000.0f, 700.0f};

// Rich text lets colour tags in a value take effect instead of showing as characters. Left
// alignment makes stacked lines start at the same x whatever their length.
engine::ui::text* make_line(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size = {440.0f, 36.0f}) {
  auto* txt = kit::make_text(in_parent, in_name, in_pos, in_size);
  txt->set_supports_rich_text(true);
  txt->set_alignment(engine::ui::text_anchor::middle_left);
  return txt;
}

// A labelled line: the caption on the left, the value (returned) beside it.
engine::ui::text* make_labelled(game_object* in_parent, const char* in_name, const char* in_caption, float in_y) {
  // The caption is looked up once, while the popup is built, and its pointer is not kept. Its
  // object name is the same in every row, so a search by that name cannot tell the rows apart.
  make_line(in_parent, "txt_caption", {-330.0f, in_y}, {200.0f, 36.0f})->set_text(lang_mgr::instance().get_text(in_caption));
  return make_line(in_parent, in_name, {-100.0f, in_y}, {300.0f, 36.0f});
}

// A cost button: the key's picture and "count/cost" below the caption.
template <class T>
btn_buy_abstract* make_cost_button(game_object* in_parent, const char* in_name, vec2 in_pos, T* in_owner,
                                   void (T::*in_handler)(), const char* in_caption) {
  // T is deduced from both the owner and the handler, and the two must agree. A handler declared
  // in a base class therefore needs the owner cast to that base, as the callers do.
  engine::ui::button* btn = kit::make_button(in_parent, in_name, in_pos, in_owner, in_handler, {200.0f, 80.0f});
  // Lifts the caption by 16 to clear the lower half for the picture and the count at y -18. A
  // button without a "Text" child skips the move and is still built.
  if (engine::transform* label = btn->game_obj().transform().find("Text")) {
    engine::ui::rect_transform::of(label->game_obj()).set_anchored_position({0.0f, 16.0f});
  }
  kit::set_label(btn, lang_mgr::instance().get_text(in_caption));
  auto* cost = btn->game_obj().add_component<btn_buy>();
  // The first widget is the image already on the button itself; the other two are new children
  // made for the cost.
  cost->set_widgets(btn->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&btn->game_obj(), "img_cost", {-50.0f, -18.0f}, {28.0f, 28.0f}),
                    kit::make_text(&btn->game_obj(), "txt_cost", {20.0f, -18.0f}, {120.0f, 30.0f}, kit::MIDDLE_LEFT));
  return cost;
}

// Builds one picture for each possible slot, whether or not a skill is equipped, and makes the
// whole strip a single click target.
ns_skill_equip::skill_equip_list* make_skill_strip(game_object* in_parent, vec2 in_pos) {
  constexpr float SIZE = 80.0f;
  constexpr int SLOTS = ns_skill_equip::skill_equip_enum::MAX_SLOT_COUNT;
  // The extra 20 stands for two gaps of 10, so three tiles would fit exactly: 80 * 3 + 20 = 260.
  auto* obj = kit::make_box(in_parent, "skill", in_pos, {SIZE * SLOTS + 20.0f, SIZE});
  auto* strip = obj->add_component<ns_skill_equip::skill_equip_list>();
  std::vector<ns_pic::pic_skill*> pics;
  for (int i = 0; i < SLOTS; ++i) {
    // Centres the row on the box with a pitch of 90. Four slots would give -135, -45, 45 and 135.
    // The division must stay in floating point: an integer 3 / 2 would be 1 and push an even row
    // half a pitch to the right.
    const float x = (static_cast<float>(i) - (SLOTS - 1) / 2.0f) * (SIZE + 10.0f);
    ns_pic::pic_skill* pic = hero_template_kit::make_pic_skill(obj, "pic", {x, 0.0f}, {SIZE, SIZE}, false);
    pics.push_back(pic);
  }
  // The pictures are handed over from left to right, so a picture's index in the vector is its
  // place in the row.
  strip->set_items(pics);
  auto* btn = obj->add_component<engine::ui::button>();
  // The click handler holds a ref and tests it, so a click that finds the strip gone does nothing.
  engine::ref<ns_skill_equip::skill_equip_list> target(strip);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
  return strip;
}

// The deck panel along the window's bottom for that owner's deck copy.
template <class T>
deck* make_deck(game_object* in_window, T* in_owner) {
  // T must offer onDeckCopyClick. The handler tests the ref before the call, so it does not rely
  // on the popup outliving the panel.
  engine::ref<T> target(in_owner);
  return make_deck_panel(in_window, {0.0f, -150.0f}, [target] {
    if (target) target->onDeckCopyClick();
  });
}

// The level input: "<dungeon> <level>" between the hold buttons.
lv_input* make_lv_input(game_object* in_window) {
  auto* obj = kit::make_box(in_window, "lv_input", {0.0f, 250.0f}, {460.0f, 64.0f});
  auto* input = obj->add_component<lv_input>();
  // Makes one end button: a coloured box with its sign as the label and the hold component that is
  // returned. It captures the input's object, so both buttons become its children.
  auto make_hold = [obj](const char* in_name, float in_x, const char* in_label) {
    auto* hold = kit::make_box(obj, in_name, {in_x, 0.0f}, {60.0f, 60.0f});
    hold->add_component<engine::ui::image>()->set_color(engine::color(0.3f, 0.3f, 0.5f, 1.0f));
    kit::make_label(*hold)->set_text(in_label);
    return hold->add_component<btn_continuity>();
  };
  // At 190 from the middle and 60 wide, each button starts at 160, which leaves 10 between it and
  // the 300 wide text.
  btn_continuity* sub = make_hold("btn_sub", -190.0f, "-");
  btn_continuity* add = make_hold("btn_add", 190.0f, "+");
  auto* txt = kit::make_text(obj, "txt", {0.0f, 0.0f}, {300.0f, 50.0f});
  txt->set_supports_rich_text(true);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  // Comes after both buttons exist, because set_widgets also subscribes to their touches.
  input->set_widgets(txt, sub, add);
  return input;
}

// The layout common to dwarf, flame and gate. in_first_line_y moves only the three reward rows,
// which are 40 apart: 180 gives 180, 140 and 100, while 160 gives 160, 120 and 80. The other
// widgets stay at fixed places.
dungeon_overview_lv::widgets make_lv_layout(game_object* window, dungeon_overview_lv* in_popup, float in_first_line_y) {
  dungeon_overview_lv::widgets w;
  w.input = make_lv_input(window);
  w.txt_reward_normal = make_labelled(window, "txt_reward_normal", "DUNGEON_REWARD_NORMAL", in_first_line_y);
  w.txt_reward_boss = make_labelled(window, "txt_reward_boss", "DUNGEON_REWARD_BOSS", in_first_line_y - 40.0f);
  w.txt_reward_best = make_labelled(window, "txt_reward_best", "DUNGEON_REWARD_BEST", in_first_line_y - 80.0f);
  w.txt_help = make_line(window, "txt_help", {0.0f, -20.0f}, {900.0f, 40.0f});
  // The cast is needed for template deduction: onEnterClick is named through
  // dungeon_overview_abstract, and passing in_popup as it is would give a second, conflicting T.
  w.btn_enter = make_cost_button(window, "btn_enter", {360.0f, 170.0f}, static_cast<dungeon_overview_abstract*>(in_popup),
                                 &dungeon_overview_abstract::onEnterClick, "DUNGEON_ENTER");
  w.btn_sweep = make_cost_button(window, "btn_sweep", {360.0f, 70.0f}, static_cast<dungeon_overview_lv*>(in_popup),
                                 &dungeon_overview_lv::onSweepClick, "DUNGEON_SWEEP");
  w.deck_panel = make_deck(window, static_cast<dungeon_overview_abstract*>(in_popup));
  // onCloseClick is virtual, so a popup that overrides it still gets its own version called
  // through this base pointer.
  kit::make_button(window, "btn_close", {440.0f, 310.0f}, static_cast<ns_popup::popup*>(in_popup),
                   &ns_popup::popup::onCloseClick, {80.0f, 60.0f}, "X");
  return w;
}

}  // namespace

// The null handler becomes an empty std::function, which gives the same panel without the copy
// button.
deck* deck::build_panel(game_object* in_parent, vec2 in_pos) { return make_deck_panel(in_parent, in_pos, nullptr); }

// Whether the panel has a copy button depends only on in_on_copy holding a function. The strips
// are built the same way in either case.
deck* make_deck_panel(game_object* in_parent, vec2 in_pos, const std::function<void()>& in_on_copy) {
  auto* panel = kit::make_box(in_parent, "deck", in_pos, {960.0f, 300.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.08f));
  auto* d = panel->add_component<deck>();
  deck::widgets w;
  w.party = party_templates::make_party_list(panel, "party", {-60.0f, 70.0f});
  auto* equipment_box = kit::make_box(panel, "equipment", {-300.0f, -75.0f}, {260.0f, 120.0f});
  w.equipment = ns_equipment_equip::equipment_equip_list::build(equipment_box, 100.0f);
  auto* berserker_box = kit::make_box(panel, "berserker", {-80.0f, -75.0f}, {120.0f, 140.0f});
  w.berserker = ns_berserker_equip::berserker_equip_list::build(berserker_box, {110.0f, 130.0f});
  w.skill = make_skill_strip(panel, {170.0f, -75.0f});
  // Wired before the early return below, so a panel without the copy button is just as complete.
  d->set_widgets(w);
  if (!in_on_copy) return d;
  auto* copy = kit::make_box(panel, "btn_deck_copy", {390.0f, -75.0f}, {150.0f, 60.0f});
  copy->add_component<engine::ui::image>();
  kit::make_label(*copy)->set_text(lang_mgr::instance().get_text("DUNGEON_DECK_COPY"));
  // Reached only with a callable handler; calling an empty std::function would throw
  // std::bad_function_call on the click.
  copy->add_component<engine::ui::button>()->on_click().add(in_on_copy);
  return d;
}

void dungeon_overview_dwarf::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  auto* p = in_root.add_component<dungeon_overview_dwarf>();
  p->set_widgets(make_lv_layout(window, p, 180.0f));
  // The dwarf's extra row continues the spacing: the rewards start at 180, so the fourth row is at
  // 180 - 3 * 40 = 60. Moving the first row means moving this one too.
  p->set_txt_boss_prob(make_labelled(window, "txt_boss_prob", "DUNGEON_DWARF_KING_PROB", 60.0f));
}

void dungeon_overview_flame::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  auto* p = in_root.add_component<dungeon_overview_flame>();
  // With no fourth row to fit in, the reward rows start 20 lower than the dwarf's.
  p->set_widgets(make_lv_layout(window, p, 160.0f));
}

void dungeon_overview_gate::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  auto* p = in_root.add_component<dungeon_overview_gate>();
  p->set_widgets(make_lv_layout(window, p, 160.0f));
}

// Does not use the shared level layout: there is no level input and no sweep button, and a single
// reward row replaces the three.
void dungeon_overview_vorun::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  auto* p = in_root.add_component<dungeon_overview_vorun>();
  widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {0.0f, 290.0f}, {600.0f, 50.0f});
  w.txt_title->set_supports_rich_text(true);
  w.txt_title->set_alignment(engine::ui::text_anchor::middle_center);
  w.img_pic = kit::make_image(window, "img_pic", {-300.0f, 140.0f}, {200.0f, 200.0f});
  w.txt_reward = make_labelled(window, "txt_reward", "DUNGEON_REWARD_CLEAR", 140.0f);
  w.btn_enter = make_cost_button(window, "btn_enter", {360.0f, 170.0f}, static_cast<dungeon_overview_abstract*>(p),
                                 &dungeon_overview_abstract::onEnterClick, "DUNGEON_ENTER");
  // Takes the place that the sweep button has in the other overviews. No cast is needed, since
  // owner and handler already name the same class.
  kit::make_button(window, "btn_info", {360.0f, 70.0f}, p, &dungeon_overview_vorun::onInfoClick, {200.0f, 60.0f},
                   lang_mgr::instance().get_text("DUNGEON_VORUN_INFO"));
  w.deck_panel = make_deck(window, static_cast<dungeon_overview_abstract*>(p));
  kit::make_button(window, "btn_close", {440.0f, 310.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {80.0f, 60.0f}, "X");
  // The struct is passed once every field above is filled; a widget added later must be assigned
  // before this call.
  p->set_widgets(w);
}

}  // namespace ns_dungeon::overview
