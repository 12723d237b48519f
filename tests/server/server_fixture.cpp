/*
 * Runs a real game server for each test and speaks HTTP to it over loopback. SetUp makes a scratch
 * folder and starts a server on a database in it; the request helpers send a form and split the
 * answer at its bars, and new_account registers a player whose uid and token go in front of later
 * fields. The server uses the fixture's log, clock and folder while it runs, so TearDown destroys
 * it before deleting the folder.
 */
#include "tests/server/server_fixture.h"

#include "server/form.h"

namespace tw_server_test {

// Takes at most one line break off either end and one closing bar, then cuts at the rest.
// "\r\n|1|30|\r\n" gives "", "1", "30": the opening bar makes the empty first item the tests
// expect. "|1||" keeps an empty last item.
std::vector<std::string> split_answer(std::string in_text) {
  if (!in_text.empty() && in_text.front() == '\r') in_text.erase(0, 1);
  if (!in_text.empty() && in_text.front() == '\n') in_text.erase(0, 1);
  if (!in_text.empty() && in_text.back() == '\n') in_text.pop_back();
  if (!in_text.empty() && in_text.back() == '\r') in_text.pop_back();
  if (!in_text.empty() && in_text.back() == '|') in_text.pop_back();
  std::vector<std::string> items;
  if (in_text.empty()) return items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = in_text.find('|', start);
    items.push_back(in_text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return items;
}

std::filesystem::path scratch_folder(const std::string& in_tag) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps test processes running side by side out of each other's folders. Clearing
  // the folder removes what an earlier run with the same id left, so the database starts empty.
  std::filesystem::path dir =
      base / ("tw_server_" + in_tag + "_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "none"));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string base64(const std::string& in_bytes) {
  static constexpr char A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // The sum stands on the left because size() - 2 would wrap on inputs shorter than two bytes. The
  // casts keep bytes from 0x80 up from turning negative and spoiling v.
  for (; i + 2 < in_bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in_bytes[i]) << 16) |
                       (static_cast<unsigned char>(in_bytes[i + 1]) << 8) | static_cast<unsigned char>(in_bytes[i + 2]);
    out += {A[v >> 18], A[(v >> 12) & 63], A[(v >> 6) & 63], A[v & 63]};
  }
  // One byte left over gives two characters and two = signs, two bytes give three and one: "a"
  // becomes "YQ==", "aa" becomes "YWE=".
  if (i + 1 == in_bytes.size()) {
    const unsigned v = static_cast<unsigned char>(in_bytes[i]) << 16;
    out += {A[v >> 18], A[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == in_bytes.size()) {
    const unsigned v =
        (static_cast<unsigned char>(in_bytes[i]) << 16) | (static_cast<unsigned char>(in_bytes[i + 1]) << 8);
    out += {A[v >> 18], A[(v >> 12) & 63], A[(v >> 6) & 63], '='};
  }
  return out;
}

tw_server::game_server::options server_test::default_options() {
  tw_server::game_server::options o;
  o.db_path = (dir_ / "server.db").string();
  o.threads = 4;
  o.published_version = "1.2.3";
  o.log = &log_;
  // Reads clock_ anew at each call, so a test moves the server's time by changing it.
  o.clock = [this] { return clock_; };
  return o;
}

void server_test::SetUp() {
  dir_ = scratch_folder("t");
  start_server(default_options());
}

void server_test::start_server(tw_server::game_server::options in_options) {
  // The old server goes before the new one is built, since both may name the same database file.
  server_.reset();
  server_ = std::make_unique<tw_server::game_server>(std::move(in_options));
  server_->start();
}

void server_test::TearDown() {
  server_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

reply server_test::post_raw(const std::string& in_path, const std::string& in_body, const std::string& in_type) {
  httplib::Client client("127.0.0.1", server_->port());
  client.set_read_timeout(600);  // a guard against a hung server only: a busy machine answers late
  reply r;
  // Without an answer the reply stays as constructed, with no items.
  if (auto result = client.Post(in_path, in_body, in_type)) {
    r.status = result->status;
    r.body = result->body;
    r.items = split_answer(r.body);
  }
  return r;
}

std::string form_body(const fields& in_fields) { return tw_server::encode_form(in_fields); }

reply server_test::post(const std::string& in_name, const fields& in_fields, const std::string& in_prefix) {
  return post_raw(in_prefix + in_name + ".php", form_body(in_fields));
}

reply server_test::control(const std::string& in_action, const fields& in_fields) {
  httplib::Client client("127.0.0.1", server_->port());
  httplib::Params params;
  for (const auto& [name, value] : in_fields) params.emplace(name, value);
  reply r;
  if (auto result = client.Post("/control/" + in_action, {{tw_server::game_server::CONTROL_HEADER, "1"}}, params)) {
    r.status = result->status;
    r.body = result->body;
    r.items = split_answer(r.body);
  }
  return r;
}

server_test::account server_test::new_account() {
  const reply made = post("account_register_req", {{"uid", "t1234567890123456"}});
  // ASSERT needs a void function, so a short answer only records a failure here; the size checks
  // then leave uid or token empty instead of reading past the end.
  EXPECT_EQ(made.items.size(), 3u) << made.body;
  account a;
  a.uid = made.items.size() > 2 ? made.items[2] : "";
  const reply registered = post("register_req", {{"uid", a.uid}, {"version", "1.2.3"}, {"server_type", "0"}});
  EXPECT_EQ(registered.items.size(), 5u) << registered.body;
  a.token = registered.items.size() > 4 ? registered.items[4] : "";
  return a;
}

fields server_test::as(const account& in_account, fields in_more) {
  fields f = {{"uid", in_account.uid}, {"token", in_account.token}};
  // Appended, not merged: a uid or token in in_more would be sent a second time.
  f.insert(f.end(), in_more.begin(), in_more.end());
  return f;
}

}  // namespace tw_server_test
