// lib_network::http_connect_best_redis: the ranking and chat server's packet client. Its URLs
// come from the one ranking template of the address list; a failed request is dropped and the
// client goes on with the next 3 s later. No watchdog: a request ends through the transport.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "src/services/net/http_connect_best_abstract.h"

namespace lib_network {

class http_connect_best_redis final : public http_connect_best_abstract {
 public:
  static constexpr const char* TAG = "lib_network.http_connect_best_redis";

  static http_connect_best_redis* instance() { return instance_.get(); }

  http_connect_best_redis() : http_connect_best_abstract(TAG) {}

 protected:
  void awake() override { keep_first(instance_, this); }
  void on_destroy() override {
    http_connect_best_abstract::on_destroy();
    forget(instance_, this);
  }
  std::string get_ip() override;
  bool receive_error(const packet_ptr& in_packet_data) override { return drop(in_packet_data); }
  bool receive_error_response(const packet_ptr& in_packet_data) override { return drop(in_packet_data); }

 private:
  static inline engine::ref<http_connect_best_redis> instance_;
};

}  // namespace lib_network
