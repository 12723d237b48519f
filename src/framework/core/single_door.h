// single_door<T>: the one object of a door (an interface a higher ring implements and a lower
// owner asks) that the owner holds once the composition root installed it. install takes the
// objects the registrations named: none leaves the door as it was (a registrar of a few folders
// only), several are a programmer's mistake (an error line; the last counts). get answers the
// installed object, or, while none is installed, reports an error line and answers null (the
// asker then answers as if the feature were absent). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/framework/core/log_mgr.h"

template <class T>
class single_door {
 public:
  explicit single_door(const char* in_tag) : tag_(in_tag) {}

  void install(const std::vector<T*>& in_objects) {
    if (in_objects.empty()) return;
    if (in_objects.size() > 1) {
      log_mgr::instance().log_error(tag_, "install : " + std::to_string(in_objects.size()) + " registered, 1 expected");
    }
    object_ = in_objects.back();
  }

  // The installed object, or null, without a report: for the root's check of its doors.
  const T* installed() const { return object_; }

  T* get() const {
    if (!object_) log_mgr::instance().log_error(tag_, "get : none installed");
    return object_;
  }

 private:
  const char* tag_;
  T* object_ = nullptr;
};
