/*
 * Builds the element change popup with its row template, and the three armour popups. Each popup
 * builder makes the window, adds the popup's component to root, creates the widgets under the
 * window and finishes with set_widgets(), which gives the component its pointers. The component
 * comes before the buttons because their clicks are bound to it. make_armor_texts() supplies the
 * parts shared by the two overview popups; the take popup places its own texts and figure.
 */
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/services/app/ui/pic/property.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/equipment/ui/armor_take/equipment_armor_take.h"
#include "src/features/equipment/ui/equipment_templates.h"
#include "src/features/equipment/ui/overview/equipment_armor_overview.h"
#include "src/features/equipment/ui/overview/equipment_armor_overview_have.h"
#include "src/features/equipment/ui/property_change/equipment_property_change.h"

// The property-change popup and the armour popups; the equipment screen and its cells are built
// in equipment_templates.cpp.

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

}  // namespace

void equipment_templates::build_property_change_item(game_object& root) {
  engine::ui::rect_transform::of(root).set_size_delta({460.0f, 70.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.1f));
  // The button sits on the row's root, so the row as a whole is the button, not one part of it.
  auto* btn = root.add_component<engine::ui::button>();
  auto* row = root.add_component<ns_equipment::property_change::item>();
  auto* symbol_obj = kit::make_box(&root, "property", {-180.0f, 0.0f}, {56.0f, 56.0f});
  auto* symbol = symbol_obj->add_component<ns_pic::property>();
  symbol->set_transform_obj(symbol_obj);
  // The mark is 4 smaller than the row each way, 456 by 66 against 460 by 70, and its alpha of
  // 0.35 lets the row show through.
  auto* select = kit::make_image(&root, "img_select", {0.0f, 0.0f}, {456.0f, 66.0f});
  select->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.35f));
  row->set_widgets(btn, kit::make_text(&root, "txt_title", {30.0f, 0.0f}, {340.0f, 56.0f}, kit::MIDDLE_LEFT), select, symbol);
}

void equipment_templates::build_property_change(game_object& root) {
  auto* window = kit::make_popup_window(root, {540.0f, 640.0f});
  auto* p = root.add_component<ns_equipment::property_change::equipment_property_change>();
  kit::make_text(window, "txt_title", {0.0f, 280.0f}, {440.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("PROPERTY_CHANGE"));
  // The list gets a template path instead of a row object; register_all() must have put
  // build_property_change_item() under that path before rows can be created.
  auto* rows = kit::make_list<ns_equipment::property_change::list>(
      window, equipment_templates::EQUIPMENT_PROPERTY_CHANGE_ITEM, {0.0f, 20.0f}, {480.0f, 440.0f});
  using pc = ns_equipment::property_change::equipment_property_change;
  auto* change_btn = kit::make_button(window, "btn_change", {0.0f, -260.0f}, p, &pc::onChangeClick, {220.0f, 70.0f});
  auto* change = change_btn->game_obj().add_component<btn_buy>();
  change->set_widgets(change_btn->game_obj().get_component<engine::ui::image>(),
                      kit::make_image(&change_btn->game_obj(), "img_cost", {-70.0f, -16.0f}, {26.0f, 26.0f}),
                      kit::make_text(&change_btn->game_obj(), "txt_cost", {20.0f, -16.0f}, {150.0f, 28.0f}, kit::MIDDLE_LEFT));
  kit::make_button(window, "btn_close", {230.0f, 280.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(rows, change);
}

namespace {

namespace ov_armor = ns_equipment::overview;

// The name, the bonuses, the help line and the figure's place, shared by the armour popups.
struct armor_texts {
  // Filled by position in make_armor_texts(). The first three are all text pointers, so reordering
  // the fields without the initialisers would compile and swap the texts.
  engine::ui::text* name;
  engine::ui::text* ability_have;
  engine::ui::text* help;
  game_object* transform_unit;
};

// The unit box is left empty here; it just marks where a figure can go.
armor_texts make_armor_texts(game_object* in_window) {
  return {kit::make_text(in_window, "txt_name", {0.0f, 250.0f}, {460.0f, 50.0f}, kit::CENTRED),
          kit::make_text(in_window, "txt_ability_have", {0.0f, -90.0f}, {460.0f, 110.0f}),
          kit::make_text(in_window, "txt_help", {0.0f, -160.0f}, {460.0f, 36.0f}, kit::CENTRED),
          kit::make_box(in_window, "unit", {0.0f, 200.0f}, {240.0f, 220.0f})};
}

}  // namespace

void equipment_templates::build_armor_overview(game_object& root) {
  auto* window = kit::make_popup_window(root, {520.0f, 600.0f});
  auto* p = root.add_component<ov_armor::equipment_armor_overview>();
  const armor_texts t = make_armor_texts(window);
  ov_armor::equipment_armor_overview::widgets w;
  w.txt_name = t.name;
  w.txt_ability_have = t.ability_have;
  w.txt_help = t.help;
  w.transform_unit = t.transform_unit;
  // Kept in the widgets, unlike the close button, so the popup can reach the take button after the
  // build.
  w.btn_take =
      kit::make_button(window, "btn_take", {0.0f, -240.0f}, p, &ov_armor::equipment_armor_overview::onTakeClick);
  kit::make_button(window, "btn_close", {220.0f, 260.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}

void equipment_templates::build_armor_overview_have(game_object& root) {
  using have = ov_armor::equipment_armor_overview_have;
  auto* window = kit::make_popup_window(root, {520.0f, 600.0f});
  auto* p = root.add_component<have>();
  const armor_texts t = make_armor_texts(window);
  have::widgets w;
  w.txt_name = t.name;
  w.txt_ability_have = t.ability_have;
  w.txt_help = t.help;
  w.transform_unit = t.transform_unit;
  const lang_mgr& lang = lang_mgr::instance();
  // Equip and unequip share one position and size, so they cover each other if both are active.
  // The popup gets both pointers, and each button has its own handler.
  w.btn_equip = kit::make_button(window, "btn_equip", {-120.0f, -240.0f}, p, &have::onEquipClick, {200.0f, 64.0f},
                                 lang.get_text("EQUIP"));
  w.btn_unequip = kit::make_button(window, "btn_unequip", {-120.0f, -240.0f}, p, &have::onUnequipClick, {200.0f, 64.0f},
                                   lang.get_text("UNEQUIP"));
  // The level-up button is put together by hand: btn_buy_continuity sits on a plain box with an
  // image, and no click handler is bound here as it is for the other buttons. The popup receives
  // the component itself through w.
  auto* btn_obj = kit::make_box(window, "btn_levelup", {120.0f, -240.0f}, {200.0f, 64.0f});
  btn_obj->add_component<engine::ui::image>();
  w.btn_levelup = btn_obj->add_component<btn_buy_continuity>();
  w.btn_levelup->set_widgets(kit::make_image(btn_obj, "img_cost", {-70.0f, -12.0f}, {28.0f, 28.0f}),
                             kit::make_text(btn_obj, "txt_cost", {20.0f, -12.0f}, {150.0f, 30.0f}, kit::MIDDLE_LEFT));
  // The title goes in through its own setter, as set_widgets() is given just the cost icon and
  // cost text.
  w.btn_levelup->set_txt_title(kit::make_text(btn_obj, "txt_title", {0.0f, 14.0f}, {190.0f, 30.0f}, kit::CENTRED));
  kit::make_button(window, "btn_close", {220.0f, 260.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}

void equipment_templates::build_armor_take(game_object& root) {
  using take = ns_equipment::armor_take::equipment_armor_take;
  auto* window = kit::make_popup_window(root, {520.0f, 560.0f});
  auto* p = root.add_component<take>();
  take::widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {0.0f, 230.0f}, {460.0f, 50.0f}, kit::CENTRED);
  w.transform_unit = kit::make_box(window, "unit", {0.0f, 180.0f}, {240.0f, 220.0f});
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, -110.0f}, {460.0f, 60.0f});
  // The equip button is not in the widgets: its click reaches onEquipClick() directly, and that
  // method works from the index stored by set_info().
  auto* equip = kit::make_button(window, "btn_equip", {0.0f, -210.0f}, p, &take::onEquipClick, {220.0f, 64.0f});
  // make_button() gets no label here, so the caption is set on the button's child named Text. If
  // that child or its text component is absent, the caption is left alone and the build goes on.
  if (auto* label = equip->game_obj().transform().find("Text")) {
    if (auto* txt = label->game_obj().get_component<engine::ui::text>()) {
      txt->set_text(lang_mgr::instance().get_text("EQUIP"));
    }
  }
  kit::make_button(window, "btn_close", {220.0f, 240.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}
