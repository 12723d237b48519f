// Reading one request's form from its HTTP body, apart from the HTTP library: the URL, the two
// headers it looks at and a way to hand over the body, whole or as multipart parts. The game
// server fills it from the library's request; a fuzz target fills it from bytes of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "server/form.h"

namespace tw_server {

// Takes the next piece of a body (or of a part's value); false stops the reading.
using body_receiver = std::function<bool(const char* in_data, std::size_t in_length)>;
// Takes the name of the multipart part whose value comes next; false stops the reading.
using part_receiver = std::function<bool(const std::string& in_name)>;

struct form_source {
  std::string target;          // the URL as sent, path and query
  std::string content_type;    // the header's value, empty when none
  std::string content_length;  // the header's value, empty when none
  // Hands the body over in pieces until the end or until the receiver stops; false when the body
  // could not be read to its end.
  std::function<bool(const body_receiver&)> read;
  // The same for a multipart body: each part's name, then its value in pieces.
  std::function<bool(const part_receiver&, const body_receiver&)> read_parts;
};

// The fields of the request in either encoding of a text form; none for an empty body. Throws
// bad_request: 400 for a query string or a malformed form, 413 for a body over in_max_body bytes
// (read to its end unkept, so that the client is reading when the answer comes), 415 for a body
// that is not a form.
form read_form(const form_source& in_source, std::size_t in_max_body);

}  // namespace tw_server
