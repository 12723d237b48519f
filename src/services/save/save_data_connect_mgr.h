// ns_save_data::save_data_connect_mgr: the three server requests of the save blob, sent through the
// main packet client: "save2_req" uploads a blob, "load_req" downloads the server's copy (for the
// login, or to test it before an upload), "load_reserve_req" fetches a copy the server holds in
// reserve. Each request re-arms the flag of its awaited answer; an answer that arrives while its
// flag is down is ignored. A download before an upload goes on to the upload only when the server
// answers with a copy that the recency test lets through, or answers plainly that it holds none.
// Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/services/save/save_data_enum.h"

namespace ns_save_data {

class save_data_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_connect_mgr";
  static constexpr const char* SAVE = "save2_req";
  static constexpr const char* LOAD = "load_req";
  static constexpr const char* LOAD_RESERVE = "load_reserve_req";

  static save_data_connect_mgr& instance();

  // Sends "save2_req" {uid, need_log, data, db_idx}; the client's acceptance.
  bool save(const std::string& in_str, bool in_is_auto_packet, bool in_need_log);
  // Stores the purpose and flags of the download, sends "load_req" {uid, db_idx}.
  bool load(save_data_enum::load_type in_load_type, bool in_is_auto_packet, bool in_need_log);
  // Sends "load_reserve_req" {uid, db_idx}.
  bool load_reserve();

  // The common popup LOAD / LOAD_ERROR_EMPTY.
  bool show_load_error_empty_popup();

  // The upload's answer: result 1 raises save_to_server_succ; any other result shows the error
  // notice "onSaveAns Result" and hides SAVE_ING.
  void onSaveAns(const std::vector<std::string>& in_items);
  // The download's answer. A copy: before an upload the recency test decides (an unreadable or a
  // newer copy stops it with a server error), at login the load decision. Result 0, the server's
  // "no copy": the upload goes ahead untested; at login the login goes on, elsewhere the popup
  // LOAD_ERROR_EMPTY. Any other answer uploads nothing (the next auto save asks again); at login
  // the login goes on with the local data.
  void onLoadAns(const std::vector<std::string>& in_items);
  // The reserved copy's answer: a copy that applies whole replaces the state, is uploaded as the
  // account's save and lets the login go on; anything else falls back to the ordinary download.
  void onLoadReserveAns(const std::vector<std::string>& in_items);

  // Uploads sent, and the number of the latest one answered with success (counted from 1). The
  // server holds a change once upload_succ_count() exceeds the upload_sent_count() read right
  // after the change: every blob sent later was built after it.
  std::uint64_t upload_sent_count() const { return upload_sent_count_; }
  std::uint64_t upload_succ_count() const { return upload_succ_count_; }

  save_data_enum::load_type load_type() const { return load_type_; }
  bool is_auto_packet() const { return is_auto_packet_; }
  bool need_log() const { return need_log_; }
  bool is_save_send() const { return is_save_send_; }
  bool is_load_send() const { return is_load_send_; }
  bool is_load_reserve_send() const { return is_load_reserve_send_; }

  // Test fixtures: a new instance's state.
  void reset_for_test() { *this = save_data_connect_mgr(); }

 private:
  save_data_connect_mgr() = default;

  save_data_enum::load_type load_type_ = save_data_enum::load_type::NORMAL;
  bool is_auto_packet_ = false;
  bool need_log_ = true;
  bool is_save_send_ = false;
  bool is_load_send_ = false;
  bool is_load_reserve_send_ = false;
  std::uint64_t upload_sent_count_ = 0;
  std::uint64_t upload_succ_count_ = 0;
  std::uint64_t upload_awaited_ = 0;  // the count of the upload whose answer is awaited
};

}  // namespace ns_save_data
