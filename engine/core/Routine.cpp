/*
 * Implements the suspending side of routines. Each wait records in the current RoutineState which
 * coroutine suspended and what it waits for. A nested routine starts at once and, when done,
 * passes control straight back to its caller; an exception instead stops the whole routine. Waits,
 * nesting and error handling all find their state through CurrentRoutine, so it must be set while
 * a routine's code runs.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace engine {

namespace detail {
// One pointer for the whole process, not one per thread, so routines must run on a single thread.
// The returned reference also lets callers set it.
RoutineState*& CurrentRoutine() {
    static RoutineState* current = nullptr;
    return current;
}
} // namespace detail

namespace {
// Fills in what all waits share and returns the state so the caller can add its due time or
// condition. On null the callers record nothing, and the coroutine stays suspended.
RoutineState* WaitingRoutine(std::coroutine_handle<> h, WaitKind kind) {
    RoutineState* state = detail::CurrentRoutine();
    if (!state) {
        Log::Error("A routine wait was used outside a started routine");
        return nullptr;
    }
    Runtime& rt = Runtime::Get();
    // Inside nested routines h is the innermost coroutine, the one that has to be resumed.
    state->leaf = h;
    state->wait = kind;
    state->frame = rt.frameCount;
    return state;
}
} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to sort the active exception by type for the log.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in a routine");
    }
    // A failing step ends the whole routine, callers included.
    error = std::current_exception();
    if (RoutineState* state = detail::CurrentRoutine()) {
        state->stopped = true;
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    p.done = true;
    // After an error the caller is not resumed, so it cannot run on past a failed nested routine;
    // control returns to whoever resumed this one.
    if (p.continuation && !p.error) {
        return p.continuation; // the waiting routine goes on in the same pass
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
    // Must be set before the nested routine starts: it may finish without waiting, and
    // FinalAwaiter then reads continuation.
    _handle.promise().continuation = caller;
    if (RoutineState* state = detail::CurrentRoutine()) {
        state->leaf = _handle;
        state->wait = WaitKind::Nested;
    }
    return _handle; // starts the nested routine at once
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    // An expired state counts as not running.
    return state && !state->stopped && !state->finished;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const { WaitingRoutine(h, WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    if (RoutineState* s = WaitingRoutine(h, WaitKind::Seconds)) {
        // An absolute time: at time 12, a wait of 0.5 is due at 12.5.
        s->due = Runtime::Get().time + seconds;
    }
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    if (RoutineState* s = WaitingRoutine(h, WaitKind::SecondsRealtime)) {
        s->due = Runtime::Get().unscaledTime + seconds;
    }
}

void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    // Here due holds a serial number, not a time: if waitSerial was 7, it becomes 8 and due is
    // 8.0.
    if (RoutineState* s = WaitingRoutine(h, WaitKind::EndOfFrame)) {
        // Resumes at the next end-of-frame pass that starts after this wait was issued.
        s->due = static_cast<double>(++Runtime::Get().waitSerial);
    }
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    if (RoutineState* s = WaitingRoutine(h, WaitKind::Condition)) {
        s->condition = condition;
        // The condition result that ends the wait; WaitWhile uses the same wait kind with false.
        s->conditionValue = true;
    }
}

void WaitWhile::await_suspend(std::coroutine_handle<> h) const {
    if (RoutineState* s = WaitingRoutine(h, WaitKind::Condition)) {
        s->condition = condition;
        s->conditionValue = false;
    }
}

namespace detail {

void RoutineWaitForTask(std::coroutine_handle<> h, TaskPromiseBase* task) {
    if (RoutineState* s = WaitingRoutine(h, WaitKind::Task)) {
        // The wait holds a reference, so the task stays readable until the scheduler has seen it end.
        ++task->refs;
        // The deleter gives back the reference taken above instead of deleting the task. Copies of
        // the condition share this pointer, so Release runs once, when the last copy goes.
        std::shared_ptr<TaskPromiseBase> held(task, [](TaskPromiseBase* p) { p->Release(); });
        s->condition = [held] { return held->done || held->IsCancelled(); };
        s->conditionValue = true;
    }
}

void RoutineWaitForFlag(std::coroutine_handle<> h, std::shared_ptr<const bool> flag) {
    if (RoutineState* s = WaitingRoutine(h, WaitKind::Task)) {
        // The captured pointer keeps the flag alive for as long as the condition exists; flag must
        // not be null.
        s->condition = [flag] { return *flag; };
        s->conditionValue = true;
    }
}

} // namespace detail

} // namespace engine
