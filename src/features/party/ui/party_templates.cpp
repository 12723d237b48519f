/*
 * Builds the widget trees of the three party popups and of the rows in the save and load lists.
 * Each builder creates the objects under a given root, adds the view component and finally passes
 * it the widgets through set_widgets(). The save and load popups share one window layout and
 * differ in their types, text keys and row template; rows are reached by template name, so
 * register_all() must run before a list makes its items.
 */
#include "src/features/party/ui/party_templates.h"

#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/features/party/ui/load/party_load.h"
#include "src/features/party/ui/name_set/party_name_set.h"
#include "src/features/party/ui/party_list.h"
#include "src/features/party/ui/save/party_save.h"
#include "src/model/player/ui/player_templates.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/game/lang_mgr.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

constexpr float PIC_SIZE = 90.0f;

// Looks the text up once while building; the button keeps that text and not the key.
void label(engine::ui::button* in_btn, const char* in_key) { kit::set_label(in_btn, lang_mgr::instance().get_text(in_key)); }

// The name, the kept party and the two buttons of a save or load row.
template <class Item>
void build_row(game_object& root, void (Item::*in_action)(), const char* in_action_key) {
  // One layout serves both row types: Item decides the component, and in_action the method the
  // main button calls.
  kit::make_row_root(root, {620.0f, 120.0f});
  auto* row = root.add_component<Item>();
  auto* name = kit::make_text(&root, "txt_name", {-200.0f, 0.0f}, {200.0f, 50.0f}, kit::MIDDLE_LEFT);
  auto* party = party_templates::make_party_list(&root, "party", {20.0f, 0.0f});
  // The name handler belongs to the shared base slot::item, so the row is cast to that base to
  // match the class of the method pointer. The action button below needs no cast, as its method is
  // the row type's own.
  auto* name_set = kit::make_button(&root, "btn_name_set", {-200.0f, -40.0f}, static_cast<ns_party::slot::item*>(row),
                                    &ns_party::slot::item::onNameSetClick, {160.0f, 36.0f});
  label(kit::make_button(&root, "btn_action", {230.0f, 0.0f}, row, in_action, {130.0f, 60.0f}), in_action_key);
  row->set_widgets(name, party, name_set);
}

// Fixes the row type, handler and text key, leaving a function that takes only the root, the form
// register_all() passes to the template store.
void build_save_item(game_object& root) { build_row(root, &ns_party::save::item::onSaveClick, "SAVE"); }
void build_load_item(game_object& root) { build_row(root, &ns_party::load::item::onLoadClick, "LOAD"); }

void title(game_object* in_window, const char* in_key) {
  kit::make_text(in_window, "txt_title", {0.0f, 350.0f}, {500.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text(in_key));
}

// The window, the title, the edited party, the help line, the slot list and the close button of
// both popups.
template <class Popup, class List>
struct slot_popup_parts {
  // Plain pointers to objects placed under the popup's root; they serve only to carry the parts to
  // the builder that wires them.
  Popup* popup = nullptr;
  List* rows = nullptr;
  ns_party::party_list* current = nullptr;
  engine::ui::text* help = nullptr;
  game_object* window = nullptr;
};

// Leaves set_widgets() to the caller, because the save popup takes one widget more than the load
// popup.
template <class Popup, class List>
slot_popup_parts<Popup, List> build_slot_popup(game_object& root, const char* in_title, const char* in_row) {
  slot_popup_parts<Popup, List> out;
  out.window = kit::make_popup_window(root, {700.0f, 800.0f});
  out.popup = root.add_component<Popup>();
  title(out.window, in_title);
  out.current = party_templates::make_party_list(out.window, "current_party_list", {0.0f, 260.0f});
  out.help = kit::make_text(out.window, "txt_help", {0.0f, 180.0f}, {640.0f, 60.0f});
  // in_row is the name of a row template, and its row component must be the type that List holds.
  out.rows = kit::make_list<List>(out.window, in_row, {0.0f, -110.0f}, {640.0f, 480.0f});
  kit::make_button(out.window, "btn_close", {300.0f, 360.0f}, static_cast<ns_popup::popup*>(out.popup),
                   &ns_popup::popup::onCloseClick, {70.0f, 50.0f}, "X");
  return out;
}

}  // namespace

// The box is exactly as wide as its pictures, so the row can be placed by its centre.
ns_party::party_list* party_templates::make_party_list(game_object* in_parent, const char* in_name, vec2 in_pos) {
  auto* box = kit::make_box(in_parent, in_name, in_pos, {PIC_SIZE * PARTY_LIST_PICTURES, PIC_SIZE});
  auto* row = box->add_component<ns_party::party_list>();
  for (int i = 0; i < PARTY_LIST_PICTURES; ++i) {
    // Centres the pictures on the box. If there were five, i = 0 would give (0 - 2) * 90 = -180, i
    // = 2 gives 0 and i = 4 gives 180. Dividing by 2.0f keeps the half step that an even count
    // needs.
    const float x = (static_cast<float>(i) - (PARTY_LIST_PICTURES - 1) / 2.0f) * PIC_SIZE;
    // Each cell is 6 narrower than the 90 step, which leaves a gap of 6 between neighbours.
    auto* cell = kit::make_box(box, "pic", {x, 0.0f}, {PIC_SIZE - 6.0f, PIC_SIZE - 6.0f});
    ns_pic::pic_soldier* pic = player_templates::make_pic_soldier(cell);
    auto& rt = engine::ui::rect_transform::of(pic->game_obj());
    rt.set_size_delta({PIC_SIZE - 6.0f, PIC_SIZE - 6.0f});
    rt.set_anchored_position({0.0f, 0.0f});
    // The picture's image would otherwise take the pointer itself; with its raycast off, a tap can
    // reach what lies behind it.
    if (auto* hit = pic->game_obj().get_component<engine::ui::image>()) hit->set_raycast_target(false);
    // Added left to right, the order party_list relies on when it puts slot 0 in the last picture.
    row->add_item(pic);
  }
  return row;
}

// These names must match the ones build_save() and build_load() give to their lists.
void party_templates::register_all() {
  engine::templates::add(PARTY_SAVE_ITEM, build_save_item);
  engine::templates::add(PARTY_LOAD_ITEM, build_load_item);
}

void party_templates::build_save(game_object& root) {
  auto parts = build_slot_popup<ns_party::save::party_save, ns_party::save::list>(root, "PARTY_SAVE", PARTY_SAVE_ITEM);
  // The button gets no label of its own: btn_buy on the same object holds the title in the upper
  // half and the cost icon and amount in the lower half.
  auto* add = kit::make_button(parts.window, "btn_slot_add", {0.0f, -360.0f}, parts.popup,
                               &ns_party::save::party_save::onSlotAddClick, {300.0f, 64.0f});
  auto* cost = add->game_obj().add_component<btn_buy>();
  cost->set_widgets(add->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&add->game_obj(), "img_cost", {-40.0f, -16.0f}, {26.0f, 26.0f}),
                    kit::make_text(&add->game_obj(), "txt_cost", {30.0f, -16.0f}, {120.0f, 28.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(&add->game_obj(), "txt_title", {0.0f, 14.0f}, {280.0f, 30.0f}, kit::CENTRED));
  // The cost widget goes to the popup as well, since the popup handles the tap on this button.
  parts.popup->set_widgets(parts.help, parts.rows, parts.current, cost);
}

void party_templates::build_load(game_object& root) {
  auto parts = build_slot_popup<ns_party::load::party_load, ns_party::load::list>(root, "PARTY_LOAD", PARTY_LOAD_ITEM);
  parts.popup->set_widgets(parts.help, parts.rows, parts.current);
}

void party_templates::build_name_set(game_object& root) {
  using p_t = ns_party::name_set::party_name_set;
  auto* window = kit::make_popup_window(root, {600.0f, 360.0f});
  auto* p = root.add_component<p_t>();
  kit::make_text(window, "txt_title", {0.0f, 130.0f}, {500.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("NAME_SET"));
  auto* box = kit::make_box(window, "input_name", {0.0f, 20.0f}, {440.0f, 60.0f});
  box->add_component<engine::ui::image>();
  auto* input = box->add_component<engine::ui::input_field>();
  // The input field draws through a separate text object, which must be created and assigned here.
  // It is 20 narrower than the box, leaving 10 on each side.
  input->set_text_component(kit::make_text(box, "Text", {0.0f, 0.0f}, {420.0f, 50.0f}, kit::MIDDLE_LEFT));
  label(kit::make_button(window, "btn_confirm", {-100.0f, -110.0f}, p, &p_t::onConfirmClick), "CONFIRM");
  kit::make_button(window, "btn_close", {100.0f, -110.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {160.0f, 60.0f}, lang_mgr::instance().get_text("CLOSE"));
  // Without this the popup has no input: str_name() would return "" and confirming would clear the
  // slot's name.
  p->set_widgets(input);
}
