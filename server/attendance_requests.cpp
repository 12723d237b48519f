#include "server/attendance_requests.h"

#include <optional>
#include <string>

#include "server/request_catalogue.h"
#include "server/server_day.h"

namespace tw_server {

namespace {

enum class track : std::int64_t { NORMAL = 0, NEWBIE = 1 };

struct calendar {
  std::int64_t day = 1;
  // The server day the current day was taken in; none while it is still to take.
  std::optional<std::int64_t> taken_on;
};

calendar load(sql_connection& db, const std::string& in_uid, track in_track) {
  sql_statement s = db.prepare("SELECT day, taken_on FROM attendance WHERE uid = ?1 AND track = ?2");
  s.bind_all(in_uid, static_cast<std::int64_t>(in_track));
  if (!s.step()) return {};
  calendar c{s.column_int(0), std::nullopt};
  if (!s.column_is_null(1)) c.taken_on = s.column_int(1);
  return c;
}

void store_calendar(sql_connection& db, const std::string& in_uid, track in_track, const calendar& in_c) {
  sql_statement s = db.prepare(
      "INSERT INTO attendance (uid, track, day, taken_on) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (uid, track) DO UPDATE SET day = excluded.day, taken_on = excluded.taken_on");
  s.bind_all(in_uid, static_cast<std::int64_t>(in_track), in_c.day);
  if (in_c.taken_on) {
    s.bind(4, *in_c.taken_on);
  } else {
    s.bind(4, std::nullopt);
  }
  s.run();
}

// A day taken before today moves on: the normal track wraps after its last day, the newbie one
// runs past its last day and is over. A clock moved back moves nothing.
bool move_on(calendar& io_c, track in_track, std::int64_t in_today) {
  if (!io_c.taken_on || *io_c.taken_on >= in_today) return false;
  io_c.taken_on.reset();
  if (in_track == track::NORMAL) {
    io_c.day = io_c.day % attendance_requests::NORMAL_DAYS + 1;
  } else {
    ++io_c.day;
  }
  return true;
}

bool is_over(const calendar& in_c, track in_track) {
  return in_track == track::NEWBIE && in_c.day > attendance_requests::NEWBIE_DAYS;
}

// Fields uid, token, db_idx: "|1|D|T|S|end|" then "N|U|end" (nothing before "end" once the
// newbie track is over): the normal day D, 1 when it is taken, the seconds S to the next server
// day, the newbie day N and its taken flag U.
answer attendance_refresh(request_context& in) {
  in.fields.number("db_idx");
  const std::int64_t start = in.settings.day_start_sec();
  const std::int64_t today = server_day_of(in.now, start);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    answer a;
    a.add(1);
    for (track t : {track::NORMAL, track::NEWBIE}) {
      calendar c = load(db, uid, t);
      if (move_on(c, t, today)) store_calendar(db, uid, t, c);
      if (!is_over(c, t)) {
        a.add(c.day).add(c.taken_on ? 1 : 0);
        if (t == track::NORMAL) a.add(server_day_seconds_left(in.now, start));
      }
      a.end();
    }
    return a;
  });
}

// Fields uid, token, db_idx: "|1|D", the track's current day D now taken; TAKEN_ALREADY when it
// was taken (or the newbie track is over), changing nothing.
answer take(request_context& in, track in_track) {
  in.fields.number("db_idx");
  const std::int64_t today = server_day_of(in.now, in.settings.day_start_sec());
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    calendar c = load(db, uid, in_track);
    if (c.taken_on || is_over(c, in_track)) return answer().add(attendance_requests::TAKEN_ALREADY);
    c.taken_on = today;
    store_calendar(db, uid, in_track, c);
    return answer().add(1).add(c.day);
  });
}

answer attendance_take(request_context& in) { return take(in, track::NORMAL); }
answer attendance_newbie_take(request_context& in) { return take(in, track::NEWBIE); }

}  // namespace

void attendance_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("attendance_refresh_req", attendance_refresh);
  out_catalogue.add("attendance_take_req", attendance_take);
  out_catalogue.add("attendance_newbie_take_req", attendance_newbie_take);
}

}  // namespace tw_server
