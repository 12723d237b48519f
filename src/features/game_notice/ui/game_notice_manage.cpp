/*
 * Builds the notice popup and keeps its rows in step with the stored notices. build makes the
 * widgets and hands them to the component; set_info draws what is stored and may send the request,
 * whose answer comes back through event_notice_refresh and draws again. The widgets keep no notice
 * of their own: both drawing and clicking look it up by row number.
 */
#include "src/features/game_notice/ui/game_notice_manage.h"

#include "engine/platform/application.h"
#include "src/features/game_notice/game_notice_connect_mgr.h"
#include "src/features/game_notice/game_notice_info_mgr.h"
#include "src/features/game_notice/game_notice_link.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_game_notice {

void game_notice_manage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, widgets_.txt_empty, "txt_empty");
  did_request_ = false;
}

bool game_notice_manage::add_event() {
  // Subscribes only when the base accepts the call; remove_event follows the same rule, so the two
  // stay paired.
  if (!popup::add_event()) return false;
  game_notice_connect_mgr::instance().event_notice_refresh.add(this, &game_notice_manage::onNoticeRefresh);
  return true;
}

bool game_notice_manage::remove_event() {
  if (!popup::remove_event()) return false;
  game_notice_connect_mgr::instance().event_notice_refresh.remove(this, &game_notice_manage::onNoticeRefresh);
  return true;
}

bool game_notice_manage::set_info(const obj_list& in_obj_list) {
  if (!params_of<params>(in_obj_list)) return false;
  // Drawn before asking, so stored notices or the empty text show without waiting for the answer.
  refresh_rows();
  // Fetched once a process while none is stored.
  if (!did_request_ && game_notice_info_mgr::instance().is_empty()) {
    did_request_ = true;
    game_notice_connect_mgr::instance().notice_get();
  }
  return true;
}

bool game_notice_manage::refresh_rows() {
  const game_notice_info_mgr& store = game_notice_info_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  const lang_enum::lang_type lang = game_info_mgr::instance().lang_type();
  // Row i shows the notice with key i. With two stored, rows 0 and 1 are filled and rows 2 to 4
  // hidden.
  for (int i = 0; i < ROWS; ++i) {
    const row_widgets& row = widgets_.rows[static_cast<std::size_t>(i)];
    const auto notice = store.get_item(i);
    u.set_visible_obj(row.root, notice != nullptr);
    if (!notice) continue;
    if (row.txt_title) row.txt_title->set_text(notice->str_title(lang));
    if (row.txt_desc) row.txt_desc->set_text(notice->str_desc(lang));
    // A link that is empty or not a web page hides only the button; the title and text stay.
    if (row.btn_detail) u.set_visible_obj(&row.btn_detail->game_obj(), is_openable_link(notice->url()));
  }
  if (widgets_.txt_empty) {
    widgets_.txt_empty->set_text(lang_mgr::instance().get_text("NOTICE_NONE"));
    u.set_visible_obj(widgets_.txt_empty, store.is_empty());
  }
  return true;
}

void game_notice_manage::onDetailClick(int in_row) {
  if (did_click() || game_info_mgr::instance().is_scrolling()) return;
  // The store may have been refilled since the row was drawn, so the notice is looked up and its
  // link tested again at the click.
  const auto notice = game_notice_info_mgr::instance().get_item(in_row);
  if (!notice || !is_openable_link(notice->url())) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(notice->url());
}

void game_notice_manage::dispose() {
  // The event outlives the popup, so the handler is taken off first; a later refresh would
  // otherwise call a disposed popup.
  remove_event();
  popup::dispose();
}

void game_notice_manage::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {680.0f, 900.0f});
  // Made before the rows and the close button, because their handlers need to point at it.
  auto* p = in_root.add_component<game_notice_manage>();
  widgets w;
  kit::make_text(window, "txt_title", {0.0f, 400.0f}, {560.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("NOTICE"));
  w.txt_empty = kit::make_text(window, "txt_empty", {0.0f, 0.0f}, {560.0f, 50.0f}, kit::CENTRED);
  const std::string detail = lang_mgr::instance().get_text("NOTICE_DETAIL");
  // The handlers test this reference at the click and do nothing once the popup is gone.
  engine::ref<game_notice_manage> target(p);
  for (int i = 0; i < ROWS; ++i) {
    row_widgets& row = w.rows[static_cast<std::size_t>(i)];
    const std::string name = "item_" + std::to_string(i);
    // Rows are 140 high and 150 apart, which leaves a gap of 10: row 0 sits at 280, row 1 at 130
    // and row 4 at -320.
    row.root = kit::make_box(window, name.c_str(), {0.0f, 280.0f - 150.0f * static_cast<float>(i)}, {620.0f, 140.0f});
    row.txt_title = kit::make_text(row.root, "txt_title", {-60.0f, 40.0f}, {480.0f, 44.0f});
    row.txt_desc = kit::make_text(row.root, "txt_desc", {-60.0f, -20.0f}, {480.0f, 80.0f});
    auto* obj = kit::make_box(row.root, "btn_detail", {240.0f, 0.0f}, {120.0f, 60.0f});
    obj->add_component<engine::ui::image>();
    row.btn_detail = obj->add_component<engine::ui::button>();
    kit::make_label(*obj)->set_text(detail);
    // i is captured by value, so each button keeps its own row number after the loop moves on.
    row.btn_detail->on_click().add([target, i] {
      if (target) target.get()->onDetailClick(i);
    });
  }
  kit::make_button(window, "btn_close", {300.0f, 400.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {60.0f, 60.0f});
  // set_widgets copies the struct, so it has to come after the last widget is filled in.
  p->set_widgets(w);
}

}  // namespace ns_game_notice
