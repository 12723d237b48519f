/*
 * Keeps one schedule row per event name and answers the two refresh requests. The control endpoint
 * writes a schedule through schedule(), and the santa_slime2 refresh reads it back against the
 * request's time. An event without a row counts as not running.
 */
#include "server/event_requests.h"

#include <algorithm>
#include <array>
#include <string>

#include "server/request_catalogue.h"

namespace tw_server {

namespace {

// is_event matches these names exactly, case included. schedule() does not consult the list, so
// its caller checks the name first.
constexpr std::array<std::string_view, 6> EVENTS = {"halloween", "blackball",  "santa_slime",
                                                     "santa_slime2", "lucky_bag", "dark_slime"};

// Fields uid, token, db_idx: "|1" (event rewards come as mail; nothing else is told).
answer event_refresh(request_context& in) {
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    require_player(db, in.fields);
    return answer().add(1);
  });
}

// Field token (the token's account): "|1|S" with S the seconds left while the schedule runs
// (start <= now < end), else "|0".
answer santa_slime2_refresh(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    // With start 100 and end 160, now 100 answers 60 seconds left, 159 answers 1, and 160 finds no
    // row; a running event therefore never reports 0 seconds.
    sql_statement s = db.prepare("SELECT end_at FROM event_schedule WHERE name = 'santa_slime2' AND start_at <= ?1 AND ?1 < end_at");
    s.bind_all(in.now);
    if (!s.step()) return answer().add(0);
    return answer().add(1).add(s.column_int(0) - in.now);
  });
}

}  // namespace

bool event_requests::is_event(std::string_view in_name) {
  return std::find(EVENTS.begin(), EVENTS.end(), in_name) != EVENTS.end();
}

void event_requests::schedule(sql_connection& in_db, const std::string& in_name, std::int64_t in_start,
                              std::int64_t in_end) {
  if (in_end == in_start) {
    in_db.prepare("DELETE FROM event_schedule WHERE name = ?1").bind_all(in_name).run();
    return;
  }
  // A second schedule for a name replaces both times, so an event has at most one window.
  in_db.prepare(
         "INSERT INTO event_schedule (name, start_at, end_at) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (name) DO UPDATE SET start_at = excluded.start_at, end_at = excluded.end_at")
      .bind_all(in_name, in_start, in_end)
      .run();
}

void event_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("event_refresh_req", event_refresh);
  out_catalogue.add("event_santa_slime2_refresh_req", santa_slime2_refresh);
}

}  // namespace tw_server
