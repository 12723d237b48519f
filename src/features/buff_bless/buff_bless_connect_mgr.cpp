/*
 * Asks the game server for the gold blessing's remaining time, or for more hours, and feeds the
 * answer to the local countdown. Each request first sends kept grants again, then passes its own
 * gates. A query is forgotten once sent, while a grant stays in the pending list until an answer
 * with result 1 removes it by its id. The notice wish is one shared flag, read when an answer
 * comes.
 */
#include "src/features/buff_bless/buff_bless_connect_mgr.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "src/services/app/notice/notice_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/buff_bless/buff_bless_enum.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"

namespace ns_buff_bless {

namespace {

// Whether the client holds (queued or in flight) the grant of that id.
bool is_queued(const lib_network::http_connect_best& in_client, const std::string& in_req_id) {
  return std::any_of(in_client.items().begin(), in_client.items().end(), [&](const auto& p) {
    // Queries use the same packet name but carry no id, so the id field is what tells a grant
    // apart.
    if (p->packet_name() != buff_bless_connect_mgr::BUFF_GOLDY_REFRESH || !p->fields()) return false;
    const std::string* id = p->fields()->find("req_id");
    return id && *id == in_req_id;
  });
}

}  // namespace

buff_bless_connect_mgr& buff_bless_connect_mgr::instance() {
  static buff_bless_connect_mgr mgr;
  return mgr;
}

void buff_bless_connect_mgr::init() {
  did_goldy_refresh_packet_receive_ = false;
  need_noti_ = false;
  // The id counter is not reset: the prefix lasts as long as the process, so starting the count
  // again would repeat ids already used.
  pending_grants_.clear();
}

std::string buff_bless_connect_mgr::make_req_id() {
  // Unique across processes and devices: not the game's seeded random source, which a seeded run
  // repeats.
  static const std::uint64_t prefix = [] {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  }();
  // Sixteen hex digits, a dash, at most 20 decimal digits and the end mark make 38 characters,
  // which fit.
  char text[40];
  std::snprintf(text, sizeof text, "%016llx-%llu", static_cast<unsigned long long>(prefix),
                static_cast<unsigned long long>(++req_counter_));
  return text;
}

bool buff_bless_connect_mgr::buff_goldy_refresh(bool in_is_force, int in_add_hour, bool in_need_noti) {
  // Done before the gates below, so a kept grant gets its chance even when this request is then
  // turned down.
  resend_pending_grants();
  // Once an answer has come, an unforced request goes out only while the blessing still has a
  // second or more left. Before the first answer the countdown says nothing yet, so the request
  // passes.
  if (!in_is_force && did_goldy_refresh_packet_receive_ &&
      buff_bless_time_goldy_mgr::instance().cooltime_remain_sec() < 1.0f)
    return false;
  if (!ns_stage::stage_mgr::instance().is_clear_already(1, 1, buff_bless_enum::BUFF_GOLDY_ENABLE_STAGE_CLEAR))
    return false;
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  // One flag for all requests: the latest to get this far decides whether the next answer may show
  // the notice.
  need_noti_ = in_need_noti;
  if (in_add_hour >= 1) {
    pending_grant grant{make_req_id(), uid, in_add_hour};
    // A grant the client refuses is not kept, so false means these hours will not be sent later on
    // their own.
    if (!send_grant(grant)) return false;
    pending_grants_.push_back(std::move(grant));
    return true;
  }
  // Anything below 1 hour is a query. Its answer comes back with an empty id, as there is no grant
  // to remove.
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  fields.add_item("hour", std::to_string(in_add_hour));
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return client->send(
      BUFF_GOLDY_REFRESH, &fields,
      [](const std::vector<std::string>* in_items) { instance().onBuffGoldyRefreshAns(in_items, ""); }, true, false,
      true);
}

bool buff_bless_connect_mgr::can_send_grant() const {
  if (!ns_stage::stage_mgr::instance().is_clear_already(1, 1, buff_bless_enum::BUFF_GOLDY_ENABLE_STAGE_CLEAR))
    return false;
  const auto* client = lib_network::http_connect_best::instance();
  return !game_info_mgr::instance().uid().empty() && client && !client->is_error();
}

bool buff_bless_connect_mgr::send_grant(const pending_grant& in_grant) {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", in_grant.uid);
  fields.add_item("hour", std::to_string(in_grant.hour));
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  fields.add_item("req_id", in_grant.req_id);
  // The callback holds its own copy of the id, because the answer comes later, when the grant
  // passed in may have been moved or erased.
  const std::string id = in_grant.req_id;
  return client->send(
      BUFF_GOLDY_REFRESH, &fields,
      [id](const std::vector<std::string>* in_items) { instance().onBuffGoldyRefreshAns(in_items, id); }, false,
      false, true);
}

void buff_bless_connect_mgr::resend_pending_grants() {
  if (pending_grants_.empty()) return;
  auto* client = lib_network::http_connect_best::instance();
  // In the error state the grants are left in the list for a later request.
  if (!client || client->is_error()) return;
  const std::string& uid = game_info_mgr::instance().uid();
  // A grant made for another account (an account reset, a connect code) is not this one's to send.
  std::erase_if(pending_grants_, [&](const pending_grant& g) { return g.uid != uid; });
  for (const pending_grant& g : pending_grants_) {
    // Skipping those the client still holds avoids a second copy in its queue. A send that fails
    // here changes nothing, as the grant remains in the list.
    if (!is_queued(*client, g.req_id)) send_grant(g);
  }
}

void buff_bless_connect_mgr::onBuffGoldyRefreshAns(const std::vector<std::string>* in_items,
                                                   const std::string& in_req_id) {
  // Set for a refusal or a missing answer too; from here on the countdown gate applies to unforced
  // requests.
  did_goldy_refresh_packet_receive_ = true;
  buff_bless_time_goldy_mgr& time = buff_bless_time_goldy_mgr::instance();
  // Read before the countdown is touched, since afterwards it could no longer tell a new blessing
  // from one already running.
  const bool was_playing = time.is_playing();
  const util_mgr& u = util_mgr::instance();
  // Field 1 is the result and field 2 the seconds left. No answer at all counts as -1 and takes
  // the refusal path.
  const int result = in_items ? u.convert_to_int(*in_items, 1, -1) : -1;
  if (result != 1) {
    // Refused (a token of an earlier login, say): nothing was added, so the grant stays kept and
    // goes out again with the blessing's next request.
    time.stop_timer();
    return;
  }
  if (!in_req_id.empty()) {
    // Matched by id, not by position, so answers may arrive in any order and the other grants stay
    // kept.
    std::erase_if(pending_grants_, [&](const pending_grant& g) { return g.req_id == in_req_id; });
  }
  const std::int64_t remaining = u.convert_to_long(*in_items, 2, -1);
  time.set_cooltime_remain_sec(static_cast<float>(remaining));
  time.check_start_timer();
  // Hours added to a running blessing show nothing; the notice is for one that starts.
  if (remaining > 0 && need_noti_ && !was_playing) {
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("BUFF_BLESS_GOLDY_NOTI"));
  }
}

}  // namespace ns_buff_bless
