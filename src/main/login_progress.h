// tenthwave::login_progress: one line of the run's output for each loading step of the login, as
// "login: IP_GET 35%" (the start-up's own steps read "login: start-up 1%"), so a headless run
// shows how far the way into the game went.
#pragma once

#include <ostream>

namespace tenthwave {

class login_progress {
 public:
  explicit login_progress(std::ostream& out);
  ~login_progress();
  login_progress(const login_progress&) = delete;
  login_progress& operator=(const login_progress&) = delete;

  void onProgress(int in_percent);

 private:
  std::ostream& out_;
};

}  // namespace tenthwave
