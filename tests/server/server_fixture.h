// A game server of its own for each test: in this process, on a free loopback port, over a fresh
// database in memory-backed scratch space; requests posted as the game client posts them (one
// connection each, URL-encoded form) and answers split as the client splits them.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "server/game_server.h"

namespace tw_server_test {

using fields = std::vector<std::pair<std::string, std::string>>;

struct reply {
  int status = -1;  // -1: no response at all
  std::string body;
  std::vector<std::string> items;  // the body split as the client splits it; empty for an empty body
};

// The client's reading of an answer text: one leading "\r" and "\n", one trailing "\n", "\r" and
// "|" stripped, then split on every "|" with empty items kept.
std::vector<std::string> split_answer(std::string in_text);

// The form body the game client sends: every byte but the unreserved ones percent-encoded.
std::string form_body(const fields& in_fields);

// A scratch folder that exists for the test's lifetime.
std::filesystem::path scratch_folder(const std::string& in_tag);

// Standard base64 of bytes (the test's save texts).
std::string base64(const std::string& in_bytes);

class server_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes and starts the server (SetUp does this with the default options).
  void start_server(tw_server::game_server::options in_options);
  tw_server::game_server::options default_options();

  reply post(const std::string& in_name, const fields& in_fields = {}, const std::string& in_prefix = "/handler/");
  reply post_raw(const std::string& in_path, const std::string& in_body,
                 const std::string& in_type = "application/x-www-form-urlencoded");
  reply control(const std::string& in_action, const fields& in_fields);

  struct account {
    std::string uid;
    std::string token;
  };
  // An account made the way the login makes one: account_register_req, then register_req.
  account new_account();
  // A player request's fields: uid and token first, then the request's own.
  static fields as(const account& in_account, fields in_more = {});

  std::filesystem::path dir_;
  std::ostringstream log_;
  std::int64_t clock_ = 1'800'000'000;
  std::unique_ptr<tw_server::game_server> server_;
};

}  // namespace tw_server_test
