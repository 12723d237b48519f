/*
 * Adapts the dungeons' parameter structs to the game's own message, confirm and exit popups, and
 * builds the widget trees for the three. Each set_info reads its struct, flattens it into a list
 * of values in the order its base expects and lets the base do the rest. Each build makes a
 * window, adds the popup component to the root, wires the buttons to base class handlers and hands
 * the widgets over.
 */
#include "src/features/dungeon/ui/common/dungeon_common_popup.h"

#include <any>
#include <vector>

#include "engine/core/game_object.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace ns_dungeon {

namespace {

using kit = popup_template_kit;

// The base popups read their values by position; the struct is laid out in that order.
logic::enums::obj_list as_list(std::vector<std::any> in_values) {
  return std::make_shared<std::vector<std::any>>(std::move(in_values));
}

// The six leading values shared by the message and confirm popups. Both bases find a value by its
// place, so reordering here shifts the meaning for both. std::any also keeps the exact type, so a
// field whose type changes in the struct no longer matches a cast to the old one.
std::vector<std::any> message_values(const common_message& in_message) {
  return {in_message.title, in_message.desc, in_message.on_ok, in_message.ok_obj, in_message.on_cancel,
          in_message.cancel_obj};
}

}  // namespace

namespace common_popup {

bool dungeon_common_popup::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<common_params>(in_obj_list);
  if (!p) return false;
  std::vector<std::any> values = message_values(*p);
  // These fill places 6 and 7, counted from 0, after the six shared values.
  values.emplace_back(p->is_hide_using_back_btn);
  values.emplace_back(p->use_close_btn);
  return ::common_popup::set_info(as_list(std::move(values)));
}

bool dungeon_common_confirm_popup::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<common_confirm_params>(in_obj_list);
  if (!p) return false;
  std::vector<std::any> values = message_values(*p);
  // Place 6 is the button's text here, where the message popup has the back-button flag; that flag
  // moves to place 7. The two lists are therefore not interchangeable.
  values.emplace_back(p->confirm_text);
  values.emplace_back(p->is_hide_using_back_btn);
  return ::common_confirm_popup::set_info(as_list(std::move(values)));
}

void dungeon_common_popup::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {640.0f, 400.0f});
  auto* p = in_root.add_component<dungeon_common_popup>();
  widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  // The component is cast to the base so that the target and the member function pointer name the
  // same class.
  auto* yes = kit::make_button(window, "btn_yes", {-120.0f, -140.0f}, static_cast<::common_popup*>(p),
                               &::common_popup::onClickYes);
  // The caption belongs to the button's own object tree, so it is looked up there and passed along
  // as a separate widget.
  w.txt_yes = yes->game_obj().get_component_in_children<engine::ui::text>(true);
  w.btn_no = kit::make_button(window, "btn_no", {120.0f, -140.0f}, static_cast<::common_popup*>(p),
                              &::common_popup::onClickNo);
  w.btn_close = kit::make_button(window, "btn_close", {280.0f, 160.0f}, static_cast<ns_popup::popup*>(p),
                                 &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}

void dungeon_common_confirm_popup::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {640.0f, 400.0f});
  auto* p = in_root.add_component<dungeon_common_confirm_popup>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, kit::CENTRED);
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  auto* confirm = kit::make_button(window, "btn_confirm", {0.0f, -140.0f}, static_cast<::common_confirm_popup*>(p),
                                   &::common_confirm_popup::onClickConfirm);
  kit::make_button(window, "btn_close", {280.0f, 160.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  auto* caption = confirm->game_obj().get_component_in_children<engine::ui::text>(true);
  // A starting caption; set_info passes the caller's confirm_text to the base, which has this text
  // through set_widgets.
  caption->set_text("OK");
  p->set_widgets(title, desc, caption);
}

}  // namespace common_popup

namespace exit_confirm {

bool dungeon_exit_confirm::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<exit_confirm_params>(in_obj_list);
  if (!p) return false;
  // This base has its own order of five values: the button text comes before the callbacks, and no
  // callback objects are passed.
  return ::exit_confirm::set_info(as_list({p->title, p->desc, p->yes_text, p->on_yes, p->on_no}));
}

void dungeon_exit_confirm::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {640.0f, 400.0f});
  auto* p = in_root.add_component<dungeon_exit_confirm>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, kit::CENTRED);
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  auto* yes = kit::make_button(window, "btn_yes", {-120.0f, -140.0f}, static_cast<::exit_confirm*>(p),
                               &::exit_confirm::onYesClick);
  // The btn_common goes on the yes button's object, not on the popup's root, and is handed over in
  // place of a caption text.
  auto* yes_btn = yes->game_obj().add_component<btn_common>();
  kit::make_button(window, "btn_no", {120.0f, -140.0f}, static_cast<::exit_confirm*>(p), &::exit_confirm::onNoClick);
  p->set_widgets(title, desc, yes_btn);
}

}  // namespace exit_confirm

}  // namespace ns_dungeon
