// The app fixture with the packet clients posting through a scripted transport: every post is
// recorded, and the test answers it (a status and a body), lets it fail without a response, or
// leaves it hanging. The session is connected to the main client, the address list is empty
// until the test fills it, and the disconnect reasons the main client raises are collected.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/net/http_transport.h"
#include "engine/platform/application.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/http_connect_best_redis.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "tests/services/app/app_fixture.h"
#include "tests/held_requests.h"

// Destroys the connection's dialogs that are open.
inline void close_popups() {
  using index = ns_popup::popup_enum::index;
  for (index i : {index::RELOGIN, index::DISCONNECT, index::SERVER_EXCEPTION, index::UPDATE, index::UPDATE_MAJOR,
                  index::UPDATE_MINOR}) {
    ns_popup::popup_mgr::instance().remove_item(i);
  }
}

class scripted_transport final : public engine::net::http_transport {
 public:
  struct attempt {
    engine::net::attempt_id id = 0;
    std::string url;
    engine::net::form_fields fields;
    completion done;
    bool aborted = false;
    bool completed = false;
    std::string field(const std::string& in_key) const {
      for (const auto& [k, v] : fields) {
        if (k == in_key) return v;
      }
      return std::string();
    }
  };

  engine::net::attempt_id post(const std::string& in_url, const engine::net::form_fields& in_fields,
                               completion in_done) override {
    posts.push_back({next_++, in_url, in_fields, std::move(in_done)});
    return posts.back().id;
  }
  bool abort(engine::net::attempt_id in_id) override {
    attempt* a = find(in_id);
    if (!a || a->aborted || a->completed) return false;
    a->aborted = true;
    return true;
  }
  std::size_t in_flight() const override {
    std::size_t n = 0;
    for (const attempt& a : posts) n += a.aborted || a.completed ? 0 : 1;
    return n;
  }

  // Completes an attempt as the real transport would; an aborted one completes nothing (false).
  bool answer(engine::net::attempt_id in_id, long in_status, const std::string& in_body) {
    engine::net::http_result r;
    r.has_response = true;
    r.status = in_status;
    r.body = in_body;
    return complete(in_id, r);
  }
  bool no_response(engine::net::attempt_id in_id) { return complete(in_id, engine::net::http_result{}); }
  // The latest attempt.
  attempt& last() { return posts.back(); }
  attempt* find(engine::net::attempt_id in_id) {
    for (attempt& a : posts) {
      if (a.id == in_id) return &a;
    }
    return nullptr;
  }
  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (const attempt& a : posts) out.push_back(a.url);
    return out;
  }

  std::deque<attempt> posts;

 private:
  bool complete(engine::net::attempt_id in_id, const engine::net::http_result& in_result) {
    attempt* a = find(in_id);
    if (!a || a->aborted || a->completed) return false;
    a->completed = true;
    completion done = a->done;
    done(in_id, in_result);
    return true;
  }
  engine::net::attempt_id next_ = 1;
};

class net_fixture : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    engine::application::reset();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_connect_mgr::instance().reset_for_test();
    lib_network::http_connect_best_abstract::set_transport(&transport_);
    ns_network::session::instance().check_add_event();
    main().event_disconnect.add(this, &net_fixture::onDisconnect);
    main().event_state_change.add(this, &net_fixture::onStateChange);
  }
  void TearDown() override {
    lib_network::http_connect_best_abstract::set_transport(nullptr);
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_connect_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    engine::application::reset();
    app_fixture::TearDown();
  }

  static lib_network::http_connect_best& main() { return *lib_network::http_connect_best::instance(); }
  static lib_network::http_connect_best_redis& redis() { return *lib_network::http_connect_best_redis::instance(); }
  static lib_network::http_connect_best_direct& direct() { return *lib_network::http_connect_best_direct::instance(); }
  static ns_network::session& session() { return ns_network::session::instance(); }

  // The address list of these main addresses (and sub addresses), starting at the first.
  static void addresses(const std::vector<std::string>& in_main, const std::vector<std::string>& in_sub = {}) {
    auto& ips = lib_network::ip_info_mgr::instance();
    ips.reset();
    for (const auto& a : in_main) ips.add_main_ip(a);
    for (const auto& a : in_sub) ips.add_sub_ip(a);
    ASSERT_TRUE(ips.refresh());
    // The random start moved on until the next pop gives the first address.
    const int size = static_cast<int>(ips.main_ip_items()->empty() ? ips.sub_ip_items()->size()
                                                                     : ips.main_ip_items()->size());
    while (ips.ip_index() != 0 && ips.ip_index() != size) ips.pop_full_ip();
  }
  // The client's rules alone: the session no longer answers its disconnect event.
  static void detach_session() { session().remove_event(); }
  // Unscaled seconds of frames.
  void wait(double in_seconds) { app_->run_seconds(in_seconds); }

  void onDisconnect(const std::string& in_reason) { disconnects_.push_back(in_reason); }
  void onStateChange(bool in_is_error) { state_changes_.push_back(in_is_error); }

  scripted_transport transport_;
  std::vector<std::string> disconnects_;
  std::vector<bool> state_changes_;
};
