#include "server/game_server.h"

#include <dirent.h>
#include <httplib.h>
#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

#include "server/operator_requests.h"
#include "server/bad_request.h"
#include "server/control_requests.h"
#include "server/pvp_requests.h"
#include "server/pvp_seed.h"
#include "server/fault_table.h"
#include "server/form_reader.h"
#include "server/offline_requests.h"
#include "server/request_catalogue.h"
#include "server/server_settings.h"
#include "server/store.h"

namespace tw_server {

namespace {

// Set by a fault that answers an error status on purpose: the error handler leaves its body alone.
thread_local bool t_fault_answer = false;

void set_text(httplib::Response& res, int in_status, const std::string& in_body) {
  res.status = in_status;
  res.set_content(in_body, "text/plain; charset=utf-8");
}

void refuse(httplib::Response& res, int in_status, const std::string& in_message) {
  set_text(res, in_status, "error: " + in_message + "\n");
}

bool is_loopback(const std::string& in_address) {
  return in_address.rfind("127.", 0) == 0 || in_address == "::1" || in_address.rfind("::ffff:127.", 0) == 0;
}

std::string numeric_host(const sockaddr_storage& in_address, socklen_t in_length, int& out_port) {
  char host[NI_MAXHOST];
  char port[NI_MAXSERV];
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&in_address), in_length, host, sizeof host, port, sizeof port,
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return {};
  out_port = std::atoi(port);
  return host;
}

// Closes the request's connection before any byte of an answer: the HTTP library does not hand
// its socket to a handler, so it is found among the process's descriptors by its two ends, and
// shut down (not closed: the library still owns and closes the descriptor).
bool drop_connection(const httplib::Request& req) {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return false;
  bool dropped = false;
  while (dirent* entry = readdir(fds)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0') continue;
    sockaddr_storage peer{};
    sockaddr_storage local{};
    socklen_t peer_length = sizeof peer;
    socklen_t local_length = sizeof local;
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0) continue;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &local_length) != 0) continue;
    int peer_port = -1;
    int local_port = -1;
    const std::string peer_host = numeric_host(peer, peer_length, peer_port);
    numeric_host(local, local_length, local_port);
    if (peer_port == req.remote_port && local_port == req.local_port && peer_host == req.remote_addr) {
      dropped = shutdown(static_cast<int>(fd), SHUT_RDWR) == 0;
      break;
    }
  }
  closedir(fds);
  return dropped;
}

// The fields of a request in either encoding of a text form. The body is read by the form
// reader, not by the HTTP library, whose own form reading stops at a few kilobytes (the save text
// is tens of them); the library still refuses a body over the cap before it arrives.
form request_form(const httplib::Request& req, const httplib::ContentReader& reader, std::size_t in_max_body) {
  form_source source;
  source.target = req.target;
  source.content_type = req.get_header_value("Content-Type");
  source.content_length = req.get_header_value("Content-Length");
  source.read = [&reader](const body_receiver& in_receiver) { return reader(in_receiver); };
  source.read_parts = [&reader](const part_receiver& in_part, const body_receiver& in_receiver) {
    return reader([&in_part](const httplib::MultipartFormData& part) { return in_part(part.name); }, in_receiver);
  };
  return read_form(source, in_max_body);
}

// The HTTP server with its listening socket reachable: the library listens with a backlog of five,
// which a burst of clients that each open a connection per request overflows (a refused SYN is
// tried again only a second later); the backlog is raised once the socket is bound.
class http_server : public httplib::Server {
 public:
  void widen_backlog() { ::listen(svr_sock_, SOMAXCONN); }
};

std::int64_t system_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

struct game_server::impl {
  explicit impl(options in_options)
      : opts(std::move(in_options)),
        db(store::options{opts.db_path, opts.sync_full, opts.threads, opts.checkpoint_pages}),
        catalogue(request_catalogue::with_all_handlers()) {
    settings.set_published_version(opts.published_version);
    settings.set_terms_version(opts.terms_version);
    settings.set_day_start_sec(opts.day_start_sec);
    if (!opts.clock) opts.clock = system_seconds;
    if (opts.seed_opponents > 0) seed_opponents();
  }

  // The built-in opponents asked for that the database lacks, logged.
  void seed_opponents() {
    const std::vector<pvp_requests::seed> seeds = pvp_seeds(opts.seed_opponents);
    const std::int64_t now = opts.clock();
    const int written = db.write([&](sql_connection& c) { return pvp_requests::seed_opponents(c, seeds, now); });
    std::string uids;
    for (const auto& s : seeds) uids += (uids.empty() ? "" : ", ") + s.uid;
    log("seeded " + std::to_string(written) + " PvP opponents (of " + uids + ")");
  }

  void log(const std::string& in_line) {
    std::lock_guard lock(log_mutex);
    std::ostream& out = opts.log ? *opts.log : std::cerr;
    out << in_line << '\n';
    out.flush();
  }

  void answer_game(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                   const std::string& name);
  void run_game(const form& fields, httplib::Response& res, const std::string& name, request_catalogue::kind kind);
  void answer_control(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                      const std::string& action);
  void answer_operator(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                       const std::string& name);
  void install_routes();

  options opts;
  store db;
  server_settings settings;
  fault_table faults;
  request_catalogue catalogue;
  request_catalogue operator_catalogue = operator_requests::catalogue();
  http_server http;
  int port = -1;
  std::thread thread;
  std::atomic<bool> serving{false};  // serve() was called
  std::atomic<bool> serving_done{false};
  std::mutex log_mutex;
};

void game_server::impl::run_game(const form& fields, httplib::Response& res, const std::string& name,
                                 request_catalogue::kind) {
  try {
    request_context context{fields, db, settings, opts.clock() + settings.clock_offset(),
                            [this](const std::string& in_line) { log(in_line); }};
    set_text(res, 200, (*catalogue.find(name))(context).text());
    // Marked after the answer is made, so that a login measures the gap before itself.
    if (name != "login_req") offline_requests::note_request(db, fields, context.now);
  } catch (const bad_request& e) {
    log(name + ": " + e.what());
    refuse(res, e.status(), e.what());
  } catch (const token_refused&) {
    log(name + ": refused, the token does not belong to the uid");
    set_text(res, 200, answer().add(-1).text());
  } catch (const std::exception& e) {
    log(name + ": failed: " + e.what());
    refuse(res, 500, "the server could not complete the request");
  }
}

// An operator request: refused with 403 unless the server holds an operator credential; with
// one, answered |-1 (nothing read or changed, the refusal logged without what was sent) unless
// op_token is that credential.
void game_server::impl::answer_operator(const httplib::Request& req, httplib::Response& res,
                                        const httplib::ContentReader& reader, const std::string& name) {
  if (opts.operator_credential_hash.empty()) return refuse(res, 403, "operator requests are not served by this server");
  if (!operator_catalogue.find(name)) return refuse(res, 404, "unknown operator request " + name);
  form fields;
  try {
    fields = request_form(req, reader, opts.max_body);
  } catch (const bad_request& e) {
    log(name + ": " + e.what());
    return refuse(res, e.status(), e.what());
  }
  const std::string* token = fields.find("op_token");
  if (!token || !operator_requests::credential_matches(opts.operator_credential_hash, *token)) {
    log("operator " + name + " refused: wrong or missing credential");
    return set_text(res, 200, answer().add(-1).text());
  }
  try {
    request_context context{fields, db, settings, opts.clock() + settings.clock_offset(),
                            [this](const std::string& in_line) { log(in_line); }};
    set_text(res, 200, (*operator_catalogue.find(name))(context).text());
    if (opts.log_requests) log("operator " + name);
  } catch (const bad_request& e) {
    log(name + ": " + e.what());
    refuse(res, e.status(), e.what());
  } catch (const std::exception& e) {
    log(name + ": " + e.what());
    refuse(res, 500, "the server could not complete the request");
  }
}

void game_server::impl::answer_game(const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader, const std::string& name) {
  const auto kind = catalogue.kind_of(name);
  if (kind == request_catalogue::kind::unknown) return refuse(res, 404, "unknown request " + name);
  if (kind == request_catalogue::kind::operator_only)
    return refuse(res, 403, "operator requests are not served by this server");
  form fields;
  try {
    fields = request_form(req, reader, opts.max_body);
  } catch (const bad_request& e) {
    log(name + ": " + e.what());
    return refuse(res, e.status(), e.what());
  }
  const auto fault = faults.take(name);
  if (!fault) return run_game(fields, res, name, kind);

  using mode = fault_table::mode;
  log("fault on " + name);
  if (fault->kind == mode::delay && !faults.sleep(fault->seconds)) {
    drop_connection(req);  // stopping: the delayed request is not run
    return;
  }
  if (fault->kind == mode::delay || fault->kind == mode::truncate || fault->run) run_game(fields, res, name, kind);
  t_fault_answer = true;
  switch (fault->kind) {
    case mode::delay:
      break;
    case mode::truncate: {
      const std::size_t keep = fault->keep > 0 ? fault->keep : res.body.size() / 2;
      if (keep < res.body.size()) res.body.resize(keep);
      res.set_header("Content-Length", std::to_string(res.body.size()));
      break;
    }
    case mode::status:
      set_text(res, fault->status, fault->text);
      break;
    case mode::empty:
      set_text(res, 200, "");
      break;
    case mode::text:
      set_text(res, 200, fault->text);
      break;
    case mode::drop:
      if (!drop_connection(req)) log("fault on " + name + ": the connection could not be found to drop");
      break;
  }
}

void game_server::impl::answer_control(const httplib::Request& req, httplib::Response& res,
                                       const httplib::ContentReader& reader, const std::string& action) {
  if (!is_loopback(req.remote_addr)) return refuse(res, 403, "the control endpoint answers on loopback only");
  if (!req.has_header(CONTROL_HEADER))
    return refuse(res, 403, std::string("control requests carry the header ") + CONTROL_HEADER);
  try {
    control_requests::targets targets{db, settings, faults, catalogue, opts.clock() + settings.clock_offset()};
    set_text(res, 200, control_requests::run(action, request_form(req, reader, opts.max_body), targets).text());
    log("control: " + action);
  } catch (const bad_request& e) {
    refuse(res, e.status(), e.what());
  } catch (const std::exception& e) {
    log("control " + action + ": failed: " + e.what());
    refuse(res, 500, "the server could not complete the request");
  }
}

void game_server::impl::install_routes() {
  http.set_payload_max_length(opts.max_body);
  http.set_read_timeout(10);
  http.set_write_timeout(10);
  const int threads = opts.threads < 1 ? 1 : opts.threads;
  http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };

  http.Post(R"(/control/([a-z_]+))",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
              answer_control(req, res, reader, req.matches[1]);
            });
  http.Post(R"(/op_tool(?:_redis)?/([A-Za-z0-9_]+)\.php)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
              answer_operator(req, res, reader, req.matches[1]);
            });
  http.Post(R"(/(?:handler/)?([A-Za-z0-9_]+)\.php)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
              answer_game(req, res, reader, req.matches[1]);
            });
  http.Post(R"(.*)", [](const httplib::Request&, httplib::Response& res) {
    refuse(res, 404, "requests are posted to /handler/<name>.php or /<name>.php");
  });
  http.Get(R"(/)", [](const httplib::Request&, httplib::Response& res) {
    set_text(res, 200, "tenthwave local game server\n");
  });
  http.Get(R"(.*)",
           [](const httplib::Request&, httplib::Response& res) { refuse(res, 405, "requests are POST form posts"); });
  // Errors the library answers itself (a body over the cap, a broken multipart form) get a text too.
  http.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& res) {
    const bool fault_answer = t_fault_answer;
    t_fault_answer = false;
    if (fault_answer || !res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    if (res.status == 413) {
      refuse(res, 413, "the body is larger than the " + std::to_string(opts.max_body) + " bytes this server takes");
    } else {
      refuse(res, res.status, "the request could not be read");
    }
    return httplib::Server::HandlerResponse::Handled;
  }));
  http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    t_fault_answer = false;
    // Never the body or the query: request fields (tokens among them) stay out of the log.
    if (opts.log_requests) log(req.method + " " + req.path + " " + std::to_string(res.status));
  });
}

game_server::game_server(options in_options) : impl_(std::make_unique<impl>(std::move(in_options))) {
  impl_->install_routes();
}

game_server::~game_server() { stop(); }

int game_server::bind() {
  // A client that goes away mid-answer must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  impl& s = *impl_;
  if (s.opts.port == 0) {
    s.port = s.http.bind_to_any_port(s.opts.host);
  } else {
    s.port = s.http.bind_to_port(s.opts.host, s.opts.port) ? s.opts.port : -1;
  }
  if (s.port <= 0) throw std::runtime_error("cannot listen on " + s.opts.host + ":" + std::to_string(s.opts.port));
  s.http.widen_backlog();
  if (s.opts.public_url.empty()) {
    std::string host = s.opts.host;
    if (host == "0.0.0.0" || host.empty()) host = "127.0.0.1";
    if (host == "::") host = "::1";
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    s.settings.set_public_url("http://" + host + ":" + std::to_string(s.port));
  } else {
    s.settings.set_public_url(s.opts.public_url);
  }
  return s.port;
}

void game_server::serve() {
  impl_->serving = true;
  impl_->http.listen_after_bind();
  impl_->serving_done = true;
}

int game_server::start() {
  const int bound = bind();
  impl_->serving = true;
  impl_->thread = std::thread([this] { serve(); });
  while (!impl_->http.is_running() && !impl_->serving_done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

void game_server::stop() {
  impl& s = *impl_;
  s.faults.stop();
  if (s.serving) {
    // A stop that comes before the listening loop began would be lost: wait for it to begin.
    while (!s.http.is_running() && !s.serving_done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.http.stop();
  }
  if (s.thread.joinable()) s.thread.join();
}

int game_server::port() const { return impl_->port; }
std::string game_server::url() const { return impl_->settings.public_url(); }
fault_table& game_server::faults() { return impl_->faults; }
server_settings& game_server::settings() { return impl_->settings; }
store& game_server::db() { return impl_->db; }

}  // namespace tw_server
