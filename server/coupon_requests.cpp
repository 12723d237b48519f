/*
 * Redeems a coupon code for a player and holds the writes that seed coupons. A redemption looks
 * the code up, tests its rule, expiry and earlier uses, then records the use and writes the reward
 * mails, all inside one write call. A refusal is an ordinary answer carrying its result number.
 * Seeding has an order: the type first, then its rewards and codes, since a code is refused
 * without its type and a type without rewards pays nothing.
 */
#include "server/coupon_requests.h"

#include <vector>

#include "server/bad_request.h"
#include "server/request_catalogue.h"
#include "server/request_context.h"

namespace tw_server {

namespace {

using result = coupon_requests::result;
using use_type = coupon_requests::use_type;

struct reward_row {
  std::int64_t type;
  std::int64_t index;
  std::int64_t amount;
};

// What a use of the code would be told, before anything is written.
result check_use(sql_connection& db, const std::string& in_uid, const std::string& in_code, std::int64_t in_now,
                 std::int64_t& out_type) {
  // The join needs both rows, so a code whose type row is absent also answers NOT_EXIST.
  sql_statement c = db.prepare(
      "SELECT t.no, t.use_type, t.expires_at FROM coupon_code c JOIN coupon_type t ON t.no = c.type_no "
      "WHERE c.code = ?1");
  c.bind_all(in_code);
  if (!c.step()) return result::NOT_EXIST;
  out_type = c.column_int(0);
  const auto rule = static_cast<use_type>(c.column_int(1));
  const std::int64_t expires_at = c.column_int(2);
  // The cast accepts whatever number is stored, so this list decides: NONE, or a number outside
  // the enum such as 7, ends as NOT_OFFERED.
  const bool known_rule = rule == use_type::SAME_TYPE_ONCE || rule == use_type::INFINITY ||
                          rule == use_type::SAME_TYPE_ENABLE;
  if (!known_rule) return result::NOT_OFFERED;
  // The expiry second itself is too late: with expires_at 1000, a use at 999 passes and one at
  // 1000 is EXPIRED. This comes before the use checks, so a spent code past its expiry answers
  // EXPIRED.
  if (expires_at > 0 && in_now >= expires_at) return result::EXPIRED;
  // A code that serves every player is used up for one player by that player's own use; any
  // other code by the first use of anyone.
  if (rule == use_type::INFINITY) {
    sql_statement mine = db.prepare("SELECT 1 FROM coupon_use WHERE code = ?1 AND uid = ?2");
    mine.bind_all(in_code, in_uid);
    if (mine.step()) return result::ALREADY_USED;
  } else {
    sql_statement any = db.prepare("SELECT 1 FROM coupon_use WHERE code = ?1");
    any.bind_all(in_code);
    if (any.step()) return result::ALREADY_USED;
  }
  // Say codes A and B share this type and a player has used A: A again has already ended above as
  // ALREADY_USED, B ends here as ALREADY_USED_TYPE, and another player can still use B.
  if (rule == use_type::SAME_TYPE_ONCE) {
    sql_statement same = db.prepare("SELECT 1 FROM coupon_use WHERE type_no = ?1 AND uid = ?2");
    same.bind_all(out_type, in_uid);
    if (same.step()) return result::ALREADY_USED_TYPE;
  }
  return result::OK;
}

// Fields uid, coupon (the code as typed), db_idx: "|result"; on 1 the type's rewards are in the
// mailbox, one mail each, written with the use in one transaction.
answer use(request_context& in) {
  in.fields.number("db_idx");
  const std::string& code = in.fields.text("coupon", coupon_requests::MAX_CODE);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    std::int64_t type = -1;
    const result r = check_use(db, uid, code, in.now, type);
    if (r != result::OK) return answer().add(static_cast<std::int64_t>(r));
    // The rewards are gathered before the use is written, so a type with none returns while the
    // code is still unspent.
    std::vector<reward_row> rewards;
    sql_statement s = db.prepare(
        "SELECT reward_type, reward_index, amount FROM coupon_reward WHERE type_no = ?1 ORDER BY rowid");
    s.bind_all(type);
    while (s.step()) rewards.push_back({s.column_int(0), s.column_int(1), s.column_int(2)});
    // A type without a reward pays nothing: it is not offered.
    if (rewards.empty()) return answer().add(static_cast<std::int64_t>(result::NOT_OFFERED));
    // This row is what check_use finds next time: by code, by code and uid, or by type_no and uid,
    // depending on the rule.
    db.prepare("INSERT INTO coupon_use (code, uid, type_no, used_at) VALUES (?1, ?2, ?3, ?4)")
        .bind_all(code, uid, type, in.now)
        .run();
    for (const reward_row& w : rewards) {
      db.prepare(
            "INSERT INTO mail (uid, text_type, reward_type, reward_index, amount, sent_at) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
          .bind_all(uid, coupon_requests::TEXT_TYPE_COUPON, w.type, w.index, w.amount, in.now)
          .run();
    }
    return answer().add(static_cast<std::int64_t>(result::OK));
  });
}

}  // namespace

std::int64_t coupon_requests::add_type(sql_connection& io_db, const std::string& in_name, use_type in_use_type,
                                       std::int64_t in_expires_at) {
  io_db.prepare("INSERT INTO coupon_type (name, use_type, expires_at) VALUES (?1, ?2, ?3)")
      .bind_all(in_name, static_cast<std::int64_t>(in_use_type), in_expires_at)
      .run();
  // Must directly follow the insert on the same connection, since another insert would change the
  // number returned.
  return io_db.query_int("SELECT last_insert_rowid()");
}

void coupon_requests::add_reward(sql_connection& io_db, std::int64_t in_type, std::int64_t in_reward_type,
                                 std::int64_t in_reward_index, std::int64_t in_amount) {
  io_db.prepare("INSERT INTO coupon_reward (type_no, reward_type, reward_index, amount) VALUES (?1, ?2, ?3, ?4)")
      .bind_all(in_type, in_reward_type, in_reward_index, in_amount)
      .run();
}

// Both lookups come before the insert, so a refusal writes nothing; an existing code keeps the
// type it had.
bool coupon_requests::add_code(sql_connection& io_db, const std::string& in_code, std::int64_t in_type) {
  sql_statement t = io_db.prepare("SELECT 1 FROM coupon_type WHERE no = ?1");
  t.bind_all(in_type);
  if (!t.step()) return false;
  sql_statement c = io_db.prepare("SELECT 1 FROM coupon_code WHERE code = ?1");
  c.bind_all(in_code);
  if (c.step()) return false;
  io_db.prepare("INSERT INTO coupon_code (code, type_no) VALUES (?1, ?2)").bind_all(in_code, in_type).run();
  return true;
}

void coupon_requests::add_to(request_catalogue& out_catalogue) { out_catalogue.add("coupon_use_req", use); }

}  // namespace tw_server
