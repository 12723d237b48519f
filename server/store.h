// The server's storage: one SQLite file in WAL mode, its schema created and versioned on first
// start (PRAGMA user_version), one writer connection and a pool of readers. State-changing
// requests are committed in groups: those that arrive while a flush is under way queue, and the
// next flush commits them together (with those that join while it runs its statements), one
// transaction with a savepoint each, so that one request's failure rolls back its own part only.
// Each request returns only once the commit that holds it has returned. Owned by the game server
// for its whole run.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "server/sql.h"

namespace tw_server {

class store {
 public:
  // The schema version this server writes; a database of a later version is refused.
  static constexpr int SCHEMA_VERSION = 15;

  struct options {
    std::string path;
    bool sync_full = true;  // fsync every commit (survives power loss), else only a crash of the process
    int readers = 4;
  };

  explicit store(const options& in_options);
  store(const store&) = delete;
  store& operator=(const store&) = delete;

  // Committed write requests, and the flushes (commits) that held them, since the store opened.
  struct counts {
    std::int64_t writes = 0;
    std::int64_t flushes = 0;
  };

  // Runs f(connection) as one request of the next group commit, inside its own savepoint, and
  // returns f's result once the commit that holds it is on disk (at the synchronous level chosen).
  // An exception from f rolls back f's part alone and propagates, and so does a failed commit. f
  // runs on whichever thread flushes the group, while the caller waits; it touches nothing but the
  // connection, since it runs again in a fresh transaction when another request's failure ends the
  // whole transaction (SQLite does that on some errors, such as a full disk).
  template <typename F>
  auto write(F&& f) {
    using result = decltype(f(*writer_));
    if constexpr (std::is_void_v<result>) {
      auto run = [&f](sql_connection& c) { f(c); };
      submit(call<decltype(run)>, &run);
    } else {
      std::optional<result> out;
      auto run = [&f, &out](sql_connection& c) { out.emplace(f(c)); };
      submit(call<decltype(run)>, &run);
      return std::move(*out);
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
  counts write_counts() const;
  // Writes waiting for the next flush.
  std::size_t queued() const;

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

  // One request's part of a group, on its caller's stack while the caller waits.
  struct pending_write {
    void (*run)(void*, sql_connection&) = nullptr;
    void* work = nullptr;
    std::exception_ptr error;
    std::uint64_t group = 0;  // the number of the flush it joined
    bool done = false;        // that flush has returned
  };

  template <typename R>
  static void call(void* in_work, sql_connection& c) {
    (*static_cast<R*>(in_work))(c);
  }

  // Queues one write and waits until a flush holding it has returned; rethrows its error.
  void submit(void (*in_run)(void*, sql_connection&), void* in_work);
  // Runs the queued writes in one transaction, a savepoint each, taking those that queue meanwhile
  // until the queue is empty, and commits it unless every part failed; sets each one's error and
  // adds it to out_group. True when it committed.
  bool flush(std::vector<pending_write*>& out_group) noexcept;
  // Moves the queue into the group and into the writes left to run; false, and the group closed,
  // when the queue is empty.
  bool take_queued(std::vector<pending_write*>& io_group, std::vector<pending_write*>& io_left);
  // Runs one request in a savepoint (the transaction's first write without one): false when it
  // failed, its part rolled back.
  bool run_in_savepoint(pending_write& io_write, bool in_first);
  void migrate();

  std::string path_;
  std::unique_ptr<sql_connection> writer_;  // used by the thread that flushes, one at a time
  mutable std::mutex queue_mutex_;
  std::vector<pending_write*> queue_;  // waiting for the next flush
  std::uint64_t next_group_ = 0;       // the number of the flush the queue will join
  bool flushing_ = false;
  // The waiters of even and of odd flushes: a flush's end wakes its own group, not the next.
  std::condition_variable group_done_[2];
  counts counts_;
  std::mutex readers_mutex_;
  std::condition_variable readers_free_;
  std::vector<std::unique_ptr<sql_connection>> readers_;
};

}  // namespace tw_server
