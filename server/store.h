// The server's storage: one SQLite file in WAL mode, its schema created and versioned on first
// start (PRAGMA user_version), one writer connection behind a lock and a pool of readers. Every
// state-changing request runs in one write transaction: committed before it is answered, rolled
// back whole when anything in it fails. Owned by the game server for its whole run.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "server/sql.h"

namespace tw_server {

class store {
 public:
  // The schema version this server writes; a database of a later version is refused.
  static constexpr int SCHEMA_VERSION = 2;

  struct options {
    std::string path;
    bool sync_full = true;  // fsync every commit (survives power loss), else only a crash of the process
    int readers = 4;
  };

  explicit store(const options& in_options);
  store(const store&) = delete;
  store& operator=(const store&) = delete;

  // Runs f(connection) inside BEGIN IMMEDIATE ... COMMIT under the writer lock; an exception rolls
  // the transaction back and propagates. The result is f's.
  template <typename F>
  auto write(F&& f) {
    std::lock_guard lock(writer_mutex_);
    transaction t(*writer_, "BEGIN IMMEDIATE");
    if constexpr (std::is_void_v<decltype(f(*writer_))>) {
      f(*writer_);
      t.commit();
    } else {
      auto result = f(*writer_);
      t.commit();
      return result;
    }
  }

  // Runs f(connection) in a read transaction on a reader connection (one consistent snapshot).
  template <typename F>
  auto read(F&& f) {
    lease l(*this);
    transaction t(*l.connection, "BEGIN");
    if constexpr (std::is_void_v<decltype(f(*l.connection))>) {
      f(*l.connection);
      t.commit();
    } else {
      auto result = f(*l.connection);
      t.commit();
      return result;
    }
  }

  const std::string& path() const { return path_; }

 private:
  class transaction {
   public:
    transaction(sql_connection& in_connection, const char* in_begin) : connection_(in_connection) {
      connection_.exec(in_begin);
    }
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;
    ~transaction() {
      if (open_) {
        try {
          connection_.exec("ROLLBACK");
        } catch (const sql_error&) {
          // A failed statement may have ended the transaction already.
        }
      }
    }
    void commit() {
      connection_.exec("COMMIT");
      open_ = false;
    }

   private:
    sql_connection& connection_;
    bool open_ = true;
  };

  struct lease {
    explicit lease(store& in_store);
    ~lease();
    store& owner;
    std::unique_ptr<sql_connection> connection;
  };

  void migrate();

  std::string path_;
  std::mutex writer_mutex_;
  std::unique_ptr<sql_connection> writer_;
  std::mutex readers_mutex_;
  std::condition_variable readers_free_;
  std::vector<std::unique_ptr<sql_connection>> readers_;
};

}  // namespace tw_server
