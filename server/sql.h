// Thin RAII wrappers over one SQLite connection and its prepared statements. Every value reaches
// SQL as a bound parameter; statement texts are constants of the caller. A connection is used by
// one thread at a time (the store hands them out); failures throw sql_error.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw_server {

class sql_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class sql_connection;

// One execution of a cached statement: bind, step, read columns. Reset and cleared when it goes
// out of scope, so the cached statement is ready for the next use.
class sql_statement {
 public:
  sql_statement(sql_connection& in_connection, sqlite3_stmt* in_stmt) : connection_(in_connection), stmt_(in_stmt) {}
  sql_statement(const sql_statement&) = delete;
  sql_statement& operator=(const sql_statement&) = delete;
  ~sql_statement();

  // Binds the parameters in order, from ?1.
  template <typename... Ts>
  sql_statement& bind_all(const Ts&... in_values) {
    int index = 1;
    (bind(index++, in_values), ...);
    return *this;
  }
  sql_statement& bind(int in_index, std::int64_t in_value);
  sql_statement& bind(int in_index, int in_value) { return bind(in_index, static_cast<std::int64_t>(in_value)); }
  sql_statement& bind(int in_index, std::string_view in_text);
  sql_statement& bind(int in_index, const std::string& in_text) { return bind(in_index, std::string_view(in_text)); }
  sql_statement& bind(int in_index, const char* in_text) { return bind(in_index, std::string_view(in_text)); }
  sql_statement& bind(int in_index, std::nullopt_t);

  // Steps once: true while a row is there.
  bool step();
  // Steps to the end (a statement that returns no rows).
  void run();

  std::int64_t column_int(int in_index) const;
  std::string column_text(int in_index) const;
  bool column_is_null(int in_index) const;

 private:
  sql_connection& connection_;
  sqlite3_stmt* stmt_;
};

class sql_connection {
 public:
  // Opens (creating when in_create) the database file.
  sql_connection(const std::string& in_path, bool in_create);
  sql_connection(const sql_connection&) = delete;
  sql_connection& operator=(const sql_connection&) = delete;
  ~sql_connection();

  // Runs statements without parameters (schema, pragmas, transaction control).
  void exec(const char* in_sql);
  // The cached prepared form of a constant statement text.
  sql_statement prepare(const char* in_sql);
  // The single integer a statement such as a pragma answers.
  std::int64_t query_int(const char* in_sql);
  std::int64_t changes() const { return sqlite3_changes64(db_); }
  std::int64_t last_insert_rowid() const { return sqlite3_last_insert_rowid(db_); }
  // Whether a transaction is open (SQLite ends one by itself on some failures).
  bool in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

  // The SQLite handle, for the calls these wrappers do not cover (the store's log hook and
  // checkpoints).
  sqlite3* handle() const { return db_; }

  [[noreturn]] void fail(const char* in_what) const;

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> cache_;  // keyed by the constant text's address
};

}  // namespace tw_server
