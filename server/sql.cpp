/*
 * Runs SQL through prepared statements that the connection owns and caches, turning SQLite error
 * codes into sql_error. prepare lends out a cached statement as a sql_statement, whose destructor
 * resets it for the next caller. Two live sql_statement objects for the same text would therefore
 * share one cursor and one set of bindings. A sql_statement must not outlive its connection.
 */
#include "server/sql.h"

#include <limits>

namespace tw_server {

sql_statement::~sql_statement() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

// Binding has to come before the first step: SQLite refuses it on a statement that is mid-run, and
// that throws.
sql_statement& sql_statement::bind(int in_index, std::int64_t in_value) {
  if (sqlite3_bind_int64(stmt_, in_index, in_value) != SQLITE_OK) connection_.fail("bind");
  return *this;
}

sql_statement& sql_statement::bind(int in_index, std::string_view in_text) {
  if (in_text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw sql_error("text too long");
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before step.
  if (sqlite3_bind_text(stmt_, in_index, in_text.data(), static_cast<int>(in_text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    connection_.fail("bind");
  return *this;
}

sql_statement& sql_statement::bind(int in_index, std::nullopt_t) {
  if (sqlite3_bind_null(stmt_, in_index) != SQLITE_OK) connection_.fail("bind");
  return *this;
}

bool sql_statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  connection_.fail("step");
}

void sql_statement::run() {
  while (step()) {
  }
}

std::int64_t sql_statement::column_int(int in_index) const { return sqlite3_column_int64(stmt_, in_index); }

std::string sql_statement::column_text(int in_index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, in_index));
  // SQL NULL reads as an empty string; column_is_null tells the two apart.
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, in_index)));
}

bool sql_statement::column_is_null(int in_index) const { return sqlite3_column_type(stmt_, in_index) == SQLITE_NULL; }

sql_connection::sql_connection(const std::string& in_path, bool in_create) {
  const int flags = SQLITE_OPEN_READWRITE | (in_create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(in_path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which holds the message and must be closed. The
    // message is copied first, and the destructor will not run after this throw.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw sql_error("cannot open " + in_path + ": " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

sql_connection::~sql_connection() {
  // Statements go first: sqlite3_close refuses to close a connection that still has some.
  for (auto& [text, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void sql_connection::exec(const char* in_sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, in_sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw sql_error(text);
  }
}

sql_statement sql_connection::prepare(const char* in_sql) {
  // The lookup compares addresses, not characters: a reused buffer with new text would get the old
  // statement back.
  auto it = cache_.find(in_sql);
  if (it == cache_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, in_sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) fail("prepare");
    it = cache_.emplace(in_sql, stmt).first;
  }
  return sql_statement(*this, it->second);
}

std::int64_t sql_connection::query_int(const char* in_sql) {
  sql_statement s = prepare(in_sql);
  if (!s.step()) throw sql_error(std::string("no row from ") + in_sql);
  return s.column_int(0);
}

void sql_connection::fail(const char* in_what) const {
  throw sql_error(std::string(in_what) + ": " + sqlite3_errmsg(db_));
}

}  // namespace tw_server
