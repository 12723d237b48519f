#include "server/account_requests.h"

#include <algorithm>
#include <optional>

#include "server/access_tokens.h"
#include "server/bad_request.h"
#include "server/offline_requests.h"
#include "server/request_catalogue.h"
#include "server/secure_random.h"

namespace tw_server {

namespace {

// A nickname as the client limits it (1 to 16 UTF-16 code units), without the characters that
// would break an answer, a log line, a ranking's packed team (",") or the rich text the names
// are shown in ("<").
const std::string& nickname_field(const form& in_fields) {
  const std::string& name = in_fields.text("nickname", 64);
  const std::size_t units = utf16_length(name);
  if (units < 1 || units > 16) throw bad_request("field nickname is not 1 to 16 characters long");
  const bool clean = std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == '|' || c == ',' || c == '<';
  });
  if (!clean) throw bad_request("field nickname holds characters it may not");
  return name;
}

// "-1" stands for "no nickname" in the login answer and "end" closes row groups: neither can be one.
bool is_reserved_nickname(const std::string& in_name) { return in_name == "-1" || in_name == "end"; }

bool nickname_taken(sql_connection& db, const std::string& in_name) {
  if (is_reserved_nickname(in_name)) return true;
  sql_statement s = db.prepare("SELECT 1 FROM account WHERE nickname = ?1");
  s.bind_all(in_name);
  return s.step();
}

struct account_row {
  std::string nickname;  // empty when none
  bool has_nickname = false;
  std::string platform_id;  // empty when none
  std::int64_t login_count = 0;
  std::string client_version;
};

std::optional<account_row> registered_account(sql_connection& db, const std::string& in_uid) {
  sql_statement s = db.prepare(
      "SELECT nickname, platform_id, login_count, client_version FROM account WHERE uid = ?1 AND registered = 1");
  s.bind_all(in_uid);
  if (!s.step()) return std::nullopt;
  account_row row;
  row.has_nickname = !s.column_is_null(0);
  row.nickname = s.column_text(0);
  row.platform_id = s.column_text(1);
  row.login_count = s.column_int(2);
  row.client_version = s.column_text(3);
  return row;
}

// The account of a player request: present, since tokens are issued to registered accounts only.
account_row player_account(sql_connection& db, const std::string& in_uid) {
  auto account = registered_account(db, in_uid);
  if (!account) throw token_refused{};
  return *account;
}

std::optional<std::string> uid_of_platform(sql_connection& db, const std::string& in_platform_id) {
  sql_statement s = db.prepare("SELECT uid FROM account WHERE platform_id = ?1");
  s.bind_all(in_platform_id);
  if (!s.step()) return std::nullopt;
  return s.column_text(0);
}

answer uid_get(request_context& in) {
  in.fields.number("type");
  const std::string& platform_id = in.fields.token_text("platform_id", 128);
  return in.db.read([&](sql_connection& db) {
    sql_statement s = db.prepare("SELECT uid FROM account WHERE platform_id = ?1 AND registered = 1");
    s.bind_all(platform_id);
    return s.step() ? answer().add(s.column_text(0)) : answer().add(-1);
  });
}

answer nickname_get(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  return in.db.read([&](sql_connection& db) {
    const auto account = registered_account(db, uid);
    if (!account) return answer().add(-1);
    return answer().add(account->nickname).add(uid);
  });
}

answer nickname_exist(request_context& in) {
  const std::string& name = nickname_field(in.fields);
  return in.db.read([&](sql_connection& db) { return answer().add(nickname_taken(db, name) ? 1 : 0); });
}

// Refusals keep three items: the client reads a shorter answer as a broken one.
answer nickname_refused() { return answer().add(0).add(-1); }

answer nickname_set(request_context& in) {
  const std::string& name = nickname_field(in.fields);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const account_row account = player_account(db, uid);
    // The first nickname only: a name already chosen changes through the paid change.
    if (account.has_nickname) return account.nickname == name ? answer().add(1).add(name) : nickname_refused();
    if (nickname_taken(db, name)) return nickname_refused();
    db.prepare("UPDATE account SET nickname = ?2 WHERE uid = ?1").bind_all(uid, name).run();
    return answer().add(1).add(name);
  });
}

answer nickname_change(request_context& in) {
  const std::string& name = nickname_field(in.fields);
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    if (nickname_taken(db, name)) return nickname_refused();
    db.prepare("UPDATE account SET nickname = ?2 WHERE uid = ?1").bind_all(uid, name).run();
    return answer().add(1).add(name);
  });
}

answer platform_add(request_context& in) {
  const std::int64_t type = in.fields.number_in("type", 0, 5);
  const std::string& platform_id = in.fields.token_text("platform_id", 128);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const auto owner = uid_of_platform(db, platform_id);
    if (owner && *owner != uid) return answer().add(-2);  // the platform id is another account's
    const account_row account = player_account(db, uid);
    if (!account.platform_id.empty() && account.platform_id != platform_id)
      return answer().add(-3);  // linked to another platform id: that moves through platform_update_req
    db.prepare("UPDATE account SET platform_type = ?2, platform_id = ?3 WHERE uid = ?1")
        .bind_all(uid, type, platform_id)
        .run();
    return answer().add(1).add(platform_id);
  });
}

// Sent without "uid" by the client: the account is the token's.
answer platform_update(request_context& in) {
  in.fields.number("type");
  const std::string& current = in.fields.token_text("platform_id", 128);
  const std::string& wanted = in.fields.token_text("new_platform_id", 128);
  // Four items in every answer: the client ignores a shorter one.
  auto refused = [](int in_code) { return answer().add(in_code).add(-1).add(-1); };
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_token_player(db, in.fields);
    const account_row account = player_account(db, uid);
    const std::string linked = account.platform_id.empty() ? "none" : account.platform_id;
    if (linked != current) return refused(-3);
    const auto owner = uid_of_platform(db, wanted);
    if (owner && *owner != uid) return refused(-2);
    db.prepare("UPDATE account SET platform_id = ?2 WHERE uid = ?1").bind_all(uid, wanted).run();
    return answer().add(1).add(uid).add(wanted);
  });
}

// The terms are read and agreed before the login, so by uid alone (no token exists yet); a uid
// made on the device without an account may agree too, and account creation carries it over.
answer service_terms_get(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const int current = in.settings.terms_version();
  return in.db.read([&](sql_connection& db) {
    sql_statement s = db.prepare("SELECT version FROM service_terms WHERE uid = ?1");
    s.bind_all(uid);
    return answer().add(current).add(s.step() ? s.column_int(0) : 0);
  });
}

answer service_terms_set(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const int current = in.settings.terms_version();
  return in.db.write([&](sql_connection& db) {
    db.prepare(
          "INSERT INTO service_terms (uid, version) VALUES (?1, ?2) "
          "ON CONFLICT (uid) DO UPDATE SET version = excluded.version")
        .bind_all(uid, current)
        .run();
    return answer().add(1);
  });
}

answer login(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  return in.db.write([&](sql_connection& db) {
    const auto account = registered_account(db, uid);
    // No account: result 0, still seven items, as the client counts them before the result.
    if (!account) return answer().add(0).add(-1).add(-1).add(-1).add(-1).add(-1);
    const std::int64_t count = account->login_count + 1;
    db.prepare("UPDATE account SET login_count = ?2 WHERE uid = ?1").bind_all(uid, count).run();
    offline_requests::note_login(db, uid, in.now);
    const std::string token = access_tokens::issue(db, uid, in.now);
    return answer()
        .add(1)
        .add(0)  // the database index: this server keeps every account in its one database
        .add(account->has_nickname ? account->nickname : "-1")
        .add(count)
        .add(account->client_version)
        .add(token);
  });
}

// The device offers a uid; the server draws the account's own from its random source (a uid
// made on the device comes from a game's random generator and could be guessed).
answer account_register(request_context& in) {
  const std::string& offered = in.fields.token_text("uid", 32);
  return in.db.write([&](sql_connection& db) {
    std::string uid;
    for (;;) {
      uid = secure_random::digits(account_requests::UID_DIGITS);
      sql_statement s = db.prepare("SELECT 1 FROM account WHERE uid = ?1");
      s.bind_all(uid);
      if (!s.step()) break;
    }
    db.prepare("INSERT INTO account (uid, created_at) VALUES (?1, ?2)").bind_all(uid, in.now).run();
    // Terms agreed under the offered uid before the account existed count for the new one.
    db.prepare("INSERT INTO service_terms (uid, version) SELECT ?2, version FROM service_terms WHERE uid = ?1")
        .bind_all(offered, uid)
        .run();
    return answer().add(1).add(uid);
  });
}

answer register_account(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const std::string& version = in.fields.token_text("version", 32);
  const std::int64_t server_type = in.fields.number_in("server_type", 0, 1);
  return in.db.write([&](sql_connection& db) {
    db.prepare(
          "UPDATE account SET registered = 1, login_count = 1, client_version = ?2, server_type = ?3 "
          "WHERE uid = ?1 AND registered = 0")
        .bind_all(uid, version, server_type)
        .run();
    // Five items in every answer: the client ignores a shorter one.
    if (db.changes() == 0) return answer().add(0).add(-1).add(-1).add(-1);
    return answer().add(1).add(0).add(1).add(access_tokens::issue(db, uid, in.now));
  });
}

answer version_set(request_context& in) {
  const std::string& version = in.fields.token_text("version", 32);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    db.prepare("UPDATE account SET client_version = ?2 WHERE uid = ?1").bind_all(uid, version).run();
    return answer().add(1);
  });
}

// Erases the account's progress: its server save, its history and whatever was booked for it.
// The account itself (uid, nickname, platform link) stays.
answer account_reset(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    for (const char* sql : {"DELETE FROM save_copy WHERE uid = ?1", "DELETE FROM save_log WHERE uid = ?1",
                            "DELETE FROM save_reserve WHERE uid = ?1", "DELETE FROM reward_reserve WHERE uid = ?1",
                            "DELETE FROM connect_code WHERE uid = ?1"})
      db.prepare(sql).bind_all(uid).run();
    return answer().add(1);
  });
}

answer connect_code_make(request_context& in) {
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    db.prepare("DELETE FROM connect_code WHERE uid = ?1").bind_all(uid).run();
    std::string code;
    for (;;) {
      code = secure_random::code(account_requests::CODE_LENGTH);
      sql_statement s = db.prepare("SELECT 1 FROM connect_code WHERE code = ?1");
      s.bind_all(code);
      if (!s.step()) break;
    }
    db.prepare("INSERT INTO connect_code (code, uid, expires_at) VALUES (?1, ?2, ?3)")
        .bind_all(code, uid, in.now + account_requests::CODE_LIFETIME_SECONDS)
        .run();
    return answer().add(1).add(code);
  });
}

// The code's account takes over the platform id this device is signed in with, so that the
// login that follows (the client starts it afresh) finds it through the platform sign-in; the
// device's own account lets go of that platform id. The code is used up.
answer connect_code_input(request_context& in) {
  std::string code = in.fields.text("code", 64);
  const std::int64_t type = in.fields.number_in("type", 0, 5);
  std::transform(code.begin(), code.end(), code.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare("SELECT uid, expires_at FROM connect_code WHERE code = ?1");
    s.bind_all(code);
    if (!s.step()) return answer().add(account_requests::CODE_NOT_EXIST);
    const std::string owner = s.column_text(0);
    const std::int64_t expires_at = s.column_int(1);
    if (expires_at <= in.now) {
      db.prepare("DELETE FROM connect_code WHERE code = ?1").bind_all(code).run();
      return answer().add(account_requests::CODE_EXPIRED);
    }
    if (owner == uid) return answer().add(account_requests::CODE_SAME_ACCOUNT);
    const account_row account = player_account(db, uid);
    if (account.platform_id.empty()) return answer().add(account_requests::CODE_NEEDS_PLATFORM);
    db.prepare("UPDATE account SET platform_type = NULL, platform_id = NULL WHERE uid = ?1").bind_all(uid).run();
    db.prepare("UPDATE account SET platform_type = ?2, platform_id = ?3 WHERE uid = ?1")
        .bind_all(owner, type, account.platform_id)
        .run();
    db.prepare("DELETE FROM connect_code WHERE code = ?1").bind_all(code).run();
    return answer().add(1);
  });
}

}  // namespace

void account_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("uid_get_req", uid_get);
  out_catalogue.add("nickname_get_req", nickname_get);
  out_catalogue.add("nickname_exist_req", nickname_exist);
  out_catalogue.add("nickname_set_req", nickname_set);
  out_catalogue.add("nickname_change_req", nickname_change);
  out_catalogue.add("platform_add_req", platform_add);
  out_catalogue.add("platform_update_req", platform_update);
  out_catalogue.add("service_terms_get_req", service_terms_get);
  out_catalogue.add("service_terms_set_req", service_terms_set);
  out_catalogue.add("login_req", login);
  out_catalogue.add("account_register_req", account_register);
  out_catalogue.add("register_req", register_account);
  out_catalogue.add("version_set_req", version_set);
  out_catalogue.add("account_reset_req", account_reset);
  out_catalogue.add("connect_code_make_req", connect_code_make);
  out_catalogue.add("connect_code_input_req", connect_code_input);
}

}  // namespace tw_server
