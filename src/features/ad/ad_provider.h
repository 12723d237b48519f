// ns_ad::ad_provider: the platform's rewarded-video provider, as the watch manager asks it. The
// platform installs its two providers (the first, and the fallback asked while the first cannot
// serve) into ad_watch_mgr; a build without an advert library installs none, and every watch that
// passes the limits is then granted at once.
//
// A provider that took a show answers once, later, through ad_watch_mgr::on_show_result: the
// video played to its end, was skipped or closed early, or failed (before it played, or while it
// played). Main thread only.
#pragma once

namespace ns_ad {

enum class ad_show_result : int {
  COMPLETED = 0,
  SKIPPED = 1,
  FAILED_BEFORE_PLAY = 2,
  FAILED_WHILE_PLAYING = 3,
};

class ad_provider {
 public:
  virtual ~ad_provider() = default;
  // Starts its SDK once; false when it cannot start.
  virtual bool init() = 0;
  // Shows a rewarded video, loading one first when none is ready; false when it cannot be asked.
  virtual bool show_rewarded_ad() = 0;
};

}  // namespace ns_ad
