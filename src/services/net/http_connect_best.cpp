/*
 * Gives the main client its addresses and token and decides what follows a late, failed or missing
 * answer. A request keeps its place in the queue through its retries, which are started by
 * start_later. Giving up raises the disconnect event, and a time-out enters ERROR first.
 */
#include "src/services/net/http_connect_best.h"

#include "engine/core/app.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"

namespace lib_network {

std::string http_connect_best::get_ip() { return ip_info_mgr::instance().pop_full_ip(); }

void http_connect_best::add_common_fields(data_list& io_fields) const {
  io_fields.add_item("token", ns_network::session::instance().token());
}

void http_connect_best::update() {
  if (current_state() != state::SEND) return;
  set_packet_wait_time(packet_wait_time() + app().unscaled_delta_time());
  if (packet_wait_time() < network_enum::PACKET_WAIT_MAX_TIME || items().empty()) return;
  const packet_ptr head = items().front();
  // A request already sent again without any response meanwhile is not resent without end.
  const bool online = ns_network::session::instance().is_online(false);
  // Stays false for an automatic request while offline, however many attempts it has had, so it
  // keeps waiting for the network.
  const bool tried_again = head->no_response_attempts() > 1 && (online || !head->is_auto_packet());
  if ((head->is_auto_packet() || head->is_resend_enable()) && !tried_again) {
    // try_start acts only in IDLE. The old attempt stays live during the delay, so its answer can
    // still complete the request until the resend aborts it.
    set_state(state::IDLE);
    set_packet_wait_time(0.0f);
    start_later(network_enum::DELAY_AFTER_ERROR);
    return;
  }
  time_out(head);
}

void http_connect_best::time_out(const packet_ptr& in_packet_data) {
  enter_error();
  dispatch_disconnect("time_out " + in_packet_data->packet_name());
}

bool http_connect_best::receive_error(const packet_ptr& in_packet_data) {
  ip_info_mgr& ips = ip_info_mgr::instance();
  // The address this request went to, not the one handed out last.
  ips.set_disable_item(in_packet_data->address());
  // With a limit of 1, the first failure (0 + 1) retries and the second (1 + 1) gives up.
  if (in_packet_data->try_count() + 1 > network_enum::MAX_TRY_COUNT || in_packet_data->url().empty()) {
    in_packet_data->set_try_count(0);
    dispatch_disconnect(in_packet_data->url().empty() ? in_packet_data->packet_name() : in_packet_data->url());
    return true;
  }
  // With no other address to take, the retry goes to the old URL.
  if (const std::string next = ips.pop_full_ip(); !next.empty()) {
    in_packet_data->set_url(fill_name(next, in_packet_data->packet_name()));
    in_packet_data->set_address(next);
  }
  in_packet_data->set_try_count(in_packet_data->try_count() + 1);
  start_later(network_enum::DELAY_AFTER_ERROR);
  return true;
}

bool http_connect_best::receive_error_response(const packet_ptr& in_packet_data) {
  const bool online = ns_network::session::instance().is_online(false);
  if (!online && !in_packet_data->is_auto_packet()) {
    dispatch_disconnect("offline. " + in_packet_data->url());
    return true;
  }
  const double since = in_packet_data->no_response_since();
  // The small margin absorbs rounding: with a limit of 10 s, 9.9999995 s already counts. A
  // negative start time skips the test.
  if (online && since >= 0.0 && now() - since + 1e-6 >= network_enum::NO_RESPONSE_MAX_TIME) {
    time_out(in_packet_data);
    return true;
  }
  start_later(network_enum::DELAY_AFTER_ERROR);
  return true;
}

}  // namespace lib_network
