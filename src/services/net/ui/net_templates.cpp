/*
 * Builds the widget trees of the connection's dialogs in code and registers each builder under its
 * path. A builder makes the window under the root it is given, adds the dialog's component to that
 * root, then fills the window with texts and buttons. Buttons take the component as their click
 * target, so it has to be added before them. Where the component drives widgets itself,
 * set_widgets hands them over last, once they all exist.
 */
#include "src/services/net/ui/net_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/popup/ui/save_record.h"
#include "src/services/net/ui/relogin_popup.h"
#include "src/services/net/ui/save_ing.h"
#include "src/services/net/ui/server_exception_popup.h"
#include "src/services/net/ui/server_load_confirm.h"
#include "src/services/net/ui/server_save_confirm.h"
#include "src/services/net/ui/update_major_popup.h"
#include "src/services/net/ui/update_minor_popup.h"
#include "src/services/net/ui/update_popup.h"

namespace {

using engine::game_object;
using kit = popup_template_kit;

game_object* window_of(game_object& root, engine::vec2 size) { return kit::make_popup_window(root, size); }

void build_relogin(game_object& root) {
  auto* window = window_of(root, {640.0f, 400.0f});
  auto* p = root.add_component<relogin_popup>();
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 60.0f}, {600.0f, 160.0f});
  auto* version = kit::make_text(window, "txt_version", {0.0f, -180.0f}, {600.0f, 30.0f}, kit::CENTRED);
  auto* uid = kit::make_box(window, "obj_uid_viewer", {0.0f, 160.0f}, {600.0f, 40.0f});
  kit::make_button(window, "btn_relogin", {-120.0f, -120.0f}, p, &relogin_popup::onReloginClick);
  // The click handler is declared in session_error_popup, so the target is cast to that base to
  // give both arguments the same class.
  kit::make_button(window, "btn_cafe", {120.0f, -120.0f}, static_cast<session_error_popup*>(p),
                   &session_error_popup::onCafeClick);
  p->set_widgets(desc, version, uid);
}

void build_server_exception(game_object& root) {
  auto* window = window_of(root, {640.0f, 400.0f});
  auto* p = root.add_component<server_exception_popup>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 160.0f}, {600.0f, 50.0f}, kit::CENTRED);
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 40.0f}, {600.0f, 160.0f});
  auto* version = kit::make_text(window, "txt_version", {0.0f, -180.0f}, {600.0f, 30.0f}, kit::CENTRED);
  auto* uid = kit::make_box(window, "obj_uid_viewer", {0.0f, 110.0f}, {600.0f, 30.0f});
  // Exit and contact are this dialog's own handlers, while the cafe button between them uses the
  // one inherited from session_error_popup.
  kit::make_button(window, "btn_exit", {-200.0f, -120.0f}, p, &server_exception_popup::onExitClick);
  kit::make_button(window, "btn_cafe", {0.0f, -120.0f}, static_cast<session_error_popup*>(p),
                   &session_error_popup::onCafeClick);
  kit::make_button(window, "btn_contact", {200.0f, -120.0f}, p, &server_exception_popup::onContactClick);
  p->set_widgets(title, desc, version, uid);
}

// Builds one side of the save comparison: a 300 by 200 box with a background and a column of
// labels. The save_record sits on the box and is returned so that the caller can pass it to the
// dialog.
save_record* make_record(game_object* parent, const char* name, engine::vec2 pos) {
  auto* box = kit::make_box(parent, name, pos, {300.0f, 200.0f});
  kit::make_image(box, "bg", {0.0f, 0.0f}, {300.0f, 200.0f});
  auto* record = box->add_component<save_record>();
  using line = save_record::line;
  // The array order is the order of the rows from top to bottom. Each label is stored under its
  // line key, so reordering the array moves a row without changing which value it shows.
  static constexpr line lines[] = {line::gold,         line::starstone,     line::hero_lv,
                                   line::monster_hunt, line::pick_soldier,  line::pick_weapon,
                                   line::pick_acc,     line::stage_current, line::stage_last};
  float y = 80.0f;
  for (const line l : lines) {
    // The labels all share one name, so they are told apart by the key given to set_txt and not by
    // a lookup by name.
    record->set_txt(l, kit::make_text(box, "txt_line", {0.0f, y}, {280.0f, 20.0f}));
    // Nine rows of height 20 run from y = 80 to y = -80 and so cover 90 to -90 of a box that
    // reaches 100 to -100. A tenth row would sit at -100 and stick out to -110, so adding one
    // needs a taller box or a smaller step.
    y -= 20.0f;
  }
  return record;
}

void build_server_load_confirm(game_object& root) {
  auto* window = window_of(root, {720.0f, 520.0f});
  auto* p = root.add_component<server_load_confirm>();
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 200.0f}, {680.0f, 90.0f});
  // With centres at -170 and 170 and a width of 300, the records cover -320 to -20 and 20 to 320:
  // a gap of 40 between them, inside the window's half width of 360.
  auto* server = make_record(window, "record_server", {-170.0f, 20.0f});
  auto* client = make_record(window, "record_client", {170.0f, 20.0f});
  kit::make_button(window, "btn_server", {-200.0f, -200.0f}, p, &server_load_confirm::onServerClick);
  kit::make_button(window, "btn_exit", {0.0f, -200.0f}, p, &server_load_confirm::onExitClick);
  kit::make_button(window, "btn_contact", {200.0f, -200.0f}, p, &server_load_confirm::onContactClick);
  // Server comes before client. Both arguments have the same type, so swapping them would compile
  // and show each save on the wrong side.
  p->set_widgets(desc, server, client);
}

void build_server_save_confirm(game_object& root) {
  auto* window = window_of(root, {640.0f, 400.0f});
  auto* p = root.add_component<server_save_confirm>();
  // The label's pointer is dropped and no set_widgets follows: the component is tied to this
  // layout only through the save button.
  kit::make_text(window, "txt_desc", {0.0f, 60.0f}, {600.0f, 160.0f});
  kit::make_button(window, "btn_save", {0.0f, -120.0f}, p, &server_save_confirm::onSaveClick);
}

void build_save_ing(game_object& root) {
  auto* window = window_of(root, {500.0f, 260.0f});
  auto* p = root.add_component<save_ing>();
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 40.0f}, {480.0f, 140.0f});
  // Confirm is bound to the popup's own close handler. Its pointer is also handed to save_ing,
  // which can then reach the button as well as the text.
  auto* confirm = kit::make_button(window, "btn_confirm", {0.0f, -80.0f}, static_cast<ns_popup::popup*>(p),
                                   &ns_popup::popup::onCloseClick);
  p->set_widgets(desc, confirm);
}

// One layout for the three update dialogs, which differ here only in the component put on the
// root. T must derive from update_dialog, for the casts below, and accept these four widgets in
// set_widgets.
template <class T>
void build_update(game_object& root) {
  auto* window = window_of(root, {640.0f, 420.0f});
  auto* p = root.add_component<T>();
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 110.0f}, {600.0f, 140.0f});
  auto* help = kit::make_text(window, "txt_help", {0.0f, -30.0f}, {600.0f, 100.0f});
  auto* update = kit::make_button(window, "btn_update", {-200.0f, -150.0f}, static_cast<update_dialog*>(p),
                                  &update_dialog::onUpdateClick);
  auto* update_os = kit::make_button(window, "btn_update_os", {0.0f, -150.0f}, static_cast<update_dialog*>(p),
                                     &update_dialog::onUpdateOsClick);
  kit::make_button(window, "btn_cafe", {200.0f, -150.0f}, static_cast<update_dialog*>(p), &update_dialog::onCafeClick);
  // Starts hidden: unless the dialog turns it on through the pointer it gets below, only the
  // update and cafe buttons show.
  update_os->game_obj().set_active(false);
  p->set_widgets(desc, help, update, update_os);
}

}  // namespace

void net_templates::register_all() {
  engine::templates::add(RELOGIN, build_relogin);
  engine::templates::add(SERVER_EXCEPTION, build_server_exception);
  engine::templates::add(SERVER_LOAD_CONFIRM, build_server_load_confirm);
  engine::templates::add(SERVER_SAVE_CONFIRM, build_server_save_confirm);
  engine::templates::add(SAVE_ING, build_save_ing);
  // Each instantiation is a separate function with the same signature as the plain builders, so
  // the update dialogs register in the same way.
  engine::templates::add(UPDATE, build_update<update_popup>);
  engine::templates::add(UPDATE_MAJOR, build_update<update_major_popup>);
  engine::templates::add(UPDATE_MINOR, build_update<update_minor_popup>);
}
