/*
 * Runs the request queue that the packet clients share. A request passes from send or
 * send_with_url through enqueue to try_start, which posts the head. Its completion comes back to
 * on_complete, which removes the request and runs its callback, or hands a failure to the derived
 * client. try_start posts only in IDLE, so whoever wants a retry must leave that state behind and
 * call start_later.
 */
#include "src/services/net/http_connect_best_abstract.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/ref.h"
#include "src/framework/core/answer_text.h"

namespace lib_network {

bool http_connect_best_abstract::init() {
  items_.clear();
  return true;
}

bool http_connect_best_abstract::send(const std::string& in_packet_name, const data_list* in_data_list,
                                      callback in_callback, bool in_is_unique, bool in_is_auto_packet,
                                      bool in_is_resend_enable) {
  if (is_error() || in_packet_name.empty()) return false;
  if (in_is_unique && is_exist(in_packet_name)) return false;
  // Fetched only now, so a refused request does not move the main client's address rotation.
  const std::string url_template = get_ip();
  if (url_template.empty()) return false;
  // Works on a copy, so the common fields never show up in the caller's list.
  data_list fields = in_data_list ? *in_data_list : data_list();
  add_common_fields(fields);
  std::optional<data_list> stored;
  if (in_data_list || fields.count() > 0) stored = std::move(fields);
  auto packet = std::make_shared<packet_data_best>(in_packet_name, fill_name(url_template, in_packet_name),
                                                   std::move(stored), std::move(in_callback), in_is_auto_packet,
                                                   in_is_resend_enable);
  // Keeps the unfilled template, the form in which the main client later disables a failing
  // address.
  packet->set_address(url_template);
  return enqueue(std::move(packet));
}

bool http_connect_best_abstract::send_with_url(const std::string& in_packet_name, const std::string& in_url,
                                               const data_list* in_data_list, callback in_callback,
                                               bool in_is_unique) {
  if (is_error() || in_packet_name.empty() || in_url.empty()) return false;
  if (in_is_unique && is_exist(in_packet_name)) return false;
  std::optional<data_list> stored;
  if (in_data_list) stored = *in_data_list;
  return enqueue(std::make_shared<packet_data_best>(in_packet_name, in_url, std::move(stored), std::move(in_callback),
                                                    false, false));
}

bool http_connect_best_abstract::reset(bool in_is_error) {
  // Without in_is_error an attempt in flight is not aborted: SEND stays until its completion finds
  // no request and on_complete returns the client to IDLE.
  items_.clear();
  if (in_is_error) {
    enter_error();
  } else if (is_error()) {
    current_state_ = state::IDLE;
    packet_wait_time_ = 0.0f;
    dispatch_state_change(false);
  }
  return true;
}

bool http_connect_best_abstract::resend() {
  if (is_error() || items_.empty()) return false;
  // Has no effect on a request in flight, since try_start returns in SEND.
  start_later(network_enum::DELAY_AFTER_SUCCESS);
  return true;
}

bool http_connect_best_abstract::is_exist(std::string_view in_packet_name) const {
  return std::any_of(items_.begin(), items_.end(),
                     [in_packet_name](const packet_ptr& p) { return p->packet_name() == in_packet_name; });
}

bool http_connect_best_abstract::remove_item_using_packet_name(std::string_view in_packet_name) {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [in_packet_name](const packet_ptr& p) { return p->packet_name() == in_packet_name; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

void http_connect_best_abstract::on_destroy() {
  if (transport_) {
    for (const engine::net::attempt_id id : live_attempts_) transport_->abort(id);
  }
  live_attempts_.clear();
  event_disconnect.clear();
  event_state_change.clear();
}

bool http_connect_best_abstract::enqueue(packet_ptr in_packet) {
  items_.push_back(std::move(in_packet));
  try_start();
  return true;
}

void http_connect_best_abstract::try_start() {
  // This test keeps one request in flight: when several delayed starts fire, those after the first
  // find SEND and return.
  if (current_state_ != state::IDLE || items_.empty() || !transport_) return;
  const packet_ptr head = items_.front();
  log_send(*head);
  current_state_ = state::SEND;
  packet_wait_time_ = 0.0f;
  // Nonzero when a late request is sent again without having completed; on_complete and
  // enter_error set the number to 0.
  if (const engine::net::attempt_id old = head->attempt(); old != 0) {
    transport_->abort(old);
    live_attempts_.erase(old);
  }
  head->note_attempt(now());
  // The completion may arrive after this component is gone, so the callback holds a ref and tests
  // it instead of using a bare pointer.
  const engine::ref<http_connect_best_abstract> self(this);
  const engine::net::attempt_id id = transport_->post(
      head->url(), head->fields() ? head->fields()->items() : engine::net::form_fields{},
      [self](engine::net::attempt_id in_id, const engine::net::http_result& in_result) {
        if (http_connect_best_abstract* client = self.get()) client->on_complete(in_id, in_result);
      });
  head->set_attempt(id);
  live_attempts_.insert(id);
}

void http_connect_best_abstract::start_later(float in_seconds) { start_routine(delayed_start(in_seconds)); }

engine::routine http_connect_best_abstract::delayed_start(float in_seconds) {
  // State and queue are tested after the wait, so a start that fires in ERROR or with an empty
  // queue posts nothing.
  co_await engine::wait_seconds_unscaled{in_seconds};
  try_start();
}

void http_connect_best_abstract::enter_error() {
  // Read before the state changes, so entering ERROR twice raises the event once.
  const bool was_error = is_error();
  current_state_ = state::ERROR;
  packet_wait_time_ = 0.0f;
  if (transport_) {
    for (const engine::net::attempt_id id : live_attempts_) transport_->abort(id);
  }
  live_attempts_.clear();
  // The requests stay queued, but no completion can match them any more.
  for (const packet_ptr& p : items_) p->set_attempt(0);
  if (!was_error) dispatch_state_change(true);
}

bool http_connect_best_abstract::drop(const packet_ptr& in_packet_data) {
  remove(in_packet_data);
  start_later(network_enum::DELAY_AFTER_ERROR);
  return true;
}

bool http_connect_best_abstract::remove(const packet_ptr& in_packet) {
  const auto it = std::find(items_.begin(), items_.end(), in_packet);
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

std::string http_connect_best_abstract::fill_name(const std::string& in_template, const std::string& in_name) {
  // Takes the last "{0}" and skips its three characters: "a/{0}/b" with the name "x" has it at 2
  // and gives "a/" + "x" + "/b". A template without it is returned unchanged.
  const std::size_t at = in_template.rfind("{0}");
  if (at == std::string::npos) return in_template;
  return in_template.substr(0, at) + in_name + in_template.substr(at + 3);
}

double http_connect_best_abstract::now() const {
  const engine::app* a = engine::app::current();
  return a ? a->unscaled_time() : 0.0;
}

void http_connect_best_abstract::on_complete(engine::net::attempt_id in_id, const engine::net::http_result& in_result) {
  // Forgotten before any return, since the test for a stray answer below relies on this set
  // holding only other attempts.
  live_attempts_.erase(in_id);
  if (is_error()) return;
  const auto it =
      std::find_if(items_.begin(), items_.end(), [in_id](const packet_ptr& p) { return p->attempt() == in_id; });
  if (it == items_.end()) {
    // An answer to a request no longer queued (reset or removed while in flight): it ends the
    // wait only when nothing else is in flight.
    if (live_attempts_.empty()) {
      current_state_ = state::IDLE;
      start_later(network_enum::DELAY_AFTER_ERROR);
    }
    return;
  }
  // The copied pointer keeps the request alive after remove has taken it out of the queue, until
  // its callback has run.
  const packet_ptr packet = *it;
  packet->set_attempt(0);
  // Set before the failure handlers and the callback run, so that a start they cause is not turned
  // away by try_start.
  current_state_ = state::IDLE;
  if (!in_result.has_response) {
    receive_error_response(packet);
    return;
  }
  packet->note_response();
  if (!in_result.is_success()) {
    receive_error(packet);
    return;
  }
  // Removed before the callback, which may then send a unique request of the same name.
  remove(packet);
  std::string_view body = in_result.body;
  const std::optional<answer_text::fields> fields = answer_text::split(body, network_enum::MAX_ANSWER_FIELDS);
  if (fields) log_receive(in_result.body, true);
  // The callback gets null when the body could not be split. The fields are local to this call, so
  // the pointer must not be kept.
  if (const callback& done = packet->callback()) done(fields ? &*fields : nullptr);
  start_later(network_enum::DELAY_AFTER_SUCCESS);
}

}  // namespace lib_network
