// The skill tab's templates: the tree page with its filters and proficiency panel, the tree row,
// the overview's skill slot and the skill brief; split from the rest of the hero manage popup's
// templates to keep each source quick to compile.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/pic/pic_skill.h"
#include "src/services/app/ui/pic/property.h"
#include "src/services/app/ui/widget/tween_rotation_slot.h"
#include "src/features/hero/ui/hero_template_kit.h"
#include "src/features/hero/ui/hero_templates.h"
#include "src/features/hero/ui/overview/skill_equip_item.h"
#include "src/features/hero/ui/skill/item.h"
#include "src/features/hero/ui/skill/list.h"
#include "src/features/hero/ui/skill/part_skill.h"
#include "src/features/hero/ui/skill/proficiency_lv.h"
#include "src/features/hero/ui/skill/slot.h"
#include "src/features/hero/ui/skill_brief.h"

// Shared by the tree row, the overview slot and the brief. It builds the picture with its marks
// and leaves the click listener to the caller; sizes and corner offsets derive from in_size, apart
// from the fixed sizes of the small marks.
ns_pic::pic_skill* hero_template_kit::make_pic_skill(engine::game_object* in_parent, const char* in_name,
                                                    engine::vec2 in_pos, engine::vec2 in_size, bool in_use_btn) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  // The frame takes the press even when the skill has no picture.
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.2f, 0.3f, 1.0f));
  // The ring is 8 larger than the picture in both directions, so 4 show on each side: a 72 picture
  // gets an 80 ring.
  auto* ring = kit::make_image(obj, "img_ring", {0.0f, 0.0f}, {in_size.x + 8.0f, in_size.y + 8.0f});
  ring->set_color(engine::color(1.0f, 0.9f, 0.3f, 0.5f));
  auto* img = kit::make_image(obj, "img_pic", {0.0f, 0.0f}, in_size);
  auto* pic = obj->add_component<ns_pic::pic_skill>();
  pic->set_img_pic(img);
  pic->set_tween_rotation(ring->game_obj().add_component<ns_tween::tween_rotation_slot>());
  // Half the text height above the lower edge: for a 72 high picture the centre is at -26 and the
  // 20 high text covers -36 to -16, flush with the bottom.
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {0.0f, -in_size.y / 2.0f + 10.0f}, {in_size.x, 20.0f}, kit::CENTRED));
  pic->set_img_equip(
      kit::make_image(obj, "img_equip", {in_size.x / 2.0f - 8.0f, in_size.y / 2.0f - 8.0f}, {16.0f, 16.0f}));
  pic->set_img_berserker(
      kit::make_image(obj, "img_berserker", {-in_size.x / 2.0f + 8.0f, in_size.y / 2.0f - 8.0f}, {16.0f, 16.0f}));
  // Makes a 20 by 20 box whose property component is given that same box as its transform object,
  // so the two symbols stay independent of one another.
  auto symbol = [&](const char* in_symbol_name, vec2 in_symbol_pos) {
    auto* symbol_obj = kit::make_box(obj, in_symbol_name, in_symbol_pos, {20.0f, 20.0f});
    auto* p = symbol_obj->add_component<ns_pic::property>();
    p->set_transform_obj(symbol_obj);
    return p;
  };
  pic->set_property_widget(symbol("property", {-in_size.x / 2.0f + 8.0f, -in_size.y / 2.0f + 8.0f}));
  pic->set_property_obj_widget(symbol("property_obj", {0.0f, 0.0f}));
  // The button is added whatever in_use_btn says; the flag is merely passed on to the picture. The
  // row and slot builders below fetch this button from the picture's object and use it without a
  // null test, so it has to exist when this function returns.
  pic->set_btn(obj->add_component<engine::ui::button>());
  pic->set_use_btn(in_use_btn);
  pic->set_use_lv(true);
  pic->set_use_equip(true);
  return pic;
}

namespace {

using namespace hero_template_kit;
namespace manage = ns_hero::manage;

// Builds one tree row of five cells. The vector keeps the cells in the order t = 0 to 4, left to
// right, and goes to the row once it is complete.
void build_skill_item(game_object& root) {
  kit::make_row_root(root, {560.0f, 96.0f});
  auto* row = root.add_component<manage::skill::item>();
  std::vector<manage::skill::slot*> slots;
  for (int t = 0; t < 5; ++t) {
    const std::string name = "slot_" + std::to_string(t);
    // Cell centres run -220, -110, 0, 110, 220. With a width of 100 that leaves gaps of 10 and
    // covers -270 to 270 of the 560 wide row; a sixth cell would not fit.
    auto* cell = kit::make_box(&root, name.c_str(), {-220.0f + 110.0f * static_cast<float>(t), 0.0f}, {100.0f, 96.0f});
    auto* s = cell->add_component<manage::skill::slot>();
    // The line covers y -52 to -36, so it starts below the picture, whose lower edge is at -32,
    // and reaches 4 past the bottom of the 96 high cell.
    auto* line = kit::make_image(cell, "img_line", {0.0f, -44.0f}, {6.0f, 16.0f});
    auto* pic = make_pic_skill(cell, "pic", {0.0f, 4.0f}, {72.0f, 72.0f}, true);
    // The press lands on the picture's button but is answered by the slot, through a ref that is
    // tested first, as the picture itself has no knowledge of the cell.
    engine::ref<manage::skill::slot> target(s);
    pic->game_obj().get_component<engine::ui::button>()->on_click().add([target] {
      if (target) target->onClick();
    });
    auto* arrow = kit::make_image(cell, "img_arrow", {0.0f, 44.0f}, {20.0f, 12.0f});
    arrow->set_color(engine::color(0.0f, 1.0f, 0.4f, 1.0f));
    s->set_widgets(line, pic, arrow);
    slots.push_back(s);
  }
  row->set_slot_items(slots);
}

// A skill slot of the overview: the slot's picture, whose button takes the tap, and the drop arrow.
void build_skill_equip_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_size_delta({120.0f, 120.0f});
  auto* item = root.add_component<manage::overview::skill_equip_item>();
  auto* pic = make_pic_skill(&root, "pic", {0.0f, 0.0f}, {96.0f, 96.0f}, true);
  // Same wiring as in the tree row: the picture's button forwards the tap to the item on the root,
  // if the ref still holds it.
  engine::ref<manage::overview::skill_equip_item> target(item);
  pic->game_obj().get_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  // The arrow covers y 55 to 69, clear of the 96 high picture that ends at 48, and so sticks out 9
  // above the 120 high root.
  auto* arrow = kit::make_image(&root, "img_arrow", {0.0f, 62.0f}, {24.0f, 14.0f});
  arrow->set_color(engine::color(0.0f, 1.0f, 0.4f, 1.0f));
  item->set_widgets(pic, arrow);
}

void make_skill_page_impl(game_object* in_contents) {
  // Position and size equal those of the awakening page, so both pages fill the same area of the
  // contents.
  auto* page = kit::make_box(in_contents, "part_skill", {250.0f, -40.0f}, {560.0f, 600.0f});
  auto* part = page->add_component<manage::skill::part_skill>();
  auto* tab = kit::make_box(page, "tab", {0.0f, 270.0f}, {560.0f, 50.0f});
  // The tabs are 130 wide at a step of 140, which leaves gaps of 10 and covers -275 to 275 of the
  // 560 wide strip.
  kit::make_tab(tab, "item_all", {-210.0f, 0.0f}, {130.0f, 44.0f});
  kit::make_tab(tab, "item_active", {-70.0f, 0.0f}, {130.0f, 44.0f});
  kit::make_tab(tab, "item_passive", {70.0f, 0.0f}, {130.0f, 44.0f});
  kit::make_tab(tab, "item_berserker", {210.0f, 0.0f}, {130.0f, 44.0f});
  // The list covers y -260 to 240, which leaves 5 below the tab strip (lower edge 245) and 5 above
  // the proficiency panel (upper edge -265). A taller list would run under one of them.
  part->set_list(
      kit::make_list<manage::skill::list>(page, hero_templates::SKILL_ITEM, {0.0f, -10.0f}, {560.0f, 500.0f}));
  auto* panel = kit::make_box(page, "proficiency_lv", {0.0f, -295.0f}, {560.0f, 60.0f});
  auto* gauge = kit::make_image(panel, "img_gauge", {100.0f, -14.0f}, {300.0f, 14.0f});
  // Filled and horizontal together let the gauge show a share of its 300 width instead of being
  // resized.
  gauge->set_type(engine::ui::image_type::filled);
  gauge->set_fill_method(engine::ui::fill_method::horizontal);
  panel->add_component<manage::skill::proficiency_lv>()->set_widgets(
      kit::make_text(panel, "txt_title", {-180.0f, 12.0f}, {200.0f, 30.0f}),
      kit::make_text(panel, "txt_value", {100.0f, 12.0f}, {300.0f, 26.0f}),
      kit::make_text(panel, "txt_buff", {-180.0f, -16.0f}, {200.0f, 26.0f}), gauge);
}

manage::skill_brief* make_skill_brief_impl(game_object* in_contents) {
  auto* panel = kit::make_box(in_contents, "skill_brief", {-290.0f, -40.0f}, {440.0f, 560.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.1f, 0.1f, 0.2f, 0.95f));
  // The component comes before the buttons because they bind it as their click target. The widgets
  // are collected in w and handed over in one call at the end.
  auto* brief = panel->add_component<manage::skill_brief>();
  using sb = manage::skill_brief;
  manage::skill_brief::widgets w;
  // The brief's picture is for show: the button flag is false and no listener is attached, unlike
  // in the tree row and the overview slot.
  w.pic_skill = make_pic_skill(panel, "pic_skill", {-140.0f, 190.0f}, {90.0f, 90.0f}, false);
  w.txt_name = kit::make_text(panel, "txt_name", {50.0f, 200.0f}, {280.0f, 40.0f});
  w.txt_desc = kit::make_text(panel, "txt_desc", {0.0f, 40.0f}, {380.0f, 200.0f});
  // Builds a button with a title above an icon and a cost, and ties its click to the given method
  // of the brief. It returns the btn_buy rather than the button, since that is what w holds for
  // the three priced buttons.
  auto cost_button = [&](const char* in_name, vec2 in_pos, void (sb::*in_handler)()) {
    auto* b = kit::make_button(panel, in_name, in_pos, brief, in_handler, {180.0f, 60.0f}, "");
    auto* cost = b->game_obj().add_component<btn_buy>();
    cost->set_widgets(b->game_obj().get_component<engine::ui::image>(),
                      kit::make_image(&b->game_obj(), "img_cost", {-60.0f, -14.0f}, {24.0f, 24.0f}),
                      kit::make_text(&b->game_obj(), "txt_cost", {16.0f, -14.0f}, {130.0f, 26.0f}, kit::MIDDLE_LEFT));
    cost->set_txt_title(kit::make_text(&b->game_obj(), "txt_title", {0.0f, 14.0f}, {170.0f, 26.0f}, kit::CENTRED));
    return cost;
  };
  w.btn_buy = cost_button("btn_buy", {-100.0f, -120.0f}, &sb::onBuyClick);
  // Shares the place of the buy button at (-100, -120), so the two cover one another if both are
  // shown.
  w.btn_level_up = cost_button("btn_level_up", {-100.0f, -120.0f}, &sb::onLevelUpClick);
  w.btn_reset = cost_button("btn_reset", {100.0f, -120.0f}, &sb::onResetClick);
  w.btn_equip =
      kit::make_button(panel, "btn_equip", {-100.0f, -200.0f}, brief, &sb::onEquipClick, {180.0f, 60.0f}, "Equip");
  w.btn_unequip =
      kit::make_button(panel, "btn_unequip", {100.0f, -200.0f}, brief, &sb::onUnequipClick, {180.0f, 60.0f}, "Unequip");
  // The close button is not kept in w; its click handler is its one tie to the brief.
  kit::make_button(panel, "btn_close", {180.0f, 230.0f}, brief, &sb::onCloseClick, {50.0f, 50.0f}, "X");
  brief->set_widgets(w);
  return brief;
}

}  // namespace

void hero_templates::make_skill_page(engine::game_object* in_contents) { make_skill_page_impl(in_contents); }

ns_hero::manage::skill_brief* hero_templates::make_skill_brief(engine::game_object* in_contents) {
  return make_skill_brief_impl(in_contents);
}

// Binds both row builders to their paths. The skill page's list asks for SKILL_ITEM by that same
// constant, so the registration has to come before rows are instantiated.
void hero_templates::register_skill() {
  engine::templates::add(SKILL_ITEM, build_skill_item);
  engine::templates::add(SKILL_EQUIP_ITEM, build_skill_equip_item);
}
