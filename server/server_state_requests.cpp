#include "server/server_state_requests.h"

#include "server/request_catalogue.h"

namespace tw_server {

namespace {

// The maintenance section: rows of (type, text), never empty, since the client passes only a
// section with at least one row; "no maintenance" is the row (0, "").
void add_maintenance(answer& out, const server_settings& in_settings) {
  const auto rows = in_settings.maintenance();
  if (rows.empty()) {
    out.add(0).add("");
  } else {
    for (const auto& row : rows) out.add(row.type).add(row.text);
  }
  out.end();
}

answer time_get(request_context& in) { return answer().add(in.now); }

// Main addresses, sub addresses, the further address, the ranking and chat address: all this
// server, the same address standing as a sub address too so that one failed request does not
// leave the client without any.
answer ip_get(request_context& in) {
  const std::string base = in.settings.public_url();
  return answer().add(1).add(base).end().add(base).end().add(base).end().add(base).end();
}

answer version_play_store(request_context& in) { return answer().add(in.settings.published_version()); }

answer maintenance_get(request_context& in) {
  in.fields.number("lang_type");
  answer out;
  out.add(1);
  add_maintenance(out, in.settings);
  return out;
}

answer exception_info_get(request_context& in) {
  in.fields.number("lang_type");
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare("SELECT banned, login_count FROM account WHERE uid = ?1");
    s.bind_all(uid);
    if (!s.step()) throw token_refused{};
    answer out;
    out.add(1);
    add_maintenance(out, in.settings);
    out.add(s.column_int(0) == 1 ? 1 : 0).end();
    out.add(s.column_int(1)).end();
    return out;
  });
}

}  // namespace

void server_state_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("time_get_req", time_get);
  out_catalogue.add("ip_get_req", ip_get);
  out_catalogue.add("ip_us_get_req", ip_get);
  out_catalogue.add("version_play_store_req", version_play_store);
  out_catalogue.add("maintenance_get_req", maintenance_get);
  out_catalogue.add("exception_info_get_req", exception_info_get);
}

}  // namespace tw_server
