// The select popup's templates: the tabs with their dots, the three pages' lists and the cell.
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/model/player/ui/player_templates.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace ns_dungeon::select {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// Three cells take 900 of the 1000 units of list width that make_page gives, before any spacing,
// and the height of 460 fits within its 480.
constexpr vec2 CELL = {300.0f, 460.0f};

// Puts the alarm component on the tab and hands it the dot as a separate object, so the dot can be
// switched without touching the object the alarm lives on.
template <class Alarm>
void add_alarm(game_object* in_tab) {
  auto* dot = in_tab->add_component<Alarm>();
  auto* img = kit::make_image(in_tab, "img_alarm", {100.0f, 22.0f}, {16.0f, 16.0f});
  img->set_color(engine::color(1.0f, 0.15f, 0.15f, 1.0f));
  dot->set_game_obj_alarm(&img->game_obj());
}

void build_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Anchors and pivot are all at the left middle, so a cell's x position is the distance from its
  // parent's left edge to its own left edge.
  rt.set_anchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rt.set_pivot({0.0f, 0.5f});
  rt.set_size_delta(CELL);
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* cell = root.add_component<item>();
  item::widgets w;
  w.img_pic = kit::make_image(&root, "img_pic", {0.0f, 100.0f}, {260.0f, 220.0f});
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, -40.0f}, {280.0f, 40.0f});
  w.txt_title->set_alignment(engine::ui::text_anchor::middle_center);
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -110.0f}, {280.0f, 80.0f});
  // Needed for the coloured values that item's line() writes into this text.
  w.txt_desc->set_supports_rich_text(true);
  w.txt_desc->set_alignment(engine::ui::text_anchor::middle_left);
  // If the key template cannot be instantiated, w.key stays null and the cell works without a
  // counter.
  if (game_object* key = engine::templates::instantiate(player_templates::GOODS_KEY, &root)) {
    key->set_name("key");
    engine::ui::rect_transform::of(*key).set_anchored_position({0.0f, -190.0f});
    w.key = key->get_component<ns_goods::goods_key>();
  }
  cell->set_widgets(w);
  auto* btn = root.add_component<engine::ui::button>();
  // The handler captures a checked reference instead of the raw pointer, so a tap that arrives
  // after the cell is gone does nothing.
  engine::ref<item> target(cell);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
}

void make_page(game_object* in_contents, const char* in_name, tab_type in_tab) {
  auto* page = kit::make_box(in_contents, in_name, {0.0f, -40.0f}, {1100.0f, 520.0f});
  // The list receives the template's path, not an object, so register_templates has to run before
  // cells are instantiated.
  auto* cells = kit::make_list<list>(page, dungeon_select::ITEM, {0.0f, 0.0f}, {1000.0f, 480.0f});
  page->add_component<part_select>()->set_widgets(in_tab, cells);
}

}  // namespace

// The object names used here are the ones init_tab and init_part search for; renaming one on one
// side leaves its tab or page unfound.
void dungeon_select::build(game_object& root) {
  auto* window = kit::make_popup_window(root, {1200.0f, 720.0f});
  auto* p = root.add_component<dungeon_select>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1200.0f, 720.0f});
  auto* tab = kit::make_box(contents, "tab", {-270.0f, 300.0f}, {660.0f, 64.0f});
  add_alarm<tab_alarm_dungeon>(kit::make_tab(tab, "item_dungeon", {-220.0f, 0.0f}, {200.0f, 56.0f}));
  add_alarm<tab_alarm_pvp>(kit::make_tab(tab, "item_pvp", {0.0f, 0.0f}, {200.0f, 56.0f}));
  // Gets no alarm component, so the raid tab carries no dot.
  kit::make_tab(tab, "item_raid", {220.0f, 0.0f}, {200.0f, 56.0f});
  make_page(contents, "part_dungeon", tab_type::DUNGEON);
  make_page(contents, "part_pvp", tab_type::PVP);
  make_page(contents, "part_raid", tab_type::RAID);
  // The cast gives the target the same class as the handler, which is a member of the base popup.
  kit::make_button(window, "btn_close", {550.0f, 320.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {80.0f, 60.0f}, "X");
}

void dungeon_select::register_templates() { engine::templates::add(ITEM, build_item); }

}  // namespace ns_dungeon::select
