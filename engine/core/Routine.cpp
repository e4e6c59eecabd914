/*
 * Runs timed coroutines step by step: Begin takes a routine to its first wait, Suspend stamps each
 * wait in the promise, and Step resumes the routine once IsOver agrees. Nested routines form a
 * chain through the child handle, which Step follows down to the innermost one. Begin has to come
 * first, since it supplies the clock that waits are measured by.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

namespace detail {

// Within this tolerance a timed wait counts as over: summing float frame times never quite
// reaches a round number of seconds.
constexpr double kTimeTolerance = 1e-6;

bool RoutineWait::IsOver(const Time& time) const {
    // A wait recorded in frame 10 can end in frame 11 at the earliest, even if it asks for zero
    // seconds.
    if (time.frameCount <= frame) return false;
    switch (kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return time.time + kTimeTolerance >= deadline;
        case WaitKind::RealSeconds: return time.unscaledTime + kTimeTolerance >= deadline;
        case WaitKind::Until: return predicate();
        case WaitKind::While: return !predicate();
    }
    return true;
}

void RoutinePromise::Suspend(RoutineWait next) {
    wait = std::move(next);
    if (time == nullptr) return;
    wait.frame = time->frameCount;
    // The deadline arrives as a length and becomes a point in time: 2 seconds asked for at time 5
    // gives 7.
    if (wait.kind == WaitKind::ScaledSeconds) wait.deadline += time->time;
    if (wait.kind == WaitKind::RealSeconds) wait.deadline += time->unscaledTime;
}

namespace {
void ResumeAndRethrow(RoutineHandle handle) {
    handle.resume();
    if (auto error = std::exchange(handle.promise().error, nullptr)) std::rethrow_exception(error);
}
}  // namespace

void RoutinePromise::Begin(RoutineHandle handle, const Time* time) {
    handle.promise().time = time;
    ResumeAndRethrow(handle);
}

bool RoutinePromise::Step(RoutineHandle handle) {
    RoutinePromise& promise = handle.promise();
    if (handle.done()) return true;
    if (promise.child) {
        if (!Step(promise.child)) return false;
        // Forgotten before the parent resumes, because its body may destroy that child and await
        // another, which sets this handle anew.
        promise.child = {};
        ResumeAndRethrow(handle);
        return handle.done();
    }
    if (promise.time == nullptr || !promise.wait.IsOver(*promise.time)) return false;
    // Reset before resuming: the body records its next wait during the resume, and a later reset
    // would wipe it.
    promise.wait = {};
    ResumeAndRethrow(handle);
    return handle.done();
}

}  // namespace detail

bool Routine::NestedAwaiter::await_suspend(detail::RoutineHandle parent) {
    detail::RoutinePromise::Begin(child, parent.promise().time);
    if (child.done()) return false;  // finished without waiting: the parent goes straight on
    parent.promise().child = child;
    return true;
}

void Routine::NestedAwaiter::await_resume() {}

detail::WaitAwaiter WaitSeconds(double seconds) {
    return {{detail::WaitKind::ScaledSeconds, 0, seconds, {}}};
}
detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {{detail::WaitKind::RealSeconds, 0, seconds, {}}};
}
detail::WaitAwaiter NextFrame() { return {{detail::WaitKind::NextFrame, 0, 0.0, {}}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{detail::WaitKind::Until, 0, 0.0, std::move(predicate)}};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {{detail::WaitKind::While, 0, 0.0, std::move(predicate)}};
}

}  // namespace engine
