/*
 * Creates, looks up and deletes access tokens as rows keyed by a digest of the token. Storing and
 * looking up both go through hash, so changing its output would orphan every row already stored.
 * No state is kept here; each database call works on the connection passed in.
 */
#include "server/access_tokens.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "server/secure_random.h"

namespace tw_server {

std::string access_tokens::hash(std::string_view in_token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(in_token.data(), in_token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, always two lower-case digits: 0x0A gives "0a", so 32 digest bytes become 64
    // characters.
    out.push_back(DIGITS[digest[i] >> 4]);
    out.push_back(DIGITS[digest[i] & 0x0F]);
  }
  return out;
}

std::string access_tokens::issue(sql_connection& in_db, std::string_view in_uid, std::int64_t in_now) {
  const std::string token = secure_random::hex(32);
  // Inserted before the pruning so that the new row counts among those kept: a ninth token pushes
  // out the oldest. Within one second, rowid breaks the tie.
  in_db.prepare("INSERT INTO access_token (token_hash, uid, issued_at) VALUES (?1, ?2, ?3)")
      .bind_all(hash(token), in_uid, in_now)
      .run();
  // Keep the newest few: older ones (several logins ago) stop working.
  in_db
      .prepare(
          "DELETE FROM access_token WHERE uid = ?1 AND token_hash NOT IN "
          "(SELECT token_hash FROM access_token WHERE uid = ?1 ORDER BY issued_at DESC, rowid DESC LIMIT ?2)")
      .bind_all(in_uid, KEPT_PER_ACCOUNT)
      .run();
  return token;
}

bool access_tokens::belongs(sql_connection& in_db, std::string_view in_uid, std::string_view in_token) {
  const std::string uid = owner(in_db, in_token);
  // owner returns empty for an unknown token, which would otherwise equal an empty in_uid.
  return !uid.empty() && uid == in_uid;
}

std::string access_tokens::owner(sql_connection& in_db, std::string_view in_token) {
  if (in_token.empty() || in_token.size() > 128) return {};
  sql_statement s = in_db.prepare("SELECT uid FROM access_token WHERE token_hash = ?1");
  s.bind_all(hash(in_token));
  return s.step() ? s.column_text(0) : std::string();
}

void access_tokens::revoke_all(sql_connection& in_db, std::string_view in_uid) {
  in_db.prepare("DELETE FROM access_token WHERE uid = ?1").bind_all(in_uid).run();
}

}  // namespace tw_server
