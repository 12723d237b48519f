#include "server/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tw_server {

namespace {

// Each entry takes the schema from the version before it to its own number (index + 1). The texts
// keep to types and constraints that PostgreSQL reads the same way (INTEGER PRIMARY KEY columns
// become identity columns there, the 64-bit integers BIGINT).
const char* const MIGRATIONS[] = {
    R"sql(
CREATE TABLE account (
  uid            TEXT PRIMARY KEY,
  db_index       INTEGER NOT NULL DEFAULT 0,
  registered     INTEGER NOT NULL DEFAULT 0,
  nickname       TEXT UNIQUE,
  platform_type  INTEGER,
  platform_id    TEXT UNIQUE,
  login_count    INTEGER NOT NULL DEFAULT 0,
  client_version TEXT NOT NULL DEFAULT '',
  server_type    INTEGER NOT NULL DEFAULT 0,
  banned         INTEGER NOT NULL DEFAULT 0,
  created_at     INTEGER NOT NULL
);
CREATE TABLE access_token (
  token_hash TEXT PRIMARY KEY,
  uid        TEXT NOT NULL REFERENCES account(uid),
  issued_at  INTEGER NOT NULL
);
CREATE INDEX access_token_by_uid ON access_token(uid, issued_at);
CREATE TABLE service_terms (
  uid     TEXT PRIMARY KEY,
  version INTEGER NOT NULL
);
CREATE TABLE save_copy (
  uid      TEXT PRIMARY KEY REFERENCES account(uid),
  data     TEXT NOT NULL,
  saved_at INTEGER NOT NULL
);
CREATE TABLE save_log (
  id       INTEGER PRIMARY KEY,
  uid      TEXT NOT NULL REFERENCES account(uid),
  saved_at INTEGER NOT NULL,
  data     TEXT NOT NULL
);
CREATE INDEX save_log_by_uid ON save_log(uid, id);
CREATE TABLE save_reserve (
  uid        TEXT PRIMARY KEY REFERENCES account(uid),
  data       TEXT NOT NULL,
  handed_out INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE reward_reserve (
  id          INTEGER PRIMARY KEY,
  uid         TEXT NOT NULL REFERENCES account(uid),
  reward_type INTEGER NOT NULL,
  goods_type  INTEGER NOT NULL,
  amount      INTEGER NOT NULL,
  handed_out  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX reward_reserve_by_uid ON reward_reserve(uid, id);
CREATE TABLE connect_code (
  code       TEXT PRIMARY KEY,
  uid        TEXT NOT NULL UNIQUE REFERENCES account(uid),
  expires_at INTEGER NOT NULL
);
CREATE TABLE goods_log (
  id        INTEGER PRIMARY KEY,
  uid       TEXT NOT NULL,
  logged_at INTEGER NOT NULL,
  type      INTEGER NOT NULL,
  idx       INTEGER NOT NULL,
  value     INTEGER NOT NULL,
  result    INTEGER NOT NULL,
  detail    TEXT NOT NULL
);
CREATE TABLE pick_log (
  id        INTEGER PRIMARY KEY,
  uid       TEXT NOT NULL,
  logged_at INTEGER NOT NULL,
  type      INTEGER NOT NULL,
  idx       INTEGER NOT NULL
);
CREATE TABLE debug_log (
  id        INTEGER PRIMARY KEY,
  uid       TEXT NOT NULL,
  logged_at INTEGER NOT NULL,
  text      TEXT NOT NULL
);
)sql",
    // The gold blessing's end time per account, and the grant ids applied (against repeats).
    R"sql(
CREATE TABLE buff_bless (
  uid          TEXT PRIMARY KEY REFERENCES account(uid),
  goldy_end_at INTEGER NOT NULL
);
CREATE TABLE buff_bless_grant (
  uid        TEXT NOT NULL REFERENCES account(uid),
  req_id     TEXT NOT NULL,
  applied_at INTEGER NOT NULL,
  PRIMARY KEY (uid, req_id)
);
)sql",
    // The mailbox: one reward per mail, taken once; the mail texts by text type and language.
    R"sql(
CREATE TABLE mail (
  no           INTEGER PRIMARY KEY,
  uid          TEXT NOT NULL REFERENCES account(uid),
  text_type    INTEGER NOT NULL,
  reward_type  INTEGER NOT NULL,
  reward_index INTEGER NOT NULL,
  amount       BIGINT NOT NULL,
  sent_at      INTEGER NOT NULL,
  taken_at     INTEGER
);
CREATE INDEX mail_by_uid ON mail(uid, taken_at, no);
CREATE TABLE mail_text (
  text_type INTEGER NOT NULL,
  lang_type INTEGER NOT NULL,
  text      TEXT NOT NULL,
  PRIMARY KEY (text_type, lang_type)
);
INSERT INTO mail_text (text_type, lang_type, text) VALUES
  (0, 0, '운영팀이 보낸 선물입니다.'), (0, 1, 'A gift from the game team.'),
  (1, 0, '구매하신 상품입니다.'), (1, 1, 'Your purchase.'),
  (2, 0, '쿠폰 보상입니다.'), (2, 1, 'Your coupon reward.'),
  (3, 0, '이벤트 보상입니다.'), (3, 1, 'Your event reward.');
)sql",
    // The last server day whose daily-mission reset each account was told of.
    R"sql(
CREATE TABLE mission_daily (
  uid      TEXT PRIMARY KEY REFERENCES account(uid),
  last_day INTEGER NOT NULL
);
)sql",
    // The advert period each account was last told of.
    R"sql(
CREATE TABLE ad_period (
  uid    TEXT PRIMARY KEY REFERENCES account(uid),
  period INTEGER NOT NULL
);
)sql",
    // The shop's purchase record: free claims and seeded purchases, each in the index of its
    // product's period (day, week or month; 0 for a product that never resets). A free package
    // is claimed once in a period.
    R"sql(
CREATE TABLE purchase (
  no         INTEGER PRIMARY KEY,
  uid        TEXT NOT NULL REFERENCES account(uid),
  product_id TEXT NOT NULL,
  period     BIGINT NOT NULL,
  is_free    INTEGER NOT NULL,
  bought_at  BIGINT NOT NULL
);
CREATE INDEX purchase_by_uid ON purchase(uid, product_id, period);
CREATE UNIQUE INDEX purchase_one_claim ON purchase(uid, product_id, period) WHERE is_free = 1;
)sql",
    // The period products each account runs: the server day each began, its length in days and
    // the last day whose rewards were mailed.
    R"sql(
CREATE TABLE goods_period (
  uid           TEXT NOT NULL REFERENCES account(uid),
  type          INTEGER NOT NULL,
  start_day     INTEGER NOT NULL,
  days          INTEGER NOT NULL,
  delivered_day INTEGER NOT NULL,
  PRIMARY KEY (uid, type)
);
)sql",
    // Each account's attendance calendar per track (0 normal, 1 newbie): the current day and the
    // server day it was taken in (null while still to take).
    R"sql(
CREATE TABLE attendance (
  uid      TEXT NOT NULL REFERENCES account(uid),
  track    INTEGER NOT NULL,
  day      INTEGER NOT NULL,
  taken_on INTEGER,
  PRIMARY KEY (uid, track)
);
)sql",
    // When each account was last seen (its last request under its token) and, at its last login,
    // how long it had been away (-1: never seen before); the notices the operator set, in order.
    R"sql(
CREATE TABLE account_seen (
  uid             TEXT PRIMARY KEY REFERENCES account(uid),
  last_request_at BIGINT NOT NULL,
  away_sec        BIGINT NOT NULL
);
CREATE TABLE notice (
  no         INTEGER PRIMARY KEY,
  title_kr   TEXT NOT NULL,
  desc_kr    TEXT NOT NULL,
  title_eng  TEXT NOT NULL,
  desc_eng   TEXT NOT NULL,
  url_pc     TEXT NOT NULL,
  url_mobile TEXT NOT NULL
);
)sql",
    // The seasonal events' schedules: each event runs from its start to its end on the server's
    // clock (seconds since 1970, the clock offset counted).
    R"sql(
CREATE TABLE event_schedule (
  name     TEXT PRIMARY KEY,
  start_at BIGINT NOT NULL,
  end_at   BIGINT NOT NULL
);
)sql",
    // The chat: each message with its channel, the sender's language, account and nickname, the
    // level and pictures it was sent with and the server time it arrived (read in (time, id)
    // order); and each account's chat ban, until a server time.
    R"sql(
CREATE TABLE IF NOT EXISTS chat (
  id          INTEGER PRIMARY KEY,
  channel     INTEGER NOT NULL,
  lang        INTEGER NOT NULL,
  uid         TEXT NOT NULL REFERENCES account(uid),
  name        TEXT NOT NULL,
  msg         TEXT NOT NULL,
  lv          BIGINT NOT NULL,
  armor_index BIGINT NOT NULL,
  badge_index BIGINT NOT NULL,
  sent_at     BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS chat_by_channel ON chat (channel, sent_at, id);
CREATE TABLE IF NOT EXISTS chat_ban (
  uid      TEXT PRIMARY KEY REFERENCES account(uid),
  until_at BIGINT NOT NULL
);
)sql",
    // PvP: the seasons (start to just before end on the server's clock), each account's standing
    // in a season and on a server day with the team it last fought with, the opponent each
    // account was last given, the battles (open until scored), the ended periods whose rewards
    // were taken, and the score and reward standards (kind 0 score rows: attack type, result,
    // score comparison, change; kinds 1 season and 2 day rewards: from rank, reward type, index,
    // amount).
    R"sql(
CREATE TABLE IF NOT EXISTS pvp_season (
  season   INTEGER PRIMARY KEY,
  start_at BIGINT NOT NULL,
  end_at   BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS pvp_score (
  season     INTEGER NOT NULL,
  uid        TEXT NOT NULL REFERENCES account(uid),
  score      INTEGER NOT NULL,
  win        INTEGER NOT NULL DEFAULT 0,
  lose       INTEGER NOT NULL DEFAULT 0,
  attack     INTEGER NOT NULL DEFAULT 0,
  hero_lv    BIGINT NOT NULL DEFAULT -1,
  weapon     INTEGER NOT NULL DEFAULT -1,
  armor      INTEGER NOT NULL DEFAULT -1,
  soldier1   INTEGER NOT NULL DEFAULT -1,
  soldier2   INTEGER NOT NULL DEFAULT -1,
  soldier3   INTEGER NOT NULL DEFAULT -1,
  badge      INTEGER NOT NULL DEFAULT -1,
  party_show INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (season, uid)
);
CREATE INDEX IF NOT EXISTS pvp_score_by_score ON pvp_score(season, score);
CREATE TABLE IF NOT EXISTS pvp_daily (
  day   BIGINT NOT NULL,
  uid   TEXT NOT NULL REFERENCES account(uid),
  score INTEGER NOT NULL DEFAULT 0,
  win   INTEGER NOT NULL DEFAULT 0,
  lose  INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (day, uid)
);
CREATE TABLE IF NOT EXISTS pvp_opponent (
  uid       TEXT PRIMARY KEY REFERENCES account(uid),
  enemy_uid TEXT NOT NULL REFERENCES account(uid)
);
CREATE TABLE IF NOT EXISTS pvp_battle (
  id               INTEGER PRIMARY KEY,
  uid              TEXT NOT NULL REFERENCES account(uid),
  enemy_uid        TEXT NOT NULL REFERENCES account(uid),
  season           INTEGER NOT NULL,
  day              BIGINT NOT NULL,
  started_at       BIGINT NOT NULL,
  ended_at         BIGINT,
  result           INTEGER,
  score_before     INTEGER,
  score_after      INTEGER,
  enemy_score_before INTEGER,
  enemy_score_after  INTEGER
);
CREATE INDEX IF NOT EXISTS pvp_battle_open ON pvp_battle(uid, ended_at);
CREATE INDEX IF NOT EXISTS pvp_battle_by_enemy ON pvp_battle(enemy_uid, id);
CREATE TABLE IF NOT EXISTS pvp_reward_taken (
  uid    TEXT NOT NULL REFERENCES account(uid),
  kind   INTEGER NOT NULL,
  period BIGINT NOT NULL,
  PRIMARY KEY (uid, kind, period)
);
CREATE TABLE IF NOT EXISTS pvp_standard (
  kind INTEGER NOT NULL,
  a    INTEGER NOT NULL,
  b    INTEGER NOT NULL,
  c    INTEGER NOT NULL,
  d    BIGINT NOT NULL,
  PRIMARY KEY (kind, a, b, c)
);
INSERT INTO pvp_standard (kind, a, b, c, d) VALUES
  (0, 1, 1, 0, 15), (0, 1, 1, 1, 12), (0, 1, 1, 2, 10),
  (0, 1, 0, 0, -5), (0, 1, 0, 1, -7), (0, 1, 0, 2, -10),
  (0, 0, 1, 0, 5), (0, 0, 1, 1, 4), (0, 0, 1, 2, 3),
  (0, 0, 0, 0, -3), (0, 0, 0, 1, -5), (0, 0, 0, 2, -7),
  (1, 1, 0, 1, 1000), (1, 2, 0, 1, 500), (1, 4, 0, 1, 300), (1, 11, 0, 1, 100),
  (2, 1, 0, 1, 100), (2, 2, 0, 1, 50), (2, 4, 0, 1, 30), (2, 11, 0, 1, 10)
ON CONFLICT DO NOTHING;
)sql",
    // The night cat raid: the seasons booked (each with the shared boss's hit points left and
    // full as big-number texts), each player's season total, the end attempts already counted
    // (with the answer they got) and the season rewards taken; the season reward's mail text.
    R"sql(
CREATE TABLE IF NOT EXISTS raid_season (
  season   INTEGER PRIMARY KEY,
  lv       INTEGER NOT NULL,
  start_at BIGINT NOT NULL,
  end_at   BIGINT NOT NULL,
  hp       TEXT NOT NULL,
  hp_max   TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS raid_total (
  season     INTEGER NOT NULL REFERENCES raid_season(season),
  uid        TEXT NOT NULL REFERENCES account(uid),
  total      TEXT NOT NULL,
  updated_at BIGINT NOT NULL,
  hero_lv    INTEGER NOT NULL,
  weapon     INTEGER NOT NULL,
  armor      INTEGER NOT NULL,
  badge      INTEGER NOT NULL,
  PRIMARY KEY (season, uid)
);
CREATE TABLE IF NOT EXISTS raid_attempt (
  uid     TEXT NOT NULL REFERENCES account(uid),
  attempt TEXT NOT NULL,
  answer  TEXT NOT NULL,
  made_at BIGINT NOT NULL,
  PRIMARY KEY (uid, attempt)
);
CREATE TABLE IF NOT EXISTS raid_reward_taken (
  season   INTEGER NOT NULL REFERENCES raid_season(season),
  uid      TEXT NOT NULL REFERENCES account(uid),
  taken_at BIGINT NOT NULL,
  PRIMARY KEY (season, uid)
);
INSERT OR IGNORE INTO mail_text (text_type, lang_type, text) VALUES
  (4, 0, '레이드 시즌 보상입니다.'), (4, 1, 'Your raid season reward.');
)sql",
    // The stage ranking: the best record the game server holds per account and level (the stage
    // counted with chapter and the team it was reached with), and the ranking board the ranking
    // requests list, ordered by stage (highest first), then by who reached it first, each row
    // keeping its rank in that order so that a page is read by rank.
    R"sql(
CREATE TABLE IF NOT EXISTS ranking_stage_best (
  uid      TEXT NOT NULL REFERENCES account(uid),
  lv       INTEGER NOT NULL,
  stage    INTEGER NOT NULL,
  hero_lv  BIGINT NOT NULL,
  weapon   INTEGER NOT NULL,
  armor    INTEGER NOT NULL,
  soldier1 INTEGER NOT NULL,
  soldier2 INTEGER NOT NULL,
  soldier3 INTEGER NOT NULL,
  badge    INTEGER NOT NULL,
  set_at   BIGINT NOT NULL,
  PRIMARY KEY (uid, lv)
);
CREATE TABLE IF NOT EXISTS ranking_stage_board (
  uid        TEXT NOT NULL REFERENCES account(uid),
  lv         INTEGER NOT NULL,
  stage      INTEGER NOT NULL,
  set_at     BIGINT NOT NULL,
  name       TEXT NOT NULL,
  hero_lv    BIGINT NOT NULL,
  weapon     INTEGER NOT NULL,
  armor      INTEGER NOT NULL,
  soldier1   INTEGER NOT NULL,
  soldier2   INTEGER NOT NULL,
  soldier3   INTEGER NOT NULL,
  badge      INTEGER NOT NULL,
  view_party INTEGER NOT NULL,
  rank       INTEGER NOT NULL,
  PRIMARY KEY (uid, lv)
);
CREATE INDEX IF NOT EXISTS ranking_stage_board_order ON ranking_stage_board (lv, stage DESC, set_at, uid);
CREATE INDEX IF NOT EXISTS ranking_stage_board_rank ON ranking_stage_board (lv, rank);
)sql",
    // Coupons: the types (a name, the use rule of coupon_requests::use_type, an expiry in seconds
    // since 1970 on the server's clock, 0 for none), each type's rewards, the codes and every use.
    R"sql(
CREATE TABLE IF NOT EXISTS coupon_type (
  no         INTEGER PRIMARY KEY,
  name       TEXT NOT NULL,
  use_type   INTEGER NOT NULL,
  expires_at BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS coupon_reward (
  type_no      INTEGER NOT NULL REFERENCES coupon_type(no),
  reward_type  INTEGER NOT NULL,
  reward_index INTEGER NOT NULL,
  amount       BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS coupon_code (
  code    TEXT PRIMARY KEY,
  type_no INTEGER NOT NULL REFERENCES coupon_type(no)
);
CREATE TABLE IF NOT EXISTS coupon_use (
  code    TEXT NOT NULL REFERENCES coupon_code(code),
  uid     TEXT NOT NULL REFERENCES account(uid),
  type_no INTEGER NOT NULL REFERENCES coupon_type(no),
  used_at BIGINT NOT NULL,
  PRIMARY KEY (code, uid)
);
CREATE INDEX IF NOT EXISTS coupon_use_by_type ON coupon_use (type_no, uid);
)sql",
};

constexpr int MIGRATION_COUNT = static_cast<int>(std::size(MIGRATIONS));
static_assert(MIGRATION_COUNT == store::SCHEMA_VERSION);

// Ends the open transaction, if any, without its changes; a failure to is one SQLite has ended it.
void roll_back(sql_connection& c) noexcept {
  if (!c.in_transaction()) return;
  try {
    c.exec("ROLLBACK");
  } catch (const sql_error&) {
  }
}

// Every connection runs at synchronous NORMAL: a commit writes its frames to the log without
// waiting for the disk (at sync_full a waiting thread fdatasyncs the log before any request of
// the commit is answered), while SQLite still syncs the log's header when it starts the log over
// and syncs the log before a checkpoint copies it and the database after.
void configure(sql_connection& c) {
  c.exec("PRAGMA busy_timeout = 5000");
  c.exec("PRAGMA foreign_keys = ON");
  c.exec("PRAGMA synchronous = NORMAL");
}

// fdatasync, again when a signal cuts it short; false when it fails.
bool flush_file(int in_fd) {
  int rc = 0;
  do rc = ::fdatasync(in_fd);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// The log's length in pages after each commit of the writer, for the store's checkpoints.
int note_log_length(void* out_pages, sqlite3*, const char*, int in_pages) {
  *static_cast<int*>(out_pages) = in_pages;
  return SQLITE_OK;
}

}  // namespace

store::store(const options& in_options)
    : path_(in_options.path),
      sync_full_(in_options.sync_full),
      checkpoint_pages_(in_options.checkpoint_pages < 1 ? 1 : in_options.checkpoint_pages) {
  writer_ = std::make_unique<sql_connection>(path_, true);
  // WAL: readers see the last commit while the writer works; a commit is in the log before the
  // answer goes out, so a killed process loses nothing it acknowledged.
  std::string mode;
  {
    sql_statement s = writer_->prepare("PRAGMA journal_mode = WAL");
    if (s.step()) mode = s.column_text(0);
  }
  if (mode != "wal") throw sql_error("cannot switch " + path_ + " to WAL mode");
  configure(*writer_);
  // The store checkpoints between two groups (lead), never inside a commit.
  writer_->exec("PRAGMA wal_autocheckpoint = 0");
  sqlite3_wal_hook(writer_->handle(), note_log_length, &log_pages_);
  // A request's savepoint keeps the pages it changes (a save text's overflow chain among them) in
  // memory: past 64 KB SQLite would spill them to a temporary file, and every save2 is about that.
  writer_->exec("PRAGMA temp_store = MEMORY");
  migrate();
  const int count = in_options.readers < 1 ? 1 : in_options.readers;
  for (int i = 0; i < count; ++i) {
    auto reader = std::make_unique<sql_connection>(path_, false);
    configure(*reader);
    reader->exec("PRAGMA query_only = ON");
    readers_.push_back(std::move(reader));
  }
  if (sync_full_) {
    // The log file lives as long as the connections (SQLite starts it over in place, never
    // removes it while one is open): its data reached through a descriptor of our own is the
    // data SQLite writes. The schema's commits and the log's name in its folder are made durable
    // here, before the first request.
    log_fd_ = ::open((path_ + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log_fd_ < 0) throw sql_error("cannot open the log of " + path_);
    std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (folder.empty()) folder = ".";
    const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = flush_file(log_fd_) && folder_fd >= 0 && ::fsync(folder_fd) == 0;
    if (folder_fd >= 0) ::close(folder_fd);
    if (!synced) {
      ::close(log_fd_);
      throw sql_error("cannot flush the log of " + path_);
    }
  }
}

void store::migrate() {
  const auto version = writer_->query_int("PRAGMA user_version");
  if (version > SCHEMA_VERSION)
    throw sql_error(path_ + " has schema version " + std::to_string(version) + ", newer than this server's " +
                    std::to_string(SCHEMA_VERSION));
  for (auto v = version; v < SCHEMA_VERSION; ++v) {
    transaction t(*writer_, "BEGIN IMMEDIATE");
    writer_->exec(MIGRATIONS[v]);
    // The pragma takes no bound parameter; the number is ours.
    const std::string set_version = "PRAGMA user_version = " + std::to_string(v + 1);
    writer_->exec(set_version.c_str());
    t.commit();
  }
}

void store::submit(void (*in_run)(void*, sql_connection&), void* in_work) {
  pending_write w;
  w.run = in_run;
  w.work = in_work;
  std::unique_lock lock(queue_mutex_);
  if (flush_failed_) throw sql_error("the log could not be flushed to disk: no change is taken");
  queue_.push_back(&w);
  // Leads a group when no group holds the writer and none has taken this write yet: a request
  // that arrives while the writer is free leads at once, else the first of the queue is woken
  // when the writer comes free. Then waits until its group failed or is durable, running the
  // log's flush itself when one is due and no other thread runs it (a lone request's leader
  // flushes its own commit, as one transaction with its sync would).
  while (!w.done) {
    if (!w.taken && !writing_) {
      lead(lock);
    } else if (w.taken && flush_due()) {
      flush_log(lock);
    } else {
      w.wake.wait(lock);
    }
  }
  lock.unlock();
  if (w.error) std::rethrow_exception(w.error);
}

void store::lead(std::unique_lock<std::mutex>& io_lock) {
  writing_ = true;
  io_lock.unlock();
  std::vector<pending_write*> group;
  const bool committed = write_group(group);
  io_lock.lock();
  commits_written_ = commits_begun_;
  for (pending_write* p : group)
    if (committed && !p->error) ++counts_.writes;
  if (committed && sync_full_) {
    // Answered once a flush begun after this commit has returned; every request of the group
    // waits for it, a failed one too (it may have read what the others wrote).
    unflushed_.insert(unflushed_.end(), group.begin(), group.end());
  } else {
    if (committed) ++counts_.flushes;  // at NORMAL the commit is all there is
    for (pending_write* p : group) {
      p->done = true;
      p->wake.notify_one();
    }
  }
  if (!sync_full_) commits_durable_ = commits_written_;
  // A commit that failed at its end leaves no write to flush it: a reader waiting for it may.
  if (!committed && flush_due()) flushed_.notify_all();
  if (log_pages_ >= checkpoint_pages_) {
    // Before the next group, while another thread of this one (the first two: one is not this
    // thread) flushes it. SQLite syncs the log, copies it into the database and syncs that before
    // it counts the log copied, and starts the log over at the next commit if no reader still
    // needs it. A checkpoint that cannot finish (a reader on an older snapshot) is taken up again
    // after the next group.
    if (flush_due())
      for (std::size_t i = 0; i < unflushed_.size() && i < 2; ++i) unflushed_[i]->wake.notify_one();
    io_lock.unlock();
    const int rc = sqlite3_wal_checkpoint_v2(writer_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    io_lock.lock();
    if (rc == SQLITE_OK) ++counts_.checkpoints;
  }
  writing_ = false;
  if (!queue_.empty()) queue_.front()->wake.notify_one();
  // The leader flushes its group itself (submit) unless a flush is under way: the thread in it
  // hands the next one on when it returns.
}

void store::flush_log(std::unique_lock<std::mutex>& io_lock) {
  flushing_ = true;
  // Whatever has committed by now is in the log before the flush begins.
  const std::uint64_t target = commits_written_;
  std::vector<pending_write*> batch;
  batch.swap(unflushed_);
  io_lock.unlock();
  const bool flushed = flush_file(log_fd_);
  io_lock.lock();
  flushing_ = false;
  ++counts_.flushes;
  // After a failed fdatasync the kernel may have dropped the log's unwritten pages, and a later
  // flush that succeeds would not bring them back: nothing committed since is promised either.
  if (!flushed) flush_failed_ = true;
  commits_durable_ = target;
  for (pending_write* p : batch) {
    if (flush_failed_) {
      if (!p->error) --counts_.writes;
      p->error = std::make_exception_ptr(sql_error("the log could not be flushed to disk"));
    }
    p->done = true;
    p->wake.notify_one();
  }
  // Groups committed during this flush: one of their threads runs the next (a reader waiting
  // for one may take it too).
  if (flush_due() && !unflushed_.empty()) unflushed_.front()->wake.notify_one();
  flushed_.notify_all();
}

void store::wait_durable() {
  if (!sync_full_) return;
  std::unique_lock lock(queue_mutex_);
  const std::uint64_t target = commits_begun_;
  while (commits_durable_ < target) {
    if (flush_due()) {
      flush_log(lock);  // a commit no write waits for (its group failed at its end), or none runs it
    } else {
      flushed_.wait(lock);
    }
  }
}

bool store::take_queued(std::vector<pending_write*>& io_group, std::vector<pending_write*>& io_left) {
  std::lock_guard lock(queue_mutex_);
  if (queue_.empty()) return false;
  for (pending_write* p : queue_) p->taken = true;
  io_group.insert(io_group.end(), queue_.begin(), queue_.end());
  io_left.insert(io_left.end(), queue_.begin(), queue_.end());
  queue_.clear();
  return true;
}

bool store::write_group(std::vector<pending_write*>& out_group) noexcept {
  std::vector<pending_write*> left;  // the writes of the transaction
  try {
    // Taken before anything can fail, so that every write of the group gets the failure.
    take_queued(out_group, left);
    for (;;) {
      writer_->exec("BEGIN IMMEDIATE");
      bool any = false;
      bool lost = false;
      // Writes that queue while the others run join the transaction, up to its commit.
      for (std::size_t i = 0; !lost && (i < left.size() || take_queued(out_group, left)); ++i) {
        pending_write& w = *left[i];
        w.error = nullptr;
        const bool done = run_in_savepoint(w, i == 0);
        if (!writer_->in_transaction()) {
          // It ended the transaction, and the writes before it went along: it keeps its error,
          // and the others run again in a fresh one (after the first write, where a failure
          // ends the transaction on purpose, there are none).
          if (done) w.error = std::make_exception_ptr(sql_error("the transaction ended inside a request"));
          left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
          lost = true;
        }
        any |= done;
      }
      if (lost) continue;
      if (!any) {
        roll_back(*writer_);  // every part failed: nothing to flush
        return false;
      }
      {
        // Counted before it can be seen, so that a reader that sees it waits for its flush.
        std::lock_guard lock(queue_mutex_);
        ++commits_begun_;
      }
      writer_->exec("COMMIT");
      return true;
    }
  } catch (...) {
    // The transaction could not be begun or committed: no write of the group is on disk.
    const std::exception_ptr failed = std::current_exception();
    for (pending_write* w : out_group) w->error = failed;
    roll_back(*writer_);
    return false;
  }
}

bool store::run_in_savepoint(pending_write& io_write, bool in_first) {
  // The first write of a transaction needs no savepoint: should it fail, the transaction holds
  // nothing else, and goes whole.
  try {
    if (!in_first) writer_->exec("SAVEPOINT request");
    io_write.run(io_write.work, *writer_);
    if (!in_first) writer_->exec("RELEASE request");
    return true;
  } catch (...) {
    io_write.error = std::current_exception();
  }
  if (in_first) {
    roll_back(*writer_);
  } else if (writer_->in_transaction()) {
    try {
      writer_->exec("ROLLBACK TO request");
      writer_->exec("RELEASE request");
    } catch (const sql_error&) {
      roll_back(*writer_);  // its part cannot be undone alone: the whole transaction goes
    }
  }
  return false;
}

store::counts store::write_counts() const {
  std::lock_guard lock(queue_mutex_);
  return counts_;
}

std::size_t store::queued() const {
  std::lock_guard lock(queue_mutex_);
  return queue_.size();
}

store::lease::lease(store& in_store) : owner(in_store) {
  std::unique_lock lock(owner.readers_mutex_);
  owner.readers_free_.wait(lock, [this] { return !owner.readers_.empty(); });
  connection = std::move(owner.readers_.back());
  owner.readers_.pop_back();
}

store::lease::~lease() {
  {
    std::lock_guard lock(owner.readers_mutex_);
    owner.readers_.push_back(std::move(connection));
  }
  owner.readers_free_.notify_one();
}

}  // namespace tw_server
