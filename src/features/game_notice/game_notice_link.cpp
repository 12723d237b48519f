#include "src/features/game_notice/game_notice_link.h"

#include "engine/platform/application.h"

namespace ns_game_notice {

bool is_openable_link(std::string_view in_url) {
  if (!in_url.starts_with("http://") && !in_url.starts_with("https://")) return false;
  // No control characters or spaces, and more than the scheme.
  return engine::application::is_safe_url(in_url);
}

}  // namespace ns_game_notice
