// ns_ad::ad_connect_mgr: the advert period request "ad_refresh_req" {uid, db_idx} and its answer
// "|1|reset flag|seconds to the next period". A reset clears every watch record; the seconds set
// the period countdown, which runs only while an advert screen (the gacha's advert popup, the
// shop) is open. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ns_ad {

// The answer of "ad_refresh_req", read from its split fields: none unless the result is 1.
struct ad_refresh_answer {
  bool is_reset = false;
  // -1 when missing or not a number.
  std::int64_t remain_sec = -1;

  static std::optional<ad_refresh_answer> parse(const std::vector<std::string>* in_items);
};

class ad_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_connect_mgr";
  static constexpr const char* AD_REFRESH = "ad_refresh_req";

  static ad_connect_mgr& instance();

  // Asks for the advert period; false (nothing sent) without a user id or when the main client
  // refuses it (one already queued).
  bool refresh();
  void onRefreshAns(const std::vector<std::string>* in_items);

 private:
  ad_connect_mgr() = default;
};

}  // namespace ns_ad
