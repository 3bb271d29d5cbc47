#pragma once
// Tests of the application on a fresh headless backend: a virtual clock at 0 and, for the times
// the program waits for input, a queue of steps the test lines up (each runs once, in order; when
// none is left the fallback the test set runs, and without one the program quits, which unwinds
// with QuitRequested).
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/transcript.h"

namespace platform_test {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    auto backend = std::make_unique<platform::HeadlessBackend>();
    backend_ = backend.get();
    backend_->SetIdleHandler([this] { return NextStep(); });
    platform::App().SetBackend(std::move(backend));
    platform::App().ClearTerminated();
    platform::App().SetScreenCursor(platform::crDefault);
    platform::GetTranscript().Clear();
  }
  ~HeadlessTest() override {
    // A test may have put a backend of its own in place of this one.
    if (platform::CurrentHeadlessBackend() == backend_) backend_->SetIdleHandler({});
    platform::App().ClearTerminated();
  }

  // What the program gets the next time it waits for input.
  void WhenIdle(std::function<void()> step) { steps_.push_back(std::move(step)); }
  std::size_t StepsLeft() const { return steps_.size(); }
  // What the program gets when it waits and no step is left; false from it quits the program.
  void OtherwiseWhenIdle(std::function<bool()> fallback) { fallback_ = std::move(fallback); }

  platform::HeadlessBackend& Backend() { return *backend_; }

 protected:
  // Runs the next step lined up, or else the fallback; false when neither is there.
  bool NextStep() {
    if (steps_.empty()) return fallback_ && fallback_();
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
  }

 private:
  platform::HeadlessBackend* backend_ = nullptr;
  std::deque<std::function<void()>> steps_;
  std::function<bool()> fallback_;
};

}  // namespace platform_test
