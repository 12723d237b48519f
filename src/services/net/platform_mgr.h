// ns_platform::platform_mgr: signs the player in to the store platform's games service and turns
// the outcome into one of the login's two continuations: the platform id exchanged for the
// account's uid, or the guest path. The kind is always the play store's (conf.platform_type).
// Plain process-wide manager, main thread only; it hears game_event_mgr.event_platform_login
// once the composition root has subscribed it.
#pragma once

#include <memory>
#include <string>

#include "src/framework/core/custom_callback.h"
#include "src/services/net/type_abstract.h"

namespace ns_platform {

class platform_mgr : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_platform.platform_mgr";

  static platform_mgr& instance();

  // Makes the play store's kind.
  void init() override;
  bool init_type();
  // init when no kind exists yet; true.
  bool check_init();
  bool add_event() override;
  bool remove_event() override;

  // An empty id: the player goes on as a guest; else the id is exchanged for the account's uid.
  bool login_complete(const std::string& in_platform_id);
  // A player with a stored platform id goes on with it; a new guest gets a uid made here; then
  // the sign-in succeeds.
  bool guest_login();
  bool logout();
  bool achievement_show();
  bool achievement_report(const std::string& in_str);
  void onPlatformLogin();

  type_abstract* type() const { return type_.get(); }
  std::string str_current_platform_name() const { return type_ ? type_->platform_name() : std::string(); }
  // The language text of the kind's sign-in name; "" without a kind.
  std::string str_current_platform_login_name() const;
  // Every build of this game is a phone build.
  bool is_mobile() const { return true; }
  bool is_ad_enable() const { return true; }

  // Test fixtures: no kind.
  void reset_for_test() { type_.reset(); }

 private:
  platform_mgr() = default;
  std::unique_ptr<type_abstract> type_;
};

}  // namespace ns_platform
