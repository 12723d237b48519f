// lib_network::http_connect_best_direct: the packet client of requests whose URL the caller
// makes (the address list, the version check, the logs). It never enters the error state through
// the session, so logs go out even after a disconnection; send is refused, send_with_url is the
// way in. A failed request is dropped and the client goes on 3 s later. No watchdog.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "src/services/net/http_connect_best_abstract.h"

namespace lib_network {

class http_connect_best_direct final : public http_connect_best_abstract {
 public:
  static constexpr const char* TAG = "lib_network.http_connect_best_direct";

  static http_connect_best_direct* instance() { return instance_.get(); }

  http_connect_best_direct() : http_connect_best_abstract(TAG) {}
  // Always false: the direct client takes only URLs made by the caller.
  bool send(const std::string& in_packet_name, const data_list* in_data_list, callback in_callback, bool in_is_unique,
            bool in_is_auto_packet, bool in_is_resend_enable) override;

 protected:
  void awake() override { keep_first(instance_, this); }
  void on_destroy() override {
    http_connect_best_abstract::on_destroy();
    forget(instance_, this);
  }
  std::string get_ip() override { return std::string(); }
  bool receive_error(const packet_ptr& in_packet_data) override { return drop(in_packet_data); }
  bool receive_error_response(const packet_ptr& in_packet_data) override { return drop(in_packet_data); }

 private:
  static inline engine::ref<http_connect_best_direct> instance_;
};

}  // namespace lib_network
