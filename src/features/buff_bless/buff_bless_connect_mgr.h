// ns_buff_bless::buff_bless_connect_mgr: the gold blessing's server request. The blessing's time
// lives on the game server; the client asks for the remaining seconds, or adds hours, with
// "buff_goldy_refresh2_req", and the answer sets the local countdown.
//
// A grant is kept here, with a request id of its own sent as the field "req_id", until an answer
// to it arrives: the main client sends it again when an attempt goes unanswered, and a grant the
// client dropped (a time-out, a disconnection) goes out again with the same id at the next
// request of the blessing. The server applies an id once, so a repeat never adds twice. Plain
// process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_buff_bless {

class buff_bless_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_connect_mgr";
  static constexpr const char* BUFF_GOLDY_REFRESH = "buff_goldy_refresh2_req";

  static buff_bless_connect_mgr& instance();

  // A grant sent and not yet answered.
  struct pending_grant {
    std::string req_id;
    std::string uid;
    int hour = 0;
  };

  // Sends {uid, hour, db_idx} (a grant also req_id) to the game server, after sending again any
  // grant still unanswered that the client no longer holds. Not sent (false): unforced once an
  // answer arrived while the countdown shows less than 1 s; before stage 10 of chapter 1 of level
  // 1 is passed; without a user id; or when the client refuses it. A query goes unique and
  // resendable, a grant resendable and kept until answered.
  bool buff_goldy_refresh(bool in_is_force, int in_add_hour, bool in_need_noti);
  // Whether a grant of hours would be sent now: the stage above passed, a user id, and a main
  // client that is not in its error state.
  bool can_send_grant() const;
  // The answer: result 1 and seconds above 0 run the countdown, anything else stops it; the
  // first answer that starts a blessing after a request asking for it shows the notice.
  void onBuffGoldyRefreshAns(const std::vector<std::string>* in_items, const std::string& in_req_id);

  bool did_goldy_refresh_packet_receive() const { return did_goldy_refresh_packet_receive_; }
  bool need_noti() const { return need_noti_; }
  const std::vector<pending_grant>& pending_grants() const { return pending_grants_; }

  // A new process's state: nothing received, no grant kept.
  void init();

 private:
  buff_bless_connect_mgr() = default;

  bool send_grant(const pending_grant& in_grant);
  void resend_pending_grants();
  std::string make_req_id();

  bool did_goldy_refresh_packet_receive_ = false;
  bool need_noti_ = false;
  std::vector<pending_grant> pending_grants_;
  std::uint64_t req_counter_ = 0;
};

}  // namespace ns_buff_bless
