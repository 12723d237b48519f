// The local game server's input as any local process may send it: a request name, a content
// type and a body, read by the form reader and run by the request's handler (or the control
// endpoint's action) against a database of its own. An input is three lines' worth:
//   NAME (a request name, or control/ACTION; a "?" and what follows go into the URL)
//   CONTENT-TYPE (multipart/form-data bodies are "name=value" parts joined by "&", unescaped)
//   BODY (the rest)
// "@U" and "@T" in the body stand for the uid and a valid token of one account, "@V" and "@W" for
// another's, so that player requests get past the token check. Anything but an answer in the
// wire form, a bad_request of a 4xx status or a refused token is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "server/access_tokens.h"
#include "server/bad_request.h"
#include "server/control_requests.h"
#include "server/fault_table.h"
#include "server/form_reader.h"
#include "server/request_catalogue.h"
#include "server/server_settings.h"
#include "server/store.h"

namespace {

using namespace tw_server;

constexpr std::int64_t NOW = 1'800'000'000;
constexpr std::size_t MAX_BODY = 1 << 20;

[[noreturn]] void fault(const std::string& in_what) {
  std::fprintf(stderr, "server_fuzz: %s\n", in_what.c_str());
  std::abort();
}

struct account {
  std::string uid;
  std::string token;
};

struct world {
  world()
      : dir(std::filesystem::temp_directory_path() / ("tw_server_fuzz_" + std::to_string(getpid()))),
        db(open(dir)),
        catalogue(request_catalogue::with_all_handlers()) {
    // As the game server sets them from its options.
    settings.set_published_version("1.2.3");
    settings.set_public_url("http://127.0.0.1:4000");
    first = make_account();
    second = make_account();
  }
  ~world() {
    db.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  static std::unique_ptr<store> open(const std::filesystem::path& in_dir) {
    std::filesystem::remove_all(in_dir);
    std::filesystem::create_directories(in_dir);
    return std::make_unique<store>(store::options{(in_dir / "fuzz.db").string(), false, 1});
  }

  answer run(const std::string& in_name, const form& in_fields) {
    request_context context{in_fields, *db, settings, NOW};
    return (*catalogue.find(in_name))(context);
  }

  account make_account() {
    account a;
    a.uid = field(run("account_register_req", form::parse_urlencoded("uid=t1")).text(), 2);
    a.token = field(run("register_req", form::parse_urlencoded("uid=" + a.uid + "&version=1.0.0&server_type=0")).text(), 4);
    return a;
  }

  // A login issues a token and lets the oldest lapse: one that lapsed is replaced.
  void renew(account& io_account) {
    const bool kept = db->read(
        [&](sql_connection& c) { return access_tokens::belongs(c, io_account.uid, io_account.token); });
    if (!kept) io_account.token = field(run("login_req", form::parse_urlencoded("uid=" + io_account.uid)).text(), 6);
  }

  static std::string field(const std::string& in_text, int in_index) {
    std::size_t at = 0;
    for (int i = 0; i < in_index; ++i) at = in_text.find('|', at) + 1;
    return in_text.substr(at, in_text.find('|', at) - at);
  }

  std::filesystem::path dir;
  std::unique_ptr<store> db;
  server_settings settings;
  fault_table faults;
  request_catalogue catalogue;
  account first;
  account second;
};

std::string next_line(std::string_view& io_text) {
  const std::size_t end = std::min(io_text.find('\n'), io_text.size());
  std::string line(io_text.substr(0, end));
  io_text.remove_prefix(std::min(end + 1, io_text.size()));
  return line;
}

void replace_all(std::string& io_text, std::string_view in_from, const std::string& in_to) {
  for (std::size_t at = io_text.find(in_from); at != std::string::npos; at = io_text.find(in_from, at + in_to.size()))
    io_text.replace(at, in_from.size(), in_to);
}

// The multipart stand-in: parts "name=value" joined by "&", each value handed over in small pieces.
bool read_parts(const std::string& in_body, const part_receiver& in_part, const body_receiver& in_receiver) {
  std::size_t start = 0;
  while (start < in_body.size()) {
    const std::size_t end = std::min(in_body.find('&', start), in_body.size());
    const std::string piece = in_body.substr(start, end - start);
    start = end + 1;
    const std::size_t eq = piece.find('=');
    if (!in_part(piece.substr(0, eq))) return false;
    const std::string value = eq == std::string::npos ? std::string() : piece.substr(eq + 1);
    for (std::size_t at = 0; at < value.size(); at += 5)
      if (!in_receiver(value.data() + at, std::min<std::size_t>(5, value.size() - at))) return false;
  }
  return true;
}

// An answer in the wire form: fields each preceded by "|", the last one not empty, no line breaks.
void check_answer(const std::string& in_name, const std::string& in_text) {
  if (in_text.empty() || in_text.front() != '|' || in_text.back() == '|' ||
      in_text.find_first_of("\r\n") != std::string::npos)
    fault(in_name + " answered outside the wire form: " + in_text.substr(0, 200));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static world w;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string name_line = next_line(input);
  form_source source;
  source.content_type = next_line(input);
  std::string body(input);
  replace_all(body, "@U", w.first.uid);
  replace_all(body, "@T", w.first.token);
  replace_all(body, "@V", w.second.uid);
  replace_all(body, "@W", w.second.token);
  source.content_length = std::to_string(body.size());
  source.target = "/handler/" + name_line;
  source.read = [&body](const body_receiver& in_receiver) { return in_receiver(body.data(), body.size()); };
  source.read_parts = [&body](const part_receiver& in_part, const body_receiver& in_receiver) {
    return read_parts(body, in_part, in_receiver);
  };
  const std::string name = name_line.substr(0, name_line.find('?'));
  const bool control = name.rfind("control/", 0) == 0;
  if (!control && !w.catalogue.find(name)) return 0;
  try {
    const form fields = read_form(source, MAX_BODY);
    if (control) {
      control_requests::targets targets{*w.db, w.settings, w.faults, w.catalogue};
      check_answer(name, control_requests::run(name.substr(8), fields, targets).text());
    } else {
      check_answer(name, w.run(name, fields).text());
    }
  } catch (const bad_request& e) {
    if (e.status() < 400 || e.status() > 499) fault(name + ": bad_request of status " + std::to_string(e.status()));
  } catch (const token_refused&) {
  } catch (const std::exception& e) {
    fault(name + " failed: " + e.what());
  }
  w.renew(w.first);
  w.renew(w.second);
  return 0;
}
