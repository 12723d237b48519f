/*
 * Builds the overview popup from code and fills it when it opens. A build function creates the
 * texts and hands them over through set_widgets; set_info then looks up the record and the product
 * and writes title, day and rewards. The time line is left to onResetTimeRefresh, which the
 * reset-time event calls while the popup is subscribed. Opening and hiding also drive the shared
 * countdown in goods_period_reset_time_mgr.
 */
#include "src/features/goods_period/ui/goods_period_overview.h"

#include <cmath>

#include "src/features/goods_period/goods_period_connect_mgr.h"
#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_goods_period::overview {

void goods_period_overview::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_day_ = in_widgets.txt_day;
  txt_desc_ = in_widgets.txt_desc;
  txt_help1_ = in_widgets.txt_help1;
}

void goods_period_overview::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_day_.get(), "txt_day");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_help1_.get(), "txt_help1");
  // The time line starts hidden because set_info writes nothing into it; the first tick with at
  // least one second left shows it.
  u.set_visible_obj(txt_help1_.get(), false);
}

// The handler is added only when the base accepts the call, and remove_event mirrors this, so the
// subscription stays in step with the base's own result.
bool goods_period_overview::add_event() {
  if (!popup::add_event()) return false;
  goods_period_mgr::instance().event_reset_time_refresh.add(this, &goods_period_overview::onResetTimeRefresh);
  return true;
}

bool goods_period_overview::remove_event() {
  if (!popup::remove_event()) return false;
  goods_period_mgr::instance().event_reset_time_refresh.remove(this, &goods_period_overview::onResetTimeRefresh);
  return true;
}

// Parameters, record and product are all checked before the first text is written, so a refused
// opening leaves the texts untouched and neither starts the countdown nor asks the server.
bool goods_period_overview::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  const auto record = goods_period_info_mgr::instance().get_item(p->type);
  if (!record) return false;
  const goods_period_mgr& mgr = goods_period_mgr::instance();
  const auto product = mgr.get_product(p->type);
  if (!product) return false;
  if (txt_title_) txt_title_->set_text(product->title());
  if (txt_day_) txt_day_->set_text(goods_period_mgr::str_day(record->current_day(), record->max_day()));
  if (txt_desc_) txt_desc_->set_text(goods_period_mgr::str_desc(*product, record->current_day()));
  if (p->is_from_server) {
    goods_period_reset_time_mgr::instance().check_start_timer();
  } else {
    goods_period_connect_mgr::instance().refresh();
  }
  return true;
}

void goods_period_overview::onResetTimeRefresh(float in_remain_sec) {
  engine::ui::text* txt = txt_help1_.get();
  if (!is_active_and_enabled() || !txt) return;
  const util_mgr& u = util_mgr::instance();
  // Rounds down to whole seconds: 59.9 shows as 59, while 0.9 becomes 0 and hides the line instead
  // of showing a zero time.
  const int seconds = static_cast<int>(std::floor(in_remain_sec));
  if (seconds < 1) {
    u.set_visible_obj(txt, false);
    return;
  }
  txt->set_text(lang_mgr::fill_placeholders(lang_mgr::instance().get_text("PERIOD_HELP_1"),
                                            {ns_time::time_mgr::instance().time_to_str_num(seconds)}));
  u.set_visible_obj(txt, true);
}

// The base hides this popup before is_overview_show is asked; asked earlier, it could still count
// this one and the countdown would run on. With both overviews open, hiding the first leaves the
// countdown to the second.
bool goods_period_overview::hide_internal() {
  popup::hide_internal();
  // The countdown counts for the overviews alone.
  if (!goods_period_mgr::instance().is_overview_show()) goods_period_reset_time_mgr::instance().stop_timer();
  return true;
}

// Unsubscribes before the base tears the popup down, so the event holds no handler to a popup that
// is being disposed.
void goods_period_overview::dispose() {
  remove_event();
  popup::dispose();
}

// The component sits on the root while the texts hang under the window. The window colour is the
// one thing that differs between the two templates here, and it is skipped when the window has no
// image.
void goods_period_overview::build(engine::game_object& in_root, engine::color in_window_color) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {720.0f, 620.0f});
  if (auto* img = window->get_component<engine::ui::image>()) img->set_color(in_window_color);
  auto* p = in_root.add_component<goods_period_overview>();
  widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {0.0f, 260.0f}, {560.0f, 50.0f}, kit::CENTRED);
  w.txt_day = kit::make_text(window, "txt_day", {0.0f, 190.0f}, {560.0f, 44.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, 10.0f}, {620.0f, 300.0f});
  w.txt_help1 = kit::make_text(window, "txt_help1", {0.0f, -230.0f}, {620.0f, 44.0f});
  // The cast makes the target's type match the class of the member pointer, since onCloseClick is
  // named through the popup base.
  kit::make_button(window, "btn_close", {320.0f, 260.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}

void goods_period_overview::build_dwarf(engine::game_object& in_root) {
  build(in_root, engine::color::from_bytes(0x8C, 0x9A, 0xB0));
}

void goods_period_overview::build_flame(engine::game_object& in_root) {
  build(in_root, engine::color::from_bytes(0xC8, 0x6A, 0x4A));
}

}  // namespace ns_goods_period::overview
