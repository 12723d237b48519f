// ns_platform::type_abstract: one store platform's sign-in, sign-out and achievements, as the
// platform manager asks for them.
#pragma once

#include <string>

namespace ns_platform {

class type_abstract {
 public:
  virtual ~type_abstract() = default;
  // The kind's one-time set-up; true.
  virtual bool init() {
    did_init_ = true;
    return true;
  }
  // Signs in; the outcome goes to the platform manager (login_complete or guest_login).
  virtual bool login() = 0;
  // Signs out, then the relogin.
  virtual bool logout();
  virtual bool achievement_show() { return false; }
  virtual bool achievement_report(const std::string&) { return false; }
  virtual std::string platform_name() const = 0;
  // The language key of the sign-in's name ("" for none).
  virtual std::string platform_login_name() const { return std::string(); }

  bool did_init() const { return did_init_; }

 protected:
  bool did_init_ = false;
};

}  // namespace ns_platform
