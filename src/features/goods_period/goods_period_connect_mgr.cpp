/*
 * Turns the server's answer on period products into records, popups and a countdown. parse only
 * reads the items into a struct and touches no shared state. onRefreshAns then applies that struct
 * in a fixed order: records, then mail count and overviews for delivered rewards, then the reset
 * seconds, and the refresh event last, so its listeners find everything in place.
 */
#include "src/features/goods_period/goods_period_connect_mgr.h"

#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/player_request.h"
#include "src/services/net/session.h"

namespace ns_goods_period {

namespace {

constexpr int PERIOD_ROW_SIZE = 4;

// One period section: its first row of four items whose kind is not 0, if any.
std::optional<goods_period_refresh_ans::period_row> read_period_section(const std::vector<std::string>* in_items,
                                                                        int& io_index) {
  const auto rows = util_network::instance().retrive_packet(in_items, PERIOD_ROW_SIZE, io_index);
  if (!rows) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  for (const util_network::row& row : *rows) {
    if (row.size() != PERIOD_ROW_SIZE) continue;
    const int type = u.convert_to_int(row, 1, -1);
    // Kind 0 is a row without a product, so the search goes on to the next row.
    if (type == 0) continue;
    // A row "1|2|3|30" becomes delivery flag 1, TYPE_2, day 3 of 30.
    return goods_period_refresh_ans::period_row{u.convert_to_int(row, 0, -1),
                                                static_cast<goods_period_enum::type>(type),
                                                u.convert_to_int(row, 2, -1), u.convert_to_int(row, 3, -1)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<goods_period_refresh_ans> goods_period_refresh_ans::parse(const std::vector<std::string>* in_items) {
  if (!in_items) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  // A failed result gives no answer at all, which differs from a success without products: that
  // one gives an answer with empty rows and so clears the records.
  if (u.convert_to_int(*in_items, 1, -1) != 1) return std::nullopt;
  goods_period_refresh_ans out;
  // One index runs through all the section reads, so they must stay in the order the sections have
  // in the answer.
  int index = 1;
  for (int section = 0; section < 2; ++section) {
    // A section without a product adds nothing, so rows[0] may come from the second section; go by
    // a row's type, not its place.
    if (auto row = read_period_section(in_items, index)) out.rows.push_back(*row);
  }
  if (const auto rows = util_network::instance().retrive_packet(in_items, 1, index)) {
    for (const util_network::row& row : *rows) {
      if (row.size() != 1) continue;
      out.reset_sec = u.convert_to_int(row, 0, -1);
      break;
    }
  }
  return out;
}

goods_period_connect_mgr& goods_period_connect_mgr::instance() {
  static goods_period_connect_mgr mgr;
  return mgr;
}

bool goods_period_connect_mgr::refresh() {
  return ns_network::send_player_request(
      GOODS_PERIOD_REFRESH, [](const std::vector<std::string>* in_items) { instance().onRefreshAns(in_items); });
}

void goods_period_connect_mgr::onRefreshAns(const std::vector<std::string>* in_items) {
  const std::optional<goods_period_refresh_ans> answer = goods_period_refresh_ans::parse(in_items);
  if (!answer) {
    ns_network::session::instance().server_error("onGoodsPeriodRefreshAns");
    return;
  }
  // Built aside first. add_record drops rows that break its rules and, of two rows of one kind,
  // keeps the first.
  goods_period_info_mgr::table records;
  for (const goods_period_refresh_ans::period_row& row : answer->rows) {
    goods_period_info_mgr::add_record(records, row.type, row.current_day, row.max_day);
  }
  // Done before any popup or event below, so whatever they set off reads the new records.
  goods_period_info_mgr::instance().replace_all(records);
  goods_period_mgr& mgr = goods_period_mgr::instance();
  // Goes over the answer's rows and not the records, because the delivery flag is not kept in a
  // record.
  for (const goods_period_refresh_ans::period_row& row : answer->rows) {
    if (row.delivery_flag != 1) continue;
    ns_message_box::message_box_connect_mgr::instance().count_get();
    mgr.show_overview(row.type, true);
  }
  if (answer->reset_sec) {
    goods_period_reset_time_mgr& countdown = goods_period_reset_time_mgr::instance();
    // Setting the seconds tells an open overview at once.
    countdown.set_cooltime_remain_sec(static_cast<float>(*answer->reset_sec));
    // Asked after the loop above, which may itself have opened an overview.
    if (mgr.is_overview_show()) countdown.check_start_timer();
  }
  // Reached on each successful answer, even one without products, so listeners also learn that a
  // product has ended.
  mgr.dispatch_refresh();
}

}  // namespace ns_goods_period
