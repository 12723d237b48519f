// lib_network::http_connect_best: the main packet client, which carries the game server's
// requests. Every request takes the next enabled address of the address list and carries the
// session's access token. It alone watches for late answers (10 s, then a resend 3 s later for
// auto and resend-enabled requests, else a time-out), retries an answer with a failure status
// once on another address (the failing one disabled) and raises the disconnect event when it
// gives up. A request that gets no response at all is tried again every 3 s; after 10 s of
// trying without any response it is given up as a time-out, unless the device is offline and
// it is an automatic request, which waits for the network.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "src/services/net/http_connect_best_abstract.h"

namespace lib_network {

class http_connect_best final : public http_connect_best_abstract {
 public:
  static constexpr const char* TAG = "lib_network.http_connect_best";

  // The live client, or null.
  static http_connect_best* instance() { return instance_.get(); }

  http_connect_best() : http_connect_best_abstract(TAG) {}

 protected:
  void awake() override { keep_first(instance_, this); }
  void update() override;
  void on_destroy() override {
    http_connect_best_abstract::on_destroy();
    forget(instance_, this);
  }
  std::string get_ip() override;
  bool receive_error(const packet_ptr& in_packet_data) override;
  bool receive_error_response(const packet_ptr& in_packet_data) override;
  void add_common_fields(data_list& io_fields) const override;

 private:
  // Gives the request up: ERROR, then the disconnect event with "time_out " and its name.
  void time_out(const packet_ptr& in_packet_data);

  static inline engine::ref<http_connect_best> instance_;
};

}  // namespace lib_network
