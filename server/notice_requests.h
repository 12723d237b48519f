// The server's notices: rows of six texts (title and text in Korean, title and text in English,
// a desktop link and a mobile link), in the order the operator set them. The control endpoint's
// `notice` action replaces them; "notice_get_req" hands them all out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "server/form.h"
#include "server/store.h"

namespace tw_server {

class request_catalogue;

class notice_requests {
 public:
  static constexpr std::size_t FIELDS = 6;
  static constexpr std::size_t MAX_ROWS = 100;
  using row = std::array<std::string, FIELDS>;

  static void add_to(request_catalogue& out_catalogue);

  // The control action's rows: one notice per line, its six fields separated by tabs (any may
  // be empty); no field holds "|" or a carriage return, nor is "end". Throws bad_request.
  static std::vector<row> parse_rows(const std::string& in_text);
  // Replaces every notice by these rows.
  static void set_rows(store& io_db, const std::vector<row>& in_rows);
};

}  // namespace tw_server
