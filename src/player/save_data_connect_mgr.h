// ns_save_data::save_data_connect_mgr: the three server requests of the save blob, sent through the
// main packet client: "save2_req" uploads a blob, "load_req" downloads the server's copy (for the
// login, or to test it before an upload), "load_reserve_req" fetches a copy the server holds in
// reserve. Each request re-arms the flag of its awaited answer; an answer that arrives while its
// flag is down is ignored. The download answers, which the recency test (util_server) reads, come
// with the server connection. Plain process-wide manager, main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/player/save_data_enum.h"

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

  // The upload's answer: result 1 raises save_to_server_succ; any other result shows the error
  // notice "onSaveAns Result" and hides SAVE_ING.
  void onSaveAns(const std::vector<std::string>& in_items);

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
};

}  // namespace ns_save_data
