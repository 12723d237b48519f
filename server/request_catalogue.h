// Every request name the game client sends, and what this server does with each: a modelled
// request runs its handler; the operator console's requests are not served here; any other name
// is unknown.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/answer.h"
#include "server/request_context.h"

namespace tw_server {

class request_catalogue {
 public:
  enum class kind { modelled, operator_only, unknown };
  using handler = std::function<answer(request_context&)>;

  // The catalogue with every modelled request's handler added.
  static request_catalogue with_all_handlers();

  void add(std::string in_name, handler in_handler);
  kind kind_of(std::string_view in_name) const;
  // The handler of a modelled request, or null.
  const handler* find(std::string_view in_name) const;

 private:
  std::map<std::string, handler, std::less<>> handlers_;
};

}  // namespace tw_server
