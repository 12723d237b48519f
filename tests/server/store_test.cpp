// The storage's group commit: writes that queue while a group is being written are committed
// together, each in a savepoint of its own, so a failing one is answered with its own error and the
// rest stay; at sync_full none returns before the log's flush that holds it.
#include "server/store.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <future>
#include <thread>

#include "server/bad_request.h"
#include "tests/server/server_fixture.h"

// fdatasync calls of the process that have returned (the store's flushes of its log among them),
// and whether they fail (as a disk's I/O error makes them).
std::atomic<std::int64_t> g_flushes_returned{0};
std::atomic<bool> g_flushes_fail{false};

namespace {

using tw_server::sql_connection;
using tw_server::store;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tw_server_test::scratch_folder("s");
    db_ = std::make_unique<store>(store::options{(dir_ / "s.db").string(), false, 2});
  }
  void TearDown() override {
    db_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // One debug_log row of that text, as a write's work.
  static void log_row(sql_connection& db, const char* in_text) {
    db.prepare("INSERT INTO debug_log (uid, logged_at, text) VALUES ('u', 0, ?1)").bind_all(in_text).run();
  }

  // The texts stored, in order.
  std::string rows() {
    return db_->read([](sql_connection& db) {
      tw_server::sql_statement s = db.prepare("SELECT coalesce(group_concat(text, ','), '') FROM debug_log");
      return s.step() ? s.column_text(0) : std::string();
    });
  }

  // Runs the writes as one group: a first write holds its flush open until all of them have queued,
  // in order, and they join it. Answers each write's result: its text, or "error: " and what it
  // threw. The first write may run again (when its transaction is lost): only its first run holds.
  // in_first_fails: the first write throws once the others have queued.
  std::vector<std::string> run_group(const std::vector<std::function<std::string(sql_connection&)>>& in_writes,
                                     bool in_first_fails = false) {
    std::promise<void> started;
    std::promise<void> all_queued;
    bool held = false;
    auto holder = std::async(std::launch::async, [&] {
      try {
        db_->write([&](sql_connection& db) {
          log_row(db, "first");
          if (held) return;
          held = true;
          started.set_value();
          all_queued.get_future().wait();
          if (in_first_fails) throw tw_server::bad_request("the first is refused");
        });
      } catch (const tw_server::bad_request&) {
      }
    });
    started.get_future().wait();
    std::vector<std::future<std::string>> results;
    for (const auto& w : in_writes) {
      results.push_back(std::async(std::launch::async, [&] {
        try {
          return db_->write(w);
        } catch (const std::exception& e) {
          return "error: " + std::string(e.what());
        }
      }));
      // In the order given: each one queued before the next is sent.
      while (db_->queued() < results.size()) std::this_thread::yield();
    }
    all_queued.set_value();
    holder.get();
    std::vector<std::string> out;
    for (auto& r : results) out.push_back(r.get());
    return out;
  }

  std::filesystem::path dir_;
  std::unique_ptr<store> db_;
};

TEST_F(StoreTest, WritesQueuedBehindAFlushCommitTogetherAndFailAlone) {
  const store::counts before = db_->write_counts();
  const auto results = run_group({
      [](sql_connection& db) {
        log_row(db, "b");
        return std::string("b done");
      },
      [](sql_connection& db) -> std::string {
        log_row(db, "refused");
        throw tw_server::bad_request("field x is not a number");
      },
      [](sql_connection& db) -> std::string {
        log_row(db, "half");
        db.prepare("INSERT INTO debug_log (uid, logged_at, text) VALUES ('u', 0, NULL)").run();
        return "never";
      },
      [](sql_connection& db) {
        log_row(db, "e");
        return std::string("e done");
      },
  });
  // One flush for all five, the two failures each with its own error and nothing of theirs kept.
  EXPECT_EQ(results[0], "b done");
  EXPECT_EQ(results[1], "error: field x is not a number");
  EXPECT_NE(results[2].find("NOT NULL"), std::string::npos) << results[2];
  EXPECT_EQ(results[3], "e done");
  const store::counts after = db_->write_counts();
  EXPECT_EQ(after.flushes - before.flushes, 1);
  EXPECT_EQ(after.writes - before.writes, 3);
  const std::string stored = rows();
  EXPECT_EQ(stored.find("refused"), std::string::npos);
  EXPECT_EQ(stored.find("half"), std::string::npos);
  for (const char* kept : {"first", "b", "e"}) EXPECT_NE(stored.find(kept), std::string::npos) << stored;
}

// SQLite ends the whole transaction on some failures (a full disk, an I/O error), taking the
// writes before the failing one along: those run again, and only the failing one fails.
TEST_F(StoreTest, AWriteThatEndsTheTransactionFailsAloneAndTheOthersRunAgain) {
  std::atomic<int> runs_of_b{0};
  const auto results = run_group({
      [&](sql_connection& db) {
        ++runs_of_b;
        log_row(db, "b");
        return std::string("b done");
      },
      [](sql_connection& db) -> std::string {
        log_row(db, "lost");
        db.exec("ROLLBACK");
        throw tw_server::sql_error("database or disk is full");
      },
      [](sql_connection& db) {
        log_row(db, "d");
        return std::string("d done");
      },
  });
  EXPECT_EQ(results, (std::vector<std::string>{"b done", "error: database or disk is full", "d done"}));
  EXPECT_EQ(runs_of_b, 2);
  EXPECT_EQ(rows(), "first,b,d");
}

// The first write of a transaction runs without a savepoint: its failure takes the transaction,
// and the writes that joined it run in the next.
TEST_F(StoreTest, AFailingFirstWriteLeavesTheOthersToCommit) {
  const auto results = run_group({[](sql_connection& db) {
                                    log_row(db, "b");
                                    return std::string("b done");
                                  }},
                                 true);
  EXPECT_EQ(results, (std::vector<std::string>{"b done"}));
  EXPECT_EQ(rows(), "b");
}

// Another process holding the database's write lock past the busy timeout: the write fails, and
// says so.
TEST_F(StoreTest, AWriteThatCannotBeginFails) {
  sql_connection other(db_->path(), false);
  other.exec("BEGIN IMMEDIATE");
  EXPECT_THROW(db_->write([](sql_connection& db) { log_row(db, "late"); }), tw_server::sql_error);
  other.exec("ROLLBACK");
  EXPECT_EQ(db_->write_counts().writes, 0);
  db_->write([](sql_connection& db) { log_row(db, "after"); });
  EXPECT_EQ(rows(), "after");
}

TEST_F(StoreTest, ConcurrentWritersEachGetTheirOwnResult) {
  constexpr int THREADS = 16;
  constexpr int WRITES = 40;
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < WRITES; ++i) {
        const std::int64_t id = db_->write([&](sql_connection& db) {
          log_row(db, "x");
          return db.last_insert_rowid() * 1000 + t;
        });
        if (id % 1000 != t) ++wrong;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
  const store::counts c = db_->write_counts();
  EXPECT_EQ(c.writes, THREADS * WRITES);
  EXPECT_LE(c.flushes, c.writes);
  EXPECT_EQ(db_->read([](sql_connection& db) { return db.query_int("SELECT count(*) FROM debug_log"); }),
            THREADS * WRITES);
}

// At sync_full the commits leave the flush to the waiting threads: every write returns only after
// an fdatasync that began once it had been written has returned, from sixteen threads at once
// and with the log checkpointed after every group; everything is there when the store reopens.
TEST(StoreFlushTest, EveryWriteReturnsAfterAFlushBegunAfterIt) {
  constexpr int THREADS = 16;
  constexpr int WRITES = 25;
  const std::filesystem::path dir = tw_server_test::scratch_folder("f");
  const store::options o{(dir / "s.db").string(), true, 2, 1};
  std::atomic<int> early{0};
  {
    store db(o);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
      threads.emplace_back([&] {
        for (int i = 0; i < WRITES; ++i) {
          const std::int64_t before = g_flushes_returned;
          db.write([](sql_connection& c) {
            c.prepare("INSERT INTO debug_log (uid, logged_at, text) VALUES ('u', 0, 'x')").run();
          });
          if (g_flushes_returned <= before) ++early;
          db.read([](sql_connection& c) { return c.query_int("SELECT count(*) FROM debug_log"); });
        }
      });
    }
    for (auto& t : threads) t.join();
    const store::counts c = db.write_counts();
    EXPECT_EQ(c.writes, THREADS * WRITES);
    EXPECT_GE(c.flushes, 1);
    EXPECT_LE(c.flushes, c.writes);
    EXPECT_GE(c.checkpoints, 1);
  }
  EXPECT_EQ(early, 0);
  store reopened(o);
  EXPECT_EQ(reopened.read([](sql_connection& c) { return c.query_int("SELECT count(*) FROM debug_log"); }),
            THREADS * WRITES);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// A flush of the log that fails fails the writes waiting for it, and the store takes no write
// after it (the kernel may have dropped the log's pages that were not yet written); reads go on.
TEST(StoreFlushTest, AFailedFlushFailsItsWritesAndEveryLaterOne) {
  const std::filesystem::path dir = tw_server_test::scratch_folder("e");
  {
    store db(store::options{(dir / "s.db").string(), true, 1});
    const auto insert = [](sql_connection& c) {
      c.prepare("INSERT INTO debug_log (uid, logged_at, text) VALUES ('u', 0, 'x')").run();
    };
    db.write(insert);
    g_flushes_fail = true;
    EXPECT_THROW(db.write(insert), tw_server::sql_error);
    g_flushes_fail = false;
    EXPECT_THROW(db.write(insert), tw_server::sql_error);
    EXPECT_EQ(db.write_counts().writes, 1);
    EXPECT_GE(db.read([](sql_connection& c) { return c.query_int("SELECT count(*) FROM debug_log"); }), 1);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

// Every fdatasync of the process: the C library's (or a failure, while g_flushes_fail is set),
// counted once it returns.
extern "C" int fdatasync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  int rc = real(fd);
  if (g_flushes_fail) {
    errno = EIO;
    rc = -1;
  }
  ++g_flushes_returned;
  return rc;
}
