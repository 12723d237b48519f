/*
 * Parses the operator's text into notices, replaces the stored list with them and reads it back in
 * order for clients. set_rows checks nothing itself, so its rows should come from parse_rows,
 * which keeps out the texts that would break the answer's format.
 */
#include "server/notice_requests.h"

#include "server/bad_request.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

// No fields: "|1|" then each notice's six fields, then "end".
answer notice_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT title_kr, desc_kr, title_eng, desc_eng, url_pc, url_mobile FROM notice ORDER BY no");
    while (s.step()) {
      // Goes by position, so the SELECT must list exactly FIELDS columns in the order the client
      // reads them.
      for (int i = 0; i < static_cast<int>(notice_requests::FIELDS); ++i) a.add(s.column_text(i));
    }
    return a.end();
  });
}

}  // namespace

void notice_requests::add_to(request_catalogue& out_catalogue) { out_catalogue.add("notice_get_req", notice_get); }

std::vector<notice_requests::row> notice_requests::parse_rows(const std::string& in_text) {
  std::vector<row> rows;
  std::size_t start = 0;
  // Blank lines and a final newline add no row; an empty text gives no rows, and set_rows then
  // clears the list.
  while (start < in_text.size()) {
    std::size_t end = in_text.find('\n', start);
    if (end == std::string::npos) end = in_text.size();
    const std::string line = in_text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    row r;
    std::size_t at = 0;
    for (std::size_t i = 0; i < FIELDS; ++i) {
      const std::size_t tab = line.find('\t', at);
      const bool last = i + 1 == FIELDS;
      // The first five fields need a tab after them and the sixth must have none: four tabs fail
      // at the fifth field, six at the last.
      if (last ? tab != std::string::npos : tab == std::string::npos)
        throw bad_request("a notice row is six fields separated by tabs");
      r[i] = line.substr(at, last ? std::string::npos : tab - at);
      if (r[i].find_first_of("|\r") != std::string::npos || r[i] == "end")
        throw bad_request("a notice field holds no | and no carriage return, and is not end");
      // After the last field tab is npos and this wraps to 0, but the loop ends before at is used
      // again.
      at = tab + 1;
    }
    rows.push_back(std::move(r));
    if (rows.size() > MAX_ROWS) throw bad_request("at most 100 notices");
  }
  return rows;
}

void notice_requests::set_rows(store& io_db, const std::vector<row>& in_rows) {
  io_db.write([&](sql_connection& db) {
    // Deletion and inserts share one transaction, so a failed insert leaves the old list in place.
    db.prepare("DELETE FROM notice").run();
    for (std::size_t i = 0; i < in_rows.size(); ++i) {
      const row& r = in_rows[i];
      db.prepare(
            "INSERT INTO notice (no, title_kr, desc_kr, title_eng, desc_eng, url_pc, url_mobile) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
          .bind_all(static_cast<std::int64_t>(i), r[0], r[1], r[2], r[3], r[4], r[5])
          .run();
    }
    return 0;
  });
}

}  // namespace tw_server
