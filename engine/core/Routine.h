// Timed sequences as C++20 coroutines. A behaviour starts them, owns them and resumes them once a
// frame, after every Update() hook, when what they wait for has come.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Time;

namespace detail {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, While };

// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int frame = 0;          // frame in which the routine suspended
    double deadline = 0.0;  // scaled or real time at which a timed wait is over
    std::function<bool()> predicate;

    bool IsOver(const Time& time) const;
};

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

}  // namespace detail

// The coroutine type of every timed sequence. Owns its coroutine frame until a behaviour takes it
// with StartRoutine, or until another routine awaits it as a nested step.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    explicit Routine(detail::RoutineHandle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    detail::RoutineHandle Release() { return std::exchange(handle_, {}); }

    // `co_await Child();` runs Child to its first wait at once and resumes the awaiting routine in
    // the frame Child finishes.
    struct NestedAwaiter {
        detail::RoutineHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(detail::RoutineHandle parent);
        void await_resume();
    };
    NestedAwaiter operator co_await() const& noexcept { return {handle_}; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    detail::RoutineHandle handle_;
};

namespace detail {

struct RoutinePromise {
    RoutineWait wait;
    RoutineHandle child;          // a nested routine this one waits on
    const Time* time = nullptr;   // the owning world's time, set when the routine is started
    std::exception_ptr error;

    Routine get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Resumes this routine (or its innermost nested one) if its wait is over. Returns true when the
    // routine has finished. Rethrows an exception that escaped the routine's body.
    static bool Step(RoutineHandle handle);
    // Runs a routine that has just been started up to its first wait.
    static void Begin(RoutineHandle handle, const Time* time);
    // Records the wait of the routine that is suspending now.
    void Suspend(RoutineWait next);
};

// The awaitables' shared work: record the wait in the suspending routine's promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle handle) { handle.promise().Suspend(std::move(wait)); }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Scaled game time: stands still while the time scale is 0.
detail::WaitAwaiter WaitSeconds(double seconds);
// Real time: runs on while the time scale is 0.
detail::WaitAwaiter WaitRealSeconds(double seconds);
detail::WaitAwaiter NextFrame();
// Checked once a frame from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

// Names a routine started on a behaviour; empty when nothing was started. Stopping a finished or
// unknown routine is harmless.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
