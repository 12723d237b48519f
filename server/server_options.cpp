/*
 * Turns the program's arguments into a command_line, either for the control mode or for running
 * the server. parse_command_line reads the arguments from left to right and stops at the first bad
 * one with a message in out_error. Whole-number options go through parse_int with their range, and
 * default_db_path fills in the database path when none was given.
 */
#include "server/server_options.h"

#include "server/operator_requests.h"
#include "server/pvp_seed.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace tw_server {

// The range of --seed-opponents is written out here, while the parser takes its upper end from
// pvp_seed_count(): keep the two in step.
const char* const USAGE =
    "usage: tenthwave_server [--host H] [--port N] [--db FILE] [--public-url URL] [--sync full|normal]\n"
    "                        [--threads N] [--checkpoint-pages N] [--client-version V] [--terms-version N] [--day-start HH:MM]\n"
    "                        [--seed-opponents N] [--operator-credential-file FILE] [--quiet]\n"
    "       tenthwave_server control URL ACTION [name=value ...]\n"
    "  serves the game on H:N (default 127.0.0.1, port 0: any free port, printed on the first line)\n"
    "  with its database in FILE (default server.db in the game's data folder)\n"
    "  (a server day, which the daily resets follow, begins at HH:MM UTC; default 00:00)\n"
    "  (--seed-opponents: up to N built-in PvP opponents added to the database, 0 to 3)\n"
    "  (--operator-credential-file: serve the operator console, whose credential's SHA-256 FILE holds)\n"
    "  control sends ACTION (fault, maintenance, settings, ban, reserve_save, reserve_reward, clock)\n"
    "  to the server at URL, for example: tenthwave_server control http://127.0.0.1:4000 fault\n"
    "  name=login_req mode=delay seconds=12\n";

namespace {

// The options that take a value. A new one needs both an entry here and a branch in
// parse_command_line: without the entry it is reported as unknown, without the branch its value is
// read and dropped.
const std::string_view VALUED[] = {"--host",    "--port",           "--db",           "--public-url", "--sync",
                                   "--threads", "--client-version", "--terms-version", "--day-start",
                                   "--seed-opponents", "--operator-credential-file", "--checkpoint-pages"};

// True only if the whole text is a number within the range: "80x", an empty text and an
// overflowing number all fail. A number outside the range has already been written to out by then,
// so callers give up the whole command line on false.
bool parse_int(const std::string& in_text, int in_min, int in_max, int& out) {
  auto [ptr, ec] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), out);
  return ec == std::errc() && ptr == in_text.data() + in_text.size() && out >= in_min && out <= in_max;
}

}  // namespace

// Only builds the path and creates nothing. An empty variable counts as unset; with neither set,
// the folder is relative to the working directory. HOME=/home/p alone gives
// /home/p/.local/share/tenthwave/server.db.
std::string default_db_path() {
  std::string folder;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = std::string(xdg) + "/tenthwave";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::string(home) + "/.local/share/tenthwave";
  } else {
    folder = "tenthwave-data";
  }
  return folder + "/server.db";
}

// On failure the half-filled command_line is discarded and only out_error is left to the caller.
// An option given twice keeps its last value.
std::optional<command_line> parse_command_line(const std::vector<std::string>& in_args, std::string& out_error) {
  command_line c;
  // Recognised only as the first argument. The rest is then never read as server options, and the
  // database path is not filled in.
  if (!in_args.empty() && in_args[0] == "control") {
    if (in_args.size() < 3) {
      out_error = "control needs the server's URL and an action";
      return std::nullopt;
    }
    c.control = true;
    c.control_url = in_args[1];
    c.control_action = in_args[2];
    for (std::size_t i = 3; i < in_args.size(); ++i) {
      const std::size_t eq = in_args[i].find('=');
      // The name must not be empty, but the value may be. Only the first "=" splits, so "a=b=c" is
      // the name a with the value "b=c".
      if (eq == std::string::npos || eq == 0) {
        out_error = "control fields are name=value, not " + in_args[i];
        return std::nullopt;
      }
      c.control_fields.emplace_back(in_args[i].substr(0, eq), in_args[i].substr(eq + 1));
    }
    return c;
  }
  for (std::size_t i = 0; i < in_args.size(); ++i) {
    const std::string& a = in_args[i];
    // Takes the next argument as the value, whatever it looks like, and moves i past it so that
    // the loop does not read it as an option. The reference a still names the option afterwards.
    auto value = [&](std::string& out) {
      if (i + 1 >= in_args.size()) {
        out_error = a + " needs a value";
        return false;
      }
      out = in_args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option after --help still ends in an error.
      c.help = true;
    } else if (a == "--quiet") {
      // The order of these tests matters: options without a value come first, then unknown names
      // are refused, and only then is a value consumed. Each branch below can rely on v being
      // filled.
      c.server.log_requests = false;
    } else if (std::find(std::begin(VALUED), std::end(VALUED), a) == std::end(VALUED)) {
      out_error = "unknown option " + a;
      return std::nullopt;
    } else if (!value(v)) {
      return std::nullopt;
    } else if (a == "--host") {
      c.server.host = v;
    } else if (a == "--port") {
      if (!parse_int(v, 0, 65535, c.server.port)) {
        out_error = "--port takes 0 to 65535";
        return std::nullopt;
      }
    } else if (a == "--db") {
      c.server.db_path = v;
    } else if (a == "--public-url") {
      c.server.public_url = v;
    } else if (a == "--sync") {
      if (v != "full" && v != "normal") {
        out_error = "--sync takes full or normal";
        return std::nullopt;
      }
      c.server.sync_full = v == "full";
    } else if (a == "--threads") {
      if (!parse_int(v, 1, 256, c.server.threads)) {
        out_error = "--threads takes 1 to 256";
        return std::nullopt;
      }
    } else if (a == "--checkpoint-pages") {
      if (!parse_int(v, 1, 1000000, c.server.checkpoint_pages)) {
        out_error = "--checkpoint-pages takes 1 to 1000000";
        return std::nullopt;
      }
    } else if (a == "--client-version") {
      c.server.published_version = v;
    } else if (a == "--day-start") {
      int hours = 0;
      int minutes = 0;
      const std::size_t colon = v.find(':');
      // The missing colon is tested first because the substr calls rely on its position. The size
      // test demands exactly two characters after it: "05:30" has its colon at 2 and size 5, while
      // "05:3" is refused.
      if (colon == std::string::npos || !parse_int(v.substr(0, colon), 0, 23, hours) ||
          !parse_int(v.substr(colon + 1), 0, 59, minutes) || v.size() != colon + 3) {
        out_error = "--day-start takes HH:MM, 00:00 to 23:59";
        return std::nullopt;
      }
      // 05:30 gives 5 * 3600 + 30 * 60 = 19800; the latest, 23:59, gives 86340, still within one
      // day.
      c.server.day_start_sec = hours * 3600 + minutes * 60;
    } else if (a == "--seed-opponents") {
      if (!parse_int(v, 0, pvp_seed_count(), c.server.seed_opponents)) {
        out_error = "--seed-opponents takes 0 to " + std::to_string(pvp_seed_count());
        return std::nullopt;
      }
    } else if (a == "--operator-credential-file") {
      // An empty hash means that the file could not be used; out_error is handed on so that the
      // reader can say why.
      c.server.operator_credential_hash = operator_requests::read_credential_file(v, out_error);
      if (c.server.operator_credential_hash.empty()) return std::nullopt;
    } else if (a == "--terms-version") {
      if (!parse_int(v, 0, 1 << 30, c.server.terms_version)) {
        out_error = "--terms-version takes a whole number from 0";
        return std::nullopt;
      }
    }
  }
  // Done after the loop, so the environment is consulted only when no path was given; an empty
  // --db value gets the default too.
  if (c.server.db_path.empty()) c.server.db_path = default_db_path();
  return c;
}

}  // namespace tw_server
