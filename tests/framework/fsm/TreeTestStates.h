#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/fsm/AliveTransition.h"
#include "framework/fsm/BaseTransition.h"
#include "framework/fsm/State.h"
#include "platform/core/Exception.h"

// States and transitions that write what happens to them into one journal.
namespace fsmtest {

using Journal = std::vector<std::string>;

class Step : public framework::State<int, int> {
public:
    Step(Journal& journal, std::string name, int result)
        : journal_(journal), name_(std::move(name)), result_(result) {}

    void UpdateState() override { journal_.push_back("update " + name_); }
    void Dispose() override {
        journal_.push_back("dispose " + name_);
        if (throwOnDispose) throw platform::InvalidOperationException("dispose failed");
    }
    int ReturnStateProcessedResult() override {
        journal_.push_back("result " + name_);
        return result_;
    }

    const std::string& Name() const { return name_; }
    framework::IStateMachine* Machine() const { return stateMachine; }
    bool throwOnDispose = false;

private:
    void OnStateActivated() override {
        journal_.push_back(fmt::format("activate {} with {}", name_, inputData));
    }

    Journal& journal_;
    std::string name_;
    int result_;
};

class Idle final : public Step {
public:
    using Step::Step;
};
class Walk final : public Step {
public:
    using Step::Step;
};
class Run final : public Step {
public:
    using Step::Step;
};

// Any transition kind, with its OnTransit hook journaled.
template <typename Kind>
class Hooked : public Kind {
public:
    template <typename... Args>
    Hooked(Journal& journal, std::string name, Args&&... args)
        : Kind(std::forward<Args>(args)...), journal_(journal), name_(std::move(name)) {}

protected:
    void OnTransit() override { journal_.push_back("on transit " + name_); }

    Journal& journal_;
    std::string name_;
};

// A kind whose condition the application decides, opened and closed by the test.
template <typename Kind>
class Gated final : public Hooked<Kind> {
public:
    using Hooked<Kind>::Hooked;

    bool open = true;
    int canDecideCalls = 0;

protected:
    bool CanDecide() override {
        ++canDecideCalls;
        return open;
    }
};

// A transition that only carries a name, for ordering checks.
class Named : public framework::BaseTransition {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    bool Decide() override { return false; }
    void Transit() override {}
    void Dispose() override {
        if (disposed) disposed(name_);
    }
    const std::string& Name() const { return name_; }
    std::function<void(const std::string&)> disposed;

private:
    std::string name_;
};

class Labelled final : public Named {
public:
    using Named::Named;
    std::string ToString() const override { return "labelled " + Name(); }
};

}  // namespace fsmtest
