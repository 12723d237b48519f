// lib_network::http_connect_best_abstract: the base of the three packet clients. Each keeps its
// own first-in-first-out queue of requests with at most one in flight, posts them as text forms
// through the installed HTTP transport and hands each success answer, split into fields, to the
// request's callback. Every attempt has a number of its own: a completion finishes only the
// request whose live attempt it is, and an attempt superseded by a new one is aborted, so a late
// or stray answer never completes another request. The derived clients decide where URLs come
// from and what a failure does. A scene component that survives scene loads; one instance of
// each client class (a later duplicate destroys its object). Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/net/http_transport.h"
#include "src/framework/core/event.h"
#include "src/services/net/data_list.h"
#include "src/services/net/network_enum.h"
#include "src/services/net/packet_data_best.h"

namespace lib_network {

class http_connect_best_abstract : public engine::component {
 public:
  using state = network_enum::state;
  using callback = network_enum::callback_with_obj;
  using packet_ptr = std::shared_ptr<packet_data_best>;

  // The HTTP transport every client posts through (installed by the composition root; tests
  // install a scripted one). Without one, requests queue and wait.
  static void set_transport(engine::net::http_transport* in_transport) { transport_ = in_transport; }
  static engine::net::http_transport* transport() { return transport_; }

  // The client gives up on a request (main client only); the reason is shown and logged.
  ns_custom::event<void(const std::string&)> event_disconnect;
  // True on entering ERROR, false on leaving it.
  ns_custom::event<void(bool)> event_state_change;

  // An empty queue.
  virtual bool init();
  // Queues a request to the client's URL template with the request name filled in. Refused
  // (false, nothing queued) in ERROR, for an empty name, with in_is_unique while a request of
  // that name is queued (the one in flight included), or for want of a template.
  virtual bool send(const std::string& in_packet_name, const data_list* in_data_list, callback in_callback,
                    bool in_is_unique, bool in_is_auto_packet, bool in_is_resend_enable);
  // The same with a URL the caller made: never an auto packet, never resend-enabled; refused also
  // for an empty URL.
  bool send_with_url(const std::string& in_packet_name, const std::string& in_url, const data_list* in_data_list,
                     callback in_callback, bool in_is_unique);
  // Empties the queue. With in_is_error the client enters ERROR (its attempts aborted: their
  // answers would be ignored); without it a client in ERROR returns to IDLE. SEND and IDLE stay.
  bool reset(bool in_is_error);
  // False in ERROR or with an empty queue; else the head starts again after 0.01 s.
  bool resend();
  bool is_exist(std::string_view in_packet_name) const;
  // Removes the first queued request of that name, also the one in flight (whose answer then
  // completes nothing).
  bool remove_item_using_packet_name(std::string_view in_packet_name);

  bool is_error() const { return current_state_ == state::ERROR; }
  state current_state() const { return current_state_; }
  const std::string& tag() const { return tag_; }
  const std::deque<packet_ptr>& items() const { return items_; }
  float packet_wait_time() const { return packet_wait_time_; }

  // The request's URL made from a template: the text before "{0}", the name, the text after
  // (concatenated: nothing else in the template is read as a placeholder).
  static std::string fill_name(const std::string& in_template, const std::string& in_name);

  bool dispatch_disconnect(const std::string& in_reason) { return event_disconnect.raise(in_reason); }
  bool dispatch_state_change(bool in_is_error) { return event_state_change.raise(in_is_error); }

 protected:
  // The client's URL template ("" when it has none); "{0}" stands for the request name.
  virtual std::string get_ip() = 0;
  // An answer with a failure status arrived for the request.
  virtual bool receive_error(const packet_ptr& in_packet_data) = 0;
  // No response at all arrived for the request.
  virtual bool receive_error_response(const packet_ptr& in_packet_data) = 0;
  virtual bool log_send(const packet_data_best&) { return false; }
  virtual bool log_receive(const std::string&, bool) { return false; }
  // Fields every request of this client carries besides its own (the main client's token).
  virtual void add_common_fields(data_list&) const {}

  explicit http_connect_best_abstract(const char* in_tag) : tag_(in_tag) {}

  void on_destroy() override;
  // The scene-object singleton of a client class: the first instance keeps itself (surviving
  // scene loads, its queue made empty), a later one destroys its object. Called from awake.
  template <class T>
  void keep_first(engine::ref<T>& io_instance, T* in_self) {
    if (io_instance && io_instance.get() != in_self) {
      game_obj().destroy();
      return;
    }
    io_instance = in_self;
    game_obj().dont_destroy_on_load();
    init();
  }
  template <class T>
  static void forget(engine::ref<T>& io_instance, T* in_self) {
    if (io_instance.get() == in_self) io_instance = nullptr;
  }
  // A failed request of the ranking or direct client: dropped, the next one 3 s later.
  bool drop(const packet_ptr& in_packet_data);

  // Appends and tries to start; true.
  bool enqueue(packet_ptr in_packet);
  // Starts the head when IDLE (a superseded attempt of it is aborted first).
  void try_start();
  // Tries to start after that many unscaled seconds; several may wait at once.
  void start_later(float in_seconds);
  // Enters ERROR (raising the change when it was not) and aborts every live attempt.
  void enter_error();
  void set_state(state in_state) { current_state_ = in_state; }
  void set_packet_wait_time(float in_value) { packet_wait_time_ = in_value; }
  // Removes a request from the queue; true when it was there.
  bool remove(const packet_ptr& in_packet);
  // The app's unscaled seconds now (0 without an app).
  double now() const;

 private:
  std::string tag_;
  void on_complete(engine::net::attempt_id in_id, const engine::net::http_result& in_result);
  engine::routine delayed_start(float in_seconds);

  static inline engine::net::http_transport* transport_ = nullptr;

  std::deque<packet_ptr> items_;
  state current_state_ = state::IDLE;
  float packet_wait_time_ = 0.0f;
  // Attempts this client started that have neither completed nor been aborted.
  std::set<engine::net::attempt_id> live_attempts_;
};

}  // namespace lib_network
