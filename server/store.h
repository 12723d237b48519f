// The server's storage: one SQLite file in WAL mode, its schema created and versioned on first
// start (PRAGMA user_version), one writer connection and a pool of readers. State-changing
// requests are committed in groups: those that arrive while a group is being written queue, and
// the next group takes them all (with those that join while it runs its statements), one
// transaction with a savepoint each, so that one request's failure rolls back its own part only.
// At sync_full the commit itself does not wait for the disk: one of the waiting requests' threads
// fdatasyncs the log while the next group is written, and a request returns once a flush begun
// after its group's commit has returned. The store runs the log's checkpoints itself, between two groups. Owned by
// the game server for its whole run.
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
    bool sync_full = true;  // answer a commit once the log is on disk (survives power loss), else a crash only
    int readers = 4;
    // The log's length, in pages, past which the writer checkpoints it into the database between
    // two groups.
    int checkpoint_pages = 4000;
  };

  explicit store(const options& in_options);
  store(const store&) = delete;
  store& operator=(const store&) = delete;

  // Committed write requests, the flushes that made them durable (at sync_full the
  // fdatasyncs of the log, else the commits) and the checkpoints, since the store opened.
  struct counts {
    std::int64_t writes = 0;
    std::int64_t flushes = 0;
    std::int64_t checkpoints = 0;
  };

  // Runs f(connection) as one request of the next group commit, inside its own savepoint, and
  // returns f's result once the commit that holds it is durable (at the synchronous level chosen).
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

  // Runs f(connection) in a read transaction on a reader connection (one consistent snapshot),
  // and returns once every commit that snapshot may hold is durable: no answer rests on a change
  // a loss of power could take back.
  template <typename F>
  auto read(F&& f) {
    lease l(*this);
    transaction t(*l.connection, "BEGIN");
    if constexpr (std::is_void_v<decltype(f(*l.connection))>) {
      f(*l.connection);
      t.commit();
      wait_durable();
    } else {
      auto result = f(*l.connection);
      t.commit();
      wait_durable();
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
    bool taken = false;  // a group holds it
    bool done = false;   // its group failed, or is durable
    std::condition_variable wake;  // its turn to lead a group, or done
  };

  template <typename R>
  static void call(void* in_work, sql_connection& c) {
    (*static_cast<R*>(in_work))(c);
  }

  // Queues one write and waits until the group holding it is durable; rethrows its error.
  void submit(void (*in_run)(void*, sql_connection&), void* in_work);
  // Writes the queued writes as one group (the calling thread holds the writer), leaves it to be
  // flushed and checkpoints the log when it has grown long; called with the queue's lock held,
  // returns with it held.
  void lead(std::unique_lock<std::mutex>& io_lock);
  // Whether a flush is wanted and none is under way: then a waiting thread runs one.
  bool flush_due() const { return sync_full_ && !flushing_ && commits_written_ > commits_durable_; }
  // One fdatasync of the log, by a waiting thread, with the queue's lock held (released meanwhile):
  // ends the waits of the groups committed before it began and hands the next flush, if one is
  // due, to a thread that waits for it.
  void flush_log(std::unique_lock<std::mutex>& io_lock);
  // Waits until every commit begun so far is durable.
  void wait_durable();
  // Runs the queued writes in one transaction, a savepoint each, taking those that queue meanwhile
  // until the queue is empty, and commits it unless every part failed; sets each one's error and
  // adds it to out_group. True when it committed.
  bool write_group(std::vector<pending_write*>& out_group) noexcept;
  // Moves the queue into the group and into the writes left to run; false, and the group closed,
  // when the queue is empty.
  bool take_queued(std::vector<pending_write*>& io_group, std::vector<pending_write*>& io_left);
  // Runs one request in a savepoint (the transaction's first write without one): false when it
  // failed, its part rolled back.
  bool run_in_savepoint(pending_write& io_write, bool in_first);
  void migrate();

  std::string path_;
  const bool sync_full_;
  const int checkpoint_pages_;
  std::unique_ptr<sql_connection> writer_;  // used by the thread that leads a group, one at a time
  int log_fd_ = -1;                         // the log (-wal file), for its fdatasync
  int log_pages_ = 0;                       // the log's length after the last commit (the writer's)
  mutable std::mutex queue_mutex_;
  std::vector<pending_write*> queue_;      // waiting for the next group
  bool writing_ = false;                   // a group holds the writer
  std::vector<pending_write*> unflushed_;  // committed, waiting for the next flush
  std::uint64_t commits_begun_ = 0;        // groups whose commit has begun
  std::uint64_t commits_written_ = 0;      // of those, the groups whose commit has returned
  std::uint64_t commits_durable_ = 0;      // of those, the groups a flush has made durable
  bool flush_failed_ = false;              // the log may have lost a commit: no write is taken
  bool flushing_ = false;                  // a thread is in the log's fdatasync
  std::condition_variable flushed_;        // the readers': a flush has returned
  counts counts_;
  std::mutex readers_mutex_;
  std::condition_variable readers_free_;
  std::vector<std::unique_ptr<sql_connection>> readers_;
};

}  // namespace tw_server
