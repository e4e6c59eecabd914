// A behaviour that writes every hook it receives into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace testsupport {

using Journal = std::vector<std::string>;

// Each overridden hook hands its name to Note, which appends the recorder's name, a dot and the
// hook to a journal owned by the test. Recorders sharing one journal leave their entries in the
// order the engine called them, so a test can compare the whole sequence at once.
class HookRecorder : public engine::Behaviour {
public:
    HookRecorder(Journal& journal, std::string name, int order = 0)
        : journal_(&journal), name_(std::move(name)), order_(order) {}

    int ExecutionOrder() const override { return order_; }
    const std::string& label() const { return name_; }

protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void LateStart() override { Note("LateStart"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const std::string& hook) { journal_->push_back(name_ + "." + hook); }
    Journal& journal() { return *journal_; }

private:
    // Points at the caller's vector, which must outlive the recorder because any later hook still
    // pushes to it.
    Journal* journal_;
    std::string name_;
    int order_;
};

}  // namespace testsupport
