/*
 * Sends the attendance requests and applies the answers to attendance_mgr, which holds the day and
 * the taken flag of both tracks. A refresh answer is read as two consecutive blocks sharing one
 * index, then updates that state, the countdown and last the popup. Both take answers run through
 * on_take_ans, where a track_take of member pointers selects the normal or newbie functions. A
 * take is checked against the day and flag already held, so these have to be current when its
 * answer arrives.
 */
#include "src/features/attendance/attendance_connect_mgr.h"

#include "src/features/attendance/attendance_mgr.h"
#include "src/features/attendance/attendance_reset_time_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/player_request.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_attendance {

namespace {

using manage::manage_type;

// The shared io_index moves on even past an empty block, so the next read starts in the right
// place. Without rows out_row keeps its defaults.
bool read_block(const answer_items* in_items, int in_chunk, int& io_index, attendance_track_row& out_row) {
  const auto rows = util_network::instance().retrive_packet(in_items, in_chunk, io_index);
  if (!rows || rows->empty()) return false;
  const util_mgr& u = util_mgr::instance();
  const std::vector<std::string>& first = rows->front();
  // In a block of three, a first row of 5, 1, 3600 reads as day 5, taken, 3600 seconds left. A
  // block of two has no third field to read.
  out_row.day = u.convert_to_int(first[0], -1);
  out_row.is_taken = u.convert_to_int(first[1], 0) == 1;
  if (in_chunk > 2) out_row.remain_sec = u.convert_to_int(first[2], -1);
  return true;
}

// One track's take, as both answers run it.
struct track_take {
  // Starts the error and log texts, so that they show which track failed.
  const char* reason;
  int (attendance_mgr::*current_day)() const;
  bool (attendance_mgr::*did_receive)() const;
  void (attendance_mgr::*set_day)(int);
  void (attendance_mgr::*set_received)(bool);
  // Called on attendance_connect_mgr, while the four pointers above are called on attendance_mgr.
  bool (attendance_connect_mgr::*take_reward)(int);
};

constexpr track_take NORMAL{"attendance_take", &attendance_mgr::current_day_normal,
                            &attendance_mgr::did_receive_today_normal, &attendance_mgr::set_current_day_normal,
                            &attendance_mgr::set_did_receive_today_normal, &attendance_connect_mgr::take_reward_normal};
constexpr track_take NEWBIE{"attendance_newbie_take", &attendance_mgr::current_day_newbie,
                            &attendance_mgr::did_receive_today_newbie, &attendance_mgr::set_current_day_newbie,
                            &attendance_mgr::set_did_receive_today_newbie, &attendance_connect_mgr::take_reward_newbie};

// The checks stop at the first failure, and the number in the error text tells which one: 1 for a
// result other than 1, 2 for a day other than the one held here, 3 for a day already taken.
void on_take_ans(const track_take& in_track, const answer_items* in_items) {
  const attendance_take_ans ans = attendance_take_ans::parse(in_items);
  attendance_mgr& mgr = attendance_mgr::instance();
  ns_network::session& session = ns_network::session::instance();
  const std::string reason = in_track.reason;
  if (ans.result != 1) {
    session.server_error(reason + " 1");
    return;
  }
  if (ans.day != (mgr.*in_track.current_day)()) {
    session.server_error(reason + " 2");
    return;
  }
  // Keeps a repeated answer from paying twice: if day 5 is answered again, the first answer has
  // set the flag and the second stops here.
  if ((mgr.*in_track.did_receive)()) {
    session.server_error(reason + " 3");
    return;
  }
  if (!(attendance_connect_mgr::instance().*in_track.take_reward)(ans.day)) {
    // The server has taken the day: it is not offered again, and the lost grant is reported.
    ns_notice::notice_mgr::instance().show_error_notice("");
    game_connect_mgr::instance().debug_log(reason + " refused: day=" + std::to_string(ans.day));
  }
  (mgr.*in_track.set_day)(ans.day);
  (mgr.*in_track.set_received)(true);
  mgr.dispatch_refresh();
}

bool grant(const attendance_mgr::row_ptr& in_row) {
  if (!in_row) return false;
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  if (!rewards.take_using_data(&in_row->reward_data(), false, true)) return false;
  // Saved after the take so that the save can include the reward. Without a save manager the
  // notice and sound still follow, and the grant counts as done.
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  rewards.show_take_notice(&in_row->reward_data());
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

}  // namespace

bool util_packet_retrieve::normal_retrieve(const answer_items* in_items, int& io_index,
                                           attendance_track_row& out_row) const {
  return read_block(in_items, 3, io_index, out_row);
}

bool util_packet_retrieve::newbie_retrieve(const answer_items* in_items, int& io_index,
                                           attendance_track_row& out_row) const {
  return read_block(in_items, 2, io_index, out_row);
}

attendance_take_ans attendance_take_ans::parse(const answer_items* in_items) {
  // Null gives -1 for both fields, which on_take_ans rejects at its first check.
  if (!in_items) return {};
  const util_mgr& u = util_mgr::instance();
  // The leading separator puts an item before the fields, so "|1|5" gives result 1 from index 1
  // and day 5 from index 2.
  return {u.convert_to_int(*in_items, 1, -1), u.convert_to_int(*in_items, 2, -1)};
}

attendance_connect_mgr& attendance_connect_mgr::instance() {
  static attendance_connect_mgr mgr;
  return mgr;
}

bool attendance_connect_mgr::refresh(bool in_is_auto) {
  if (in_is_auto && !ns_quest::quest_info_mgr::instance().did_complete(ns_quest::quest_enum::index::ATTENDANCE_VIEW)) {
    return false;
  }
  return ns_network::send_player_request(ns_network::packet_enum::ATTENDANCE_REFRESH_REQ,
                                         [](const answer_items* in_items) { instance().onRefreshAns(in_items); });
}

bool attendance_connect_mgr::take_normal() {
  return ns_network::send_player_request(ns_network::packet_enum::ATTENDANCE_TAKE_REQ,
                                         [](const answer_items* in_items) { instance().onTakeNormalAns(in_items); });
}

bool attendance_connect_mgr::check_take_newbie_enable() const {
  return ns_quest::quest_mgr::instance().check_complete_to_contents_open(true);
}

bool attendance_connect_mgr::take_newbie() {
  if (!check_take_newbie_enable()) return false;
  return ns_network::send_player_request(ns_network::packet_enum::ATTENDANCE_NEWBIE_TAKE_REQ,
                                         [](const answer_items* in_items) { instance().onTakeNewbieAns(in_items); });
}

void attendance_connect_mgr::onRefreshAns(const answer_items* in_items) {
  if (!in_items || util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) return;
  attendance_mgr& mgr = attendance_mgr::instance();
  // Index 1 is the result, and a block is read from the item after the index. With one normal row,
  // its fields are items 2 to 4 and its "end" is item 5, so the newbie block starts at 6. The
  // normal block therefore has to be read first.
  int at = 1;
  attendance_track_row normal;
  if (util_retrieve_->normal_retrieve(in_items, at, normal)) {
    mgr.set_current_day_normal(normal.day);
    mgr.set_did_receive_today_normal(normal.is_taken);
    attendance_reset_time_mgr& countdown = attendance_reset_time_mgr::instance();
    // Only the normal track carries seconds, so without a normal row the countdown is left as it
    // was. The new time is set before the start check so that the check works with this answer.
    countdown.set_cooltime_remain_sec(static_cast<float>(normal.remain_sec));
    countdown.check_start_timer();
  }
  attendance_track_row newbie;
  if (util_retrieve_->newbie_retrieve(in_items, at, newbie)) {
    mgr.set_current_day_newbie(newbie.day);
    mgr.set_did_receive_today_newbie(newbie.is_taken);
  }
  // An open popup is only told to refresh. Otherwise it opens for the normal track first, and for
  // the newbie track once the normal reward is taken and the contents gate is open. With both
  // rewards taken and the popup closed, nothing is dispatched.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::ATTENDANCE_MANAGE)) {
    mgr.dispatch_refresh();
  } else if (!mgr.did_receive_today_normal()) {
    mgr.show_manage(true, manage_type::ATTENDANCE_NORMAL);
  } else if (!mgr.did_receive_today_newbie()) {
    if (ns_quest::quest_mgr::instance().check_complete_to_contents_open(false)) {
      mgr.show_manage(true, manage_type::ATTENDANCE_NEWBIE);
    } else {
      mgr.dispatch_refresh();
    }
  }
}

void attendance_connect_mgr::onTakeNormalAns(const answer_items* in_items) { on_take_ans(NORMAL, in_items); }
void attendance_connect_mgr::onTakeNewbieAns(const answer_items* in_items) { on_take_ans(NEWBIE, in_items); }

// The row comes from the local table by the server's day; a null row makes grant return false, and
// on_take_ans then logs the refusal.
bool attendance_connect_mgr::take_reward_normal(int in_day) {
  return grant(attendance_mgr::instance().get_data_using_day(in_day));
}

bool attendance_connect_mgr::take_reward_newbie(int in_day) {
  return grant(attendance_mgr::instance().get_data_newbie_using_day(in_day));
}

}  // namespace ns_attendance
