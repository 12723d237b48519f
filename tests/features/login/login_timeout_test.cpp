// The login states that wait for one server answer: the disconnect after their limit of unscaled
// time without it, and the version wait, which counts nothing while the game is in error.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/features/login/state_ip_get.h"
#include "src/features/login/state_version_get.h"
#include "tests/services/net/net_fixture.h"

namespace {

using ns_scene_login::login_state;

class LoginTimeoutTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    addresses({"http://127.0.0.1:9"});
    // The owner the states need, never started: its own brain stays out of the way.
    holder_ = engine::game_object::create("login");
    holder_->set_active(false);
    owner_ = holder_->add_component<ns_scene_login::scene_login>();
  }
  void TearDown() override {
    holder_->destroy();
    net_fixture::TearDown();
  }
  // Unscaled seconds of frames, the state running on each.
  void run(login_state& in_state, double in_seconds) {
    const int frames = static_cast<int>(in_seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      wait(1.0 / 60.0);
      in_state.execute(owner_, 0.0f);
    }
  }

  engine::game_object* holder_ = nullptr;
  ns_scene_login::scene_login* owner_ = nullptr;
};

template <class State>
std::unique_ptr<login_state> make_state() {
  return std::make_unique<State>();
}

struct timed_case {
  const char* reason;
  float limit;
  std::unique_ptr<login_state> (*make)();
};

// The case by its reason, so its name is the same in every run (the bytes of the record hold
// addresses).
void PrintTo(const timed_case& in_case, std::ostream* out) { *out << in_case.reason; }

class LoginTimeoutCaseTest : public LoginTimeoutTest, public ::testing::WithParamInterface<timed_case> {};

TEST_P(LoginTimeoutCaseTest, TheWaitDisconnectsAtItsLimitWithItsReason) {
  const timed_case& c = GetParam();
  auto state = c.make();
  state->enter(owner_);
  run(*state, c.limit - 0.5);
  EXPECT_EQ(session().last_reason(), "");
  run(*state, 1.0);
  EXPECT_EQ(session().last_reason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(States, LoginTimeoutCaseTest,
                         ::testing::Values(timed_case{"offline. ip_get", ns_scene_login::state_ip_get::MAX_TIME,
                                                      &make_state<ns_scene_login::state_ip_get>},
                                           timed_case{"offline. version_get",
                                                      ns_scene_login::state_version_get::MAX_TIME,
                                                      &make_state<ns_scene_login::state_version_get>}));

TEST_F(LoginTimeoutTest, TheVersionWaitCountsNothingWhileTheGameIsInError) {
  ns_scene_login::state_version_get state;
  state.enter(owner_);
  game_info_mgr::instance().set_is_error(true);
  run(state, ns_scene_login::state_version_get::MAX_TIME + 1.0);
  EXPECT_EQ(session().last_reason(), "");
  game_info_mgr::instance().set_is_error(false);
  run(state, ns_scene_login::state_version_get::MAX_TIME - 0.5);
  EXPECT_EQ(session().last_reason(), "");
  run(state, 1.0);
  EXPECT_EQ(session().last_reason(), "offline. version_get");
}

TEST_F(LoginTimeoutTest, AStateWithoutItsOwnerNeitherAsksNorCounts) {
  ns_scene_login::state_ip_get state;
  state.enter(nullptr);
  for (int i = 0; i < 400; ++i) {
    wait(1.0 / 60.0);
    state.execute(nullptr, 0.0f);
  }
  EXPECT_EQ(session().last_reason(), "");
}

}  // namespace
