/*
 * Builds the object trees of the five account popups in code. Each builder makes the window, adds
 * the popup component to the root, creates the widgets with their handlers bound to that
 * component, and hands over through set_widgets those the popup reads or changes later. The
 * component has to exist before the buttons, because they are given its pointer. Fixed texts are
 * looked up in lang_mgr while building.
 */
#include "src/services/net/ui/account_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/ui/account_manage.h"
#include "src/services/net/ui/account_reset_popup.h"
#include "src/services/net/ui/connect_code.h"
#include "src/services/net/ui/connect_code_input.h"
#include "src/services/net/ui/nickname_change_popup.h"

namespace {

using engine::game_object;
using kit = popup_template_kit;

// The label of a button made by the kit.
engine::ui::button* label(engine::ui::button* in_button, const char* in_key) {
  // A null button is passed through, and a button without a text child keeps its look, so calls
  // can be nested around make_button.
  if (!in_button) return in_button;
  if (auto* t = in_button->game_obj().get_component_in_children<engine::ui::text>())
    t->set_text(lang_mgr::instance().get_text(in_key));
  return in_button;
}

// Callers pass half the window height less 50 as in_y: a 560 high window gives 280 - 50 = 230, a
// 400 high one 150. Change both together.
void title(game_object* in_window, const char* in_key, float in_y) {
  kit::make_text(in_window, "txt_title", {0.0f, in_y}, {600.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text(in_key));
}

void close_button(game_object* in_window, ns_popup::popup* in_popup, engine::vec2 in_pos) {
  // The template argument is spelled out as the base popup because onCloseClick belongs to it;
  // this lets one helper serve every popup type here.
  label(kit::make_button<ns_popup::popup>(in_window, "btn_close", in_pos, in_popup, &ns_popup::popup::onCloseClick),
        "CLOSE");
}

engine::ui::input_field* input_box(game_object* in_window, const char* in_name, engine::vec2 in_pos) {
  auto* box = kit::make_box(in_window, in_name, in_pos, {440.0f, 60.0f});
  box->add_component<engine::ui::image>();
  auto* input = box->add_component<engine::ui::input_field>();
  // The field shows its text through this child, so it has to be connected here. At 420 by 50
  // inside a 440 by 60 box, the text is 20 narrower and 10 lower than its frame.
  input->set_text_component(kit::make_text(box, "Text", {0.0f, 0.0f}, {420.0f, 50.0f}, kit::MIDDLE_LEFT));
  return input;
}

}  // namespace

void account_templates::build_account_manage(game_object& root) {
  using p_t = ns_account::account_manage;
  auto* window = kit::make_popup_window(root, {720.0f, 560.0f});
  auto* p = root.add_component<p_t>();
  title(window, "ACCOUNT", 230.0f);
  auto* help = kit::make_text(window, "txt_help", {0.0f, 170.0f}, {680.0f, 60.0f});
  // The uid text sits inside its own box because account_manage switches the box, not the text,
  // and hides it in init.
  auto* uid_viewer = kit::make_box(window, "obj_uid_viewer", {0.0f, 120.0f}, {680.0f, 40.0f});
  kit::make_text(uid_viewer, "txt_uid", {0.0f, 0.0f}, {680.0f, 40.0f}, kit::CENTRED);
  // Each code button is wrapped in a box, and the box is what set_widgets receives: account_manage
  // turns these on and off as game objects.
  auto* code_make = kit::make_box(window, "obj_code_make", {-180.0f, 50.0f}, {200.0f, 70.0f});
  label(kit::make_button(code_make, "btn_code_make", {0.0f, 0.0f}, p, &p_t::onConnectCodeMakeClick), "CODE_MAKE");
  auto* code_input = kit::make_box(window, "obj_code_input", {180.0f, 50.0f}, {200.0f, 70.0f});
  label(kit::make_button(code_input, "btn_code_input", {0.0f, 0.0f}, p, &p_t::onConnectCodeInputClick), "CODE_INPUT");
  label(kit::make_button(window, "btn_nickname_change", {-180.0f, -40.0f}, p, &p_t::onNicknameChangeClick),
        "NICKNAME_CHANGE");
  label(kit::make_button(window, "btn_logout", {180.0f, -40.0f}, p, &p_t::onLogoutClick), "LOGOUT");
  label(kit::make_button(window, "btn_reset", {-180.0f, -130.0f}, p, &p_t::onResetClick), "ACCOUNT_RESET");
  label(kit::make_button(window, "btn_delete", {180.0f, -130.0f}, p, &p_t::onDeleteClick), "DELETE_ACCOUNT");
  close_button(window, p, {0.0f, -230.0f});
  // The order has to match set_widgets: the last three arguments share one type, so a swap would
  // compile and switch the wrong box.
  p->set_widgets(help, uid_viewer, code_make, code_input);
}

void account_templates::build_account_reset(game_object& root) {
  using p_t = ns_account::account_reset_popup;
  auto* window = kit::make_popup_window(root, {640.0f, 400.0f});
  auto* p = root.add_component<p_t>();
  title(window, "ACCOUNT_RESET", 150.0f);
  // The same key is shown as the error notice when the typed word is wrong, so the instruction and
  // the notice read alike.
  kit::make_text(window, "txt_desc", {0.0f, 80.0f}, {600.0f, 60.0f})
      ->set_text(lang_mgr::instance().get_text("ACCOUNT_RESET_HELP"));
  auto* input = input_box(window, "input", {0.0f, 0.0f});
  label(kit::make_button(window, "btn_confirm", {-100.0f, -120.0f}, p, &p_t::onConfirmClick), "CONFIRM");
  close_button(window, p, {100.0f, -120.0f});
  // Without this the popup's str_input() gives an empty string, which never matches the confirm
  // word, and update() returns early.
  p->set_widgets(input);
}

void account_templates::build_nickname_change(game_object& root) {
  using p_t = ns_account::nickname_change_popup;
  auto* window = kit::make_popup_window(root, {640.0f, 420.0f});
  auto* p = root.add_component<p_t>();
  title(window, "NICKNAME", 160.0f);
  auto* input = input_box(window, "input_nickname", {0.0f, 60.0f});
  auto* help = kit::make_text(window, "txt_nickname_help", {0.0f, -10.0f}, {600.0f, 40.0f});
  // Gets no label here, unlike the other buttons; it carries a btn_buy with a cost icon and a cost
  // text instead.
  auto* confirm = kit::make_button(window, "btn_confirm", {-100.0f, -140.0f}, p, &p_t::onConfirmClick);
  auto* cost = confirm->game_obj().add_component<btn_buy>();
  // btn_buy takes the button's own image, while the icon and the cost text are made as children of
  // the button.
  cost->set_widgets(confirm->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&confirm->game_obj(), "img_cost", {-55.0f, -14.0f}, {26.0f, 26.0f}),
                    kit::make_text(&confirm->game_obj(), "txt_cost", {20.0f, -14.0f}, {120.0f, 28.0f}, kit::MIDDLE_LEFT));
  close_button(window, p, {100.0f, -140.0f});
  // The listener belongs to the input field, so it holds a ref and tests it before the call
  // instead of relying on a raw pointer to the popup.
  engine::ref<p_t> target(p);
  input->on_value_changed().add([target](const std::string& in_text) {
    if (target) target->onInputNickname(in_text);
  });
  p->set_widgets(input, help, cost);
}

void account_templates::build_connect_code(game_object& root) {
  using p_t = ns_user_account::connect_code;
  auto* window = kit::make_popup_window(root, {600.0f, 360.0f});
  auto* p = root.add_component<p_t>();
  title(window, "CONNECT_CODE", 130.0f);
  auto* code = kit::make_text(window, "txt_code", {0.0f, 30.0f}, {560.0f, 60.0f}, kit::CENTRED);
  label(kit::make_button(window, "btn_copy", {-100.0f, -100.0f}, p, &p_t::onCopyClick), "COPY");
  close_button(window, p, {100.0f, -100.0f});
  // The code text is left empty here; the popup gets the widget so that it can fill it in.
  p->set_widgets(code);
}

void account_templates::build_connect_code_input(game_object& root) {
  using p_t = ns_user_account::connect_code_input;
  auto* window = kit::make_popup_window(root, {640.0f, 380.0f});
  auto* p = root.add_component<p_t>();
  title(window, "CONNECT_CODE", 140.0f);
  // Only the input is handed over below; paste and confirm reach the popup through their bound
  // handlers.
  auto* input = input_box(window, "input_code", {0.0f, 40.0f});
  label(kit::make_button(window, "btn_paste", {-190.0f, -100.0f}, p, &p_t::onPasteClick), "PASTE");
  label(kit::make_button(window, "btn_confirm", {0.0f, -100.0f}, p, &p_t::onConfirmClick), "CONFIRM");
  close_button(window, p, {190.0f, -100.0f});
  p->set_widgets(input);
}
