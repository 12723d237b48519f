#include "server/operator_requests.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"
#include "server/access_tokens.h"
#include "server/bad_request.h"
#include "server/secure_random.h"

namespace tw_server {

namespace {

// Player lookup. Field nickname: "|1|uid|db index", "|0" for no such player.
answer uid_get_using_nickname(request_context& in) {
  const std::string& nickname = in.fields.text("nickname", 64);
  return in.db.read([&](sql_connection& db) {
    sql_statement s = db.prepare("SELECT uid, db_index FROM account WHERE nickname = ?1");
    s.bind_all(nickname);
    if (!s.step()) return answer().add(0);
    return answer().add(1).add(s.column_text(0)).add(s.column_int(1));
  });
}

// The save text inside a stored copy: the copy unpacked when it travels compressed (a four-byte
// length, then gzip, all in base64), as it is when it is the plain save text; none when it is
// damaged or unpacks past the cap.
std::optional<std::string> save_text_of(const std::string& in_stored) {
  auto bytes = engine::codec::base64::decode(in_stored);
  if (!bytes) return std::nullopt;
  if (bytes->size() >= 4) {
    std::uint32_t n = 0;
    for (int k = 3; k >= 0; --k) n = (n << 8) | (*bytes)[static_cast<std::size_t>(k)];
    const std::span<const std::uint8_t> body(bytes->data() + 4, bytes->size() - 4);
    if (body.size() >= 2 && body[0] == 0x1f && body[1] == 0x8b) {
      if (n > operator_requests::MAX_SAVE_BYTES) return std::nullopt;
      auto plain = engine::codec::gzip::decompress(body, n);
      if (!plain || plain->size() != n) return std::nullopt;
      return std::string(plain->begin(), plain->end());
    }
  }
  if (in_stored.size() > operator_requests::MAX_SAVE_BYTES) return std::nullopt;
  return in_stored;
}

// Fields uid, db_idx: "|1|" and the player's save text (base64 of the kinds' records, without the
// compression the copy travels in); "|1|-1" when the player has no save; "|0" for a damaged copy.
answer load(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  in.fields.number_in("db_idx", 0, 1000);
  return in.db.read([&](sql_connection& db) {
    sql_statement s = db.prepare("SELECT data FROM save_copy WHERE uid = ?1");
    s.bind_all(uid);
    if (!s.step()) return answer().add(1).add("-1");
    const std::optional<std::string> text = save_text_of(s.column_text(0));
    if (!text) return answer().add(0);
    return answer().add(1).add(*text);
  });
}

// --- coupon types ---

std::string type_name(const form& in_fields) {
  const std::string& name = in_fields.text("name", 128);
  if (name.empty() || name.find('|') != std::string::npos) throw bad_request("field name is empty or holds |");
  return name;
}

// No fields: "|1|" then rows no|name|use type|expiration date, then "end".
answer type_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1);
    sql_statement s = db.prepare("SELECT no, name, use_type, expires_at FROM coupon_type ORDER BY no");
    while (s.step()) {
      a.add(s.column_int(0)).add(s.column_text(1)).add(s.column_int(2));
      a.add(operator_requests::format_date(s.column_int(3)));
    }
    return a.end();
  });
}

// Fields name, use_type (0 to 3), date: "|1|no" of the new type.
answer type_add(request_context& in) {
  const std::string name = type_name(in.fields);
  const std::int64_t use = in.fields.number_in("use_type", 0, 3);
  const std::int64_t expires = operator_requests::parse_date(in.fields.text("date", 32));
  return in.db.write([&](sql_connection& db) {
    db.prepare("INSERT INTO coupon_type (name, use_type, expires_at) VALUES (?1, ?2, ?3)").bind_all(name, use, expires).run();
    return answer().add(1).add(db.last_insert_rowid());
  });
}

// Fields no, name, use_type, date: "|1", "|0" for no such type.
answer type_update(request_context& in) {
  const std::int64_t no = in.fields.number_in("no", 0, INT64_MAX);
  const std::string name = type_name(in.fields);
  const std::int64_t use = in.fields.number_in("use_type", 0, 3);
  const std::int64_t expires = operator_requests::parse_date(in.fields.text("date", 32));
  return in.db.write([&](sql_connection& db) {
    db.prepare("UPDATE coupon_type SET name = ?2, use_type = ?3, expires_at = ?4 WHERE no = ?1")
        .bind_all(no, name, use, expires)
        .run();
    return answer().add(db.changes() > 0 ? 1 : 0);
  });
}

// Field no: "|1" with the type, its rewards, codes and uses gone; "|0" for no such type.
answer type_delete(request_context& in) {
  const std::int64_t no = in.fields.number_in("no", 0, INT64_MAX);
  return in.db.write([&](sql_connection& db) {
    db.prepare("DELETE FROM coupon_use WHERE type_no = ?1").bind_all(no).run();
    db.prepare("DELETE FROM coupon_code WHERE type_no = ?1").bind_all(no).run();
    db.prepare("DELETE FROM coupon_reward WHERE type_no = ?1").bind_all(no).run();
    db.prepare("DELETE FROM coupon_type WHERE no = ?1").bind_all(no).run();
    return answer().add(db.changes() > 0 ? 1 : 0);
  });
}

// --- coupon rewards (a reward's number is its row's) ---

// No fields: "|1|" then rows no|type|reward type|reward index|amount, then "end".
answer reward_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT rowid, type_no, reward_type, reward_index, amount FROM coupon_reward ORDER BY rowid");
    while (s.step()) {
      for (int i = 0; i < 5; ++i) a.add(s.column_int(i));
    }
    return a.end();
  });
}

struct reward_fields {
  std::int64_t type = 0;
  std::int64_t index = 0;
  std::int64_t amount = 0;
};
reward_fields read_reward(const form& in_fields) {
  // An amount below 1 would be a reward that takes; the console checks it too.
  return {in_fields.number_in("reward_type", 0, 1 << 30), in_fields.number_in("reward_index", 0, 1 << 30),
          in_fields.number_in("reward_value", 1, INT64_MAX)};
}

// Fields type (the coupon type's no), reward_type, reward_index, reward_value: "|1|no", "|0" for
// no such coupon type.
answer reward_add(request_context& in) {
  const std::int64_t type = in.fields.number_in("type", 0, INT64_MAX);
  const reward_fields r = read_reward(in.fields);
  return in.db.write([&](sql_connection& db) {
    sql_statement s = db.prepare("SELECT 1 FROM coupon_type WHERE no = ?1");
    s.bind_all(type);
    if (!s.step()) return answer().add(0);
    db.prepare("INSERT INTO coupon_reward (type_no, reward_type, reward_index, amount) VALUES (?1, ?2, ?3, ?4)")
        .bind_all(type, r.type, r.index, r.amount)
        .run();
    return answer().add(1).add(db.last_insert_rowid());
  });
}

// Fields no, reward_type, reward_index, reward_value: "|1", "|0" for no such reward.
answer reward_update(request_context& in) {
  const std::int64_t no = in.fields.number_in("no", 0, INT64_MAX);
  const reward_fields r = read_reward(in.fields);
  return in.db.write([&](sql_connection& db) {
    db.prepare("UPDATE coupon_reward SET reward_type = ?2, reward_index = ?3, amount = ?4 WHERE rowid = ?1")
        .bind_all(no, r.type, r.index, r.amount)
        .run();
    return answer().add(db.changes() > 0 ? 1 : 0);
  });
}

// Field no: "|1", "|0" for no such reward.
answer reward_delete(request_context& in) {
  const std::int64_t no = in.fields.number_in("no", 0, INT64_MAX);
  return in.db.write([&](sql_connection& db) {
    db.prepare("DELETE FROM coupon_reward WHERE rowid = ?1").bind_all(no).run();
    return answer().add(db.changes() > 0 ? 1 : 0);
  });
}

// --- codes ---

// in_count new codes: 16 characters of digits and capitals each from the secure source (one draw
// for them all), no look-alikes; sorted, so that their inserts walk the code index in order and
// each of its pages is written once a transaction, however many codes it takes.
std::vector<std::string> new_codes(std::size_t in_count) {
  static constexpr std::string_view ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // 32: no bias
  constexpr std::size_t N = operator_requests::CODE_LENGTH;
  std::vector<unsigned char> bytes(in_count * N);
  secure_random::fill(bytes.data(), bytes.size());
  std::vector<std::string> codes(in_count, std::string(N, ' '));
  for (std::size_t i = 0; i < bytes.size(); ++i) codes[i / N][i % N] = ALPHABET[bytes[i] % ALPHABET.size()];
  std::sort(codes.begin(), codes.end());
  return codes;
}

// Fields type, count (1 to 10,000): "|1|" then the new codes one a row, then "end"; all stored
// in one transaction, each unique. "|0" for no such type.
answer generate(request_context& in) {
  const std::int64_t type = in.fields.number_in("type", 0, INT64_MAX);
  const std::int64_t count = in.fields.number_in("count", 1, operator_requests::MAX_GENERATE);
  // Drawn before the request takes the writer.
  const std::vector<std::string> drawn = new_codes(static_cast<std::size_t>(count));
  return in.db.write([&](sql_connection& db) {
    sql_statement s = db.prepare("SELECT 1 FROM coupon_type WHERE no = ?1");
    s.bind_all(type);
    if (!s.step()) return answer().add(0);
    answer a;
    a.add(1);
    const auto insert = [&](const std::string& in_code) {
      db.prepare("INSERT OR IGNORE INTO coupon_code (code, type_no) VALUES (?1, ?2)").bind_all(in_code, type).run();
      if (db.changes() == 0) return false;  // taken already
      a.add(in_code);
      return true;
    };
    std::int64_t made = 0;
    for (const std::string& code : drawn) made += insert(code) ? 1 : 0;
    while (made < count) made += insert(new_codes(1).front()) ? 1 : 0;  // one drawn again for each taken
    return a.end();
  });
}

// --- chat ---

// Fields type (the channel): "|1|" then every message of the channel oldest first, as the chat
// sends them (uid,name,msg,lv,armor_index,badge_index,time,id), then "end".
// The language a chat request names (lang, as the game's chat sends it); -1, every language, when
// it names none.
std::int64_t chat_lang(const request_context& in) {
  return in.fields.find("lang") ? in.fields.number_in("lang", 0, 1000) : -1;
}

answer chat_get_all(request_context& in) {
  const std::int64_t channel = in.fields.number_in("type", 0, 1000);
  const std::int64_t lang = chat_lang(in);
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT uid, name, msg, lv, armor_index, badge_index, sent_at, id FROM chat WHERE channel = ?1 "
        "AND (?2 < 0 OR lang = ?2) ORDER BY sent_at, id");
    s.bind_all(channel, lang);
    while (s.step()) {
      std::string row = s.column_text(0) + "," + s.column_text(1) + "," + s.column_text(2);
      for (int i = 3; i < 8; ++i) row += "," + std::to_string(s.column_int(i));
      a.add(row);
    }
    return a.end();
  });
}

// Field type: "|1|removed" with the channel's messages gone.
answer chat_reset(request_context& in) {
  const std::int64_t channel = in.fields.number_in("type", 0, 1000);
  const std::int64_t lang = chat_lang(in);
  return in.db.write([&](sql_connection& db) {
    db.prepare("DELETE FROM chat WHERE channel = ?1 AND (?2 < 0 OR lang = ?2)").bind_all(channel, lang).run();
    return answer().add(1).add(static_cast<std::int64_t>(db.changes()));
  });
}

bool is_hex_digest(std::string_view in_text) {
  if (in_text.size() != 64) return false;
  for (char c : in_text) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  }
  return true;
}

}  // namespace

request_catalogue operator_requests::catalogue() {
  request_catalogue c;
  c.add("op_tool_uid_get_using_nickname_req", uid_get_using_nickname);
  c.add("op_tool_load_req", load);
  c.add("coupon_type_get_req", type_get);
  c.add("coupon_type_add_req", type_add);
  c.add("coupon_type_update_req", type_update);
  c.add("coupon_type_delete_req", type_delete);
  c.add("coupon_reward_get_req", reward_get);
  c.add("coupon_reward_add_req", reward_add);
  c.add("coupon_reward_update_req", reward_update);
  c.add("coupon_reward_delete_req", reward_delete);
  c.add("coupon_generate_req", generate);
  c.add("chat_get_all_redis_req", chat_get_all);
  c.add("chat_reset_redis_req", chat_reset);
  return c;
}

bool operator_requests::credential_matches(std::string_view in_hash, std::string_view in_token) {
  if (in_hash.size() != 64 || in_token.empty()) return false;
  const std::string given = access_tokens::hash(in_token);
  return given.size() == in_hash.size() && CRYPTO_memcmp(given.data(), in_hash.data(), in_hash.size()) == 0;
}

std::string operator_requests::read_credential_file(const std::string& in_path, std::string& out_error) {
  std::ifstream in(in_path);
  std::string line;
  if (!in || !std::getline(in, line)) {
    out_error = "cannot read the operator credential file " + in_path;
    return {};
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  if (!is_hex_digest(line)) {
    out_error = "the operator credential file holds no SHA-256 hash (64 lower-case hexadecimal digits)";
    return {};
  }
  return line;
}

std::int64_t operator_requests::parse_date(std::string_view in_text) {
  if (in_text == "never") return 0;
  std::tm t{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  const std::string text(in_text);
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  const bool date_only = n == 3 && text.size() == 10;
  if (!(date_only || n == 6) || y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 ||
      s > 59 || h < 0 || mi < 0 || s < 0)
    throw bad_request("field date is not YYYY-MM-DD or YYYY-MM-DD HH:MM:SS");
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = date_only ? 23 : h;
  t.tm_min = date_only ? 59 : mi;
  t.tm_sec = date_only ? 59 : s;
  const std::time_t at = timegm(&t);
  std::tm back{};
  gmtime_r(&at, &back);
  if (back.tm_mday != d) throw bad_request("field date names no such day");
  return static_cast<std::int64_t>(at);
}

std::string operator_requests::format_date(std::int64_t in_seconds) {
  if (in_seconds <= 0) return "never";
  const std::time_t at = static_cast<std::time_t>(in_seconds);
  std::tm t{};
  gmtime_r(&at, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

}  // namespace tw_server
