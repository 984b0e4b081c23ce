// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantoli::tsf::host {

// The framework calls the service makes into the test host: recorded in order,
// failed on request (the fault switch), and optionally re-entered by a test.
class Calls {
  public:
    // Counts only while the service runs: a call the host makes to itself is
    // not a framework call.
    class ServiceScope {
      public:
        explicit ServiceScope(Calls& calls) : calls_(calls) { ++calls_.depth_; }
        ServiceScope(const ServiceScope&) = delete;
        ServiceScope& operator=(const ServiceScope&) = delete;
        ~ServiceScope() { --calls_.depth_; }

      private:
        Calls& calls_;
    };

    // Forgets the log, the fault switch and the pending actions.
    void reset();

    // Records the call; true when the fault switch says it must fail.
    bool fails(std::string_view name);

    // Fails the call with this number (1 for the first call recorded).
    void fail_call_number(int number) { fail_number_ = number; }
    // Fails every call of this name.
    void fail_every(std::string name) { failing_names_.insert(std::move(name)); }
    // Runs `action` the next time `name` is called, before the call proceeds.
    void on_next(std::string name, std::function<void()> action);
    // A snapshot taken when the fault switch fails a call.
    void on_fault(std::function<void()> action) { on_fault_ = std::move(action); }

    const std::vector<std::string>& log() const { return log_; }
    int count(std::string_view name) const;
    int total() const { return static_cast<int>(log_.size()); }
    bool failed_any() const { return failed_any_; }
    void clear_log() { log_.clear(); }

  private:
    int depth_ = 0;
    int fail_number_ = 0;
    bool failed_any_ = false;
    std::set<std::string, std::less<>> failing_names_;
    std::multimap<std::string, std::function<void()>, std::less<>> next_actions_;
    std::function<void()> on_fault_;
    std::vector<std::string> log_;
};

Calls& calls();

}  // namespace vantoli::tsf::host
