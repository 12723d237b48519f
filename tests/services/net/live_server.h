// The local game server for one test, as the game runs it: the real executable on a free
// loopback port over a fresh database, with its fault mode reached through its control endpoint,
// and the game's packet clients posting to it through the real HTTP transport. run_until steps
// frames (paced to real time while a request is in flight) until a condition holds.
#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/curl_transport.h"
#include "engine/net/form.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/framework/core/answer_text.h"
#include "src/services/game/conf.h"
#include "src/main/server_child.h"
#include "tests/services/net/net_fixture.h"

class live_server_fixture : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    engine::application::reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    dir_ = base / ("tw_live_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_, ec);
    std::filesystem::create_directories(dir_);
    start_server(0);
    conf::IP_MAIN = server_.url();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_connect_mgr::instance().reset_for_test();
    lib_network::http_connect_best_abstract::set_transport(&transport_);
    ns_network::session::instance().check_add_event();
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
  }
  void TearDown() override {
    ns_popup::popup_mgr::instance().init();
    lib_network::http_connect_best_abstract::set_transport(nullptr);
    app_.reset();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_connect_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    conf::IP_MAIN.clear();
    engine::application::reset();
    server_.stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    app_fixture::TearDown();
  }

  void start_server(int in_port) {
    std::string error;
    ASSERT_TRUE(server_.start(tenthwave::server_child::executable(), (dir_ / "server.db").string(),
                              (dir_ / "server.log").string(), error, in_port))
        << error;
  }
  // The port of the running server.
  int port() const { return std::stoi(server_.url().substr(server_.url().rfind(':') + 1)); }

  // A blocking form post from outside the game (another device, the control endpoint); the
  // answer split as the client splits it, or nothing on a failure status.
  std::vector<std::string> raw_post(const std::string& in_path, const engine::net::form_fields& in_fields,
                                    bool in_control = false) {
    CURL* curl = curl_easy_init();
    std::string body;
    const std::string url = server_.url() + in_path;
    const std::string form = engine::net::form_body(in_fields);
    curl_slist* headers = in_control ? curl_slist_append(nullptr, "X-Tenthwave-Control: 1") : nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 600L);  // a guard against a hung server only
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* d, std::size_t s, std::size_t n, void* out) {
      static_cast<std::string*>(out)->append(d, s * n);
      return s * n;
    });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK || status != 200) return {};
    return answer_text::split(body).value_or(std::vector<std::string>{});
  }
  void control(const std::string& in_action, const engine::net::form_fields& in_fields) {
    const auto answer = raw_post("/control/" + in_action, in_fields, true);
    ASSERT_EQ(answer, (std::vector<std::string>{"", "1"})) << in_action;
  }

  // Frames until the condition holds or that many unscaled seconds passed; whether it held.
  bool run_until(const std::function<bool()>& in_condition, double in_seconds) {
    const double end = app_->unscaled_time() + in_seconds;
    while (!in_condition()) {
      if (app_->unscaled_time() >= end) return false;
      app_->run_frames(1);
    }
    return true;
  }

  // An account made as the login makes one (account creation, registration): its uid and token
  // are the session's afterwards.
  void sign_up() {
    auto& s = ns_network::session::instance();
    bool made = false;
    bool logged_in = false;
    struct ear {
      bool* flag;
      void on() { *flag = true; }
    } on_made{&made}, on_login{&logged_in};
    s.event_account_make_succ.add(&on_made, &ear::on);
    s.event_login_succ.add(&on_login, &ear::on);
    game_info_mgr::instance().set_uid("");
    ASSERT_TRUE(s.account_register());
    ASSERT_TRUE(run_until([&] { return made; }, 10.0));
    ASSERT_TRUE(s.register_account());
    ASSERT_TRUE(run_until([&] { return logged_in; }, 10.0));
    s.event_account_make_succ.remove(&on_made, &ear::on);
    s.event_login_succ.remove(&on_login, &ear::on);
    ASSERT_EQ(game_info_mgr::instance().uid().size(), 16u);
    ASSERT_EQ(s.token().size(), 64u);
  }
  static lib_network::http_connect_best& main() { return *lib_network::http_connect_best::instance(); }
  static ns_network::session& session() { return ns_network::session::instance(); }

  std::filesystem::path dir_;
  tenthwave::server_child server_;
  engine::net::curl_transport transport_;
};
