/*
 * Holds the builders of the shell's popups and registers them under their paths. A popup builder
 * darkens the root, adds the window, puts the popup component on the root, then creates the
 * widgets and hands the component those it keeps. The component comes before the buttons because
 * their click handlers are bound to it. The toast differs: it is a small strip without window or
 * buttons, and its component is added last.
 */
#include "src/services/app/popup/ui/popup_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/ui/common_confirm_popup.h"
#include "src/services/app/popup/ui/common_popup.h"
#include "src/services/app/popup/ui/disconnect_popup.h"
#include "src/services/app/popup/ui/exit_confirm.h"
#include "src/services/app/popup/ui/load_ing.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/popup/ui/review_request.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace {

using engine::game_object;
using engine::vec2;

// The shared building blocks, under the names the builders below use.
void make_background(game_object& root, float in_alpha) { popup_template_kit::make_background(root, in_alpha); }

game_object* make_box(game_object* parent, const char* name, vec2 pos, vec2 size) {
  return popup_template_kit::make_box(parent, name, pos, size);
}

engine::ui::text* make_text(game_object* parent, const char* name, vec2 pos, vec2 size,
                            engine::ui::text_anchor alignment = popup_template_kit::TOP_LEFT) {
  return popup_template_kit::make_text(parent, name, pos, size, alignment);
}

// Leaves the background to the caller, unlike the kit's make_popup_window, so the load box can use
// a darkness of 0.4 where the other popups here use 0.6.
game_object* make_window(game_object& root, vec2 size) {
  auto* window = make_box(&root, "window", {0.0f, 0.0f}, size);
  window->add_component<engine::ui::image>();
  return window;
}

template <class T>
engine::ui::button* make_button(game_object* parent, const char* name, vec2 pos, T* owner, void (T::*handler)()) {
  return popup_template_kit::make_button(parent, name, pos, owner, handler);
}

void build_notice(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Centred anchors keep the strip at 800 x 80, 200 above its parent's centre, instead of filling
  // the screen as a popup's root does.
  rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.set_size_delta({800.0f, 80.0f});
  rt.set_anchored_position({0.0f, 200.0f});
  auto* bg = root.add_component<engine::ui::image>();
  bg->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.7f));
  root.add_component<engine::ui::canvas_group>();
  make_text(&root, "txt", {0.0f, 0.0f}, {780.0f, 70.0f}, popup_template_kit::CENTRED);
  root.add_component<ns_notice::notice>();
}

void build_common_popup(game_object& root) {
  make_background(root, 0.6f);
  auto* window = make_window(root, {640.0f, 400.0f});
  auto* p = root.add_component<common_popup>();
  common_popup::widgets w;
  w.txt_title = make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, popup_template_kit::CENTRED);
  w.txt_desc = make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  auto* yes = make_button(window, "btn_yes", {-120.0f, -140.0f}, p, &common_popup::onClickYes);
  // make_button returns the button, so the caption is fetched from the label child that
  // make_button creates with it.
  w.txt_yes = yes->game_obj().get_component_in_children<engine::ui::text>(true);
  w.btn_no = make_button(window, "btn_no", {120.0f, -140.0f}, p, &common_popup::onClickNo);
  // The cast gives owner and handler the same class, the base that declares onCloseClick; without
  // it the template would deduce two different types and not compile.
  w.btn_close = make_button(window, "btn_close", {280.0f, 160.0f}, static_cast<ns_popup::popup*>(p),
                            &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}

void build_common_confirm_popup(game_object& root) {
  make_background(root, 0.6f);
  auto* window = make_window(root, {640.0f, 400.0f});
  auto* p = root.add_component<common_confirm_popup>();
  auto* title = make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, popup_template_kit::CENTRED);
  auto* desc = make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  auto* confirm = make_button(window, "btn_confirm", {0.0f, -140.0f}, p, &common_confirm_popup::onClickConfirm);
  make_button(window, "btn_close", {280.0f, 160.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  auto* caption = confirm->game_obj().get_component_in_children<engine::ui::text>(true);
  // A starting caption; the popup receives the same text object below and so can replace it.
  caption->set_text("OK");
  p->set_widgets(title, desc, caption);
}

void build_exit_confirm(game_object& root) {
  make_background(root, 0.6f);
  auto* window = make_window(root, {640.0f, 400.0f});
  auto* p = root.add_component<exit_confirm>();
  auto* title = make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, popup_template_kit::CENTRED);
  auto* desc = make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  // Centres 200 apart with buttons 160 wide leave gaps of 40: this one spans -280 to -120 and the
  // next starts at -80.
  auto* yes = make_button(window, "btn_yes", {-200.0f, -140.0f}, p, &exit_confirm::onYesClick);
  // Sits on the same object as the button; set_info writes the yes caption through it.
  auto* yes_btn = yes->game_obj().add_component<btn_common>();
  make_button(window, "btn_no", {0.0f, -140.0f}, p, &exit_confirm::onNoClick);
  make_button(window, "btn_review", {200.0f, -140.0f}, p, &exit_confirm::onReviewClick);
  p->set_widgets(title, desc, yes_btn);
}

void build_disconnect_popup(game_object& root) {
  make_background(root, 0.6f);
  auto* window = make_window(root, {640.0f, 400.0f});
  auto* p = root.add_component<disconnect_popup>();
  // Stays clear of the button row: 30 high at -180 it spans -195 to -165, while the 60-high
  // buttons at -120 reach down to -150.
  auto* version = make_text(window, "txt_version", {0.0f, -180.0f}, {600.0f, 30.0f}, popup_template_kit::CENTRED);
  auto* debug = make_text(window, "txt_debug", {0.0f, 100.0f}, {600.0f, 60.0f});
  // A bare box with no component added here; the popup is handed the object itself.
  auto* uid = make_box(window, "obj_uid_viewer", {0.0f, 160.0f}, {600.0f, 40.0f});
  // The popup keeps a reference to this button, while the exit and cafe buttons work through their
  // click handlers alone.
  auto* relogin = make_button(window, "btn_relogin", {-200.0f, -120.0f}, p, &disconnect_popup::onReloginClick);
  make_button(window, "btn_exit", {0.0f, -120.0f}, p, &disconnect_popup::onExitClick);
  make_button(window, "btn_cafe", {200.0f, -120.0f}, p, &disconnect_popup::onCafeClick);
  p->set_widgets(version, debug, relogin, uid);
}

void build_load_ing(game_object& root) {
  make_background(root, 0.4f);
  auto* window = make_window(root, {500.0f, 200.0f});
  auto* p = root.add_component<load_ing>();
  p->set_txt_desc(make_text(window, "txt_desc", {0.0f, 0.0f}, {480.0f, 180.0f}));
}

}  // namespace

void popup_templates::register_all() {
  // Ties a path to the function that fills a root for it, so registration has to come before the
  // first instantiation of that path.
  engine::templates::add(NOTICE, build_notice);
  engine::templates::add(COMMON_POPUP, build_common_popup);
  engine::templates::add(COMMON_CONFIRM_POPUP, build_common_confirm_popup);
  engine::templates::add(EXIT_CONFIRM, build_exit_confirm);
  engine::templates::add(DISCONNECT, build_disconnect_popup);
  engine::templates::add(LOAD_ING, build_load_ing);
  // The review popup is registered through its own class, not by a builder in this namespace.
  ns_review::review_request::register_template();
}
