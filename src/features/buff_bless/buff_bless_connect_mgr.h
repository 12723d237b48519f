// ns_buff_bless::buff_bless_connect_mgr: the gold blessing's server request. The blessing's time
// lives on the game server; the client asks for the remaining seconds, or adds hours, with
// "buff_goldy_refresh2_req". Plain process-wide manager, main thread only.
#pragma once

namespace ns_buff_bless {

class buff_bless_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_connect_mgr";
  static constexpr const char* BUFF_GOLDY_REFRESH = "buff_goldy_refresh2_req";

  static buff_bless_connect_mgr& instance();

  // Sends {uid, hour, db_idx} to the game server: a query (hours below 1) unique and resendable,
  // a grant neither. Not sent (false) before stage 10 of chapter 1 of level 1 is passed, without
  // a user id, or when the client refuses it.
  // least form: the answer, the blessing's countdown (which spares unforced queries once the
  // server said no blessing runs) and the notice come with the blessing.
  bool buff_goldy_refresh(bool in_is_force, int in_add_hour, bool in_need_noti);

 private:
  buff_bless_connect_mgr() = default;
};

}  // namespace ns_buff_bless
