#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Thrown at the await of a task that was cancelled because the component owning it was destroyed.
// The awaiter, when it lives on, can catch it and run its clean-up; an awaiter owned by the same
// destroyed component is cancelled with it and never sees it.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled: its owner was destroyed") {}
};

namespace detail {

// State shared by every task coroutine. A task frame lives while its Task object or its own
// running body holds it; a task started by a component member is owned by that component and
// never resumes once the component is destroyed.
class TaskPromiseBase {
public:
    std::coroutine_handle<> continuation;
    TaskPromiseBase* continuationPromise = nullptr;
    RefBase owner;
    bool hasOwner = false;
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;
    bool errorObserved = false;
    int refs = 2;                        // the Task object and the running body
    unsigned long long registeredIn = 0; // the world whose owned-task list holds it

    virtual ~TaskPromiseBase();
    // A task that finished normally stays finished when its owner goes later.
    bool IsCancelled() const { return cancelled || (!done && hasOwner && !owner); }
    // Ends a task that can no longer resume. A task waiting for it is cancelled too when its own owner
    // is gone; otherwise it resumes (in a later tick) and its await throws TaskCancelled.
    void Cancel();
    void Release();
    virtual std::coroutine_handle<> Handle() = 0;

    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_never initial_suspend() noexcept { return {}; } // eager
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            return h.promise().OnFinal();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    std::coroutine_handle<> OnFinal() noexcept;

protected:
    TaskPromiseBase() = default;
    template <class First> void CaptureOwner(First& first) {
        if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) {
            owner.Reset(&first);
            hasOwner = true;
            RegisterOwned(this);
        }
    }

private:
    // Owned tasks are listed in the world, so an awaiter learns at once when their owner goes.
    static void RegisterOwned(TaskPromiseBase* promise);
};

// Routines wait for tasks through the routine scheduler, which polls these.
void RoutineWaitForTask(std::coroutine_handle<> h, TaskPromiseBase* task);
void RoutineWaitForFlag(std::coroutine_handle<> h, std::shared_ptr<const bool> flag);

// Resumes a suspended task from the scheduler, unless it was cancelled meanwhile.
void ResumeTask(std::coroutine_handle<> handle, TaskPromiseBase* promise);
// Resumes it in the next tick's transfer phase (or cancels it if the app ends first).
void PostResume(std::coroutine_handle<> h, TaskPromiseBase* p);

template <class P> TaskPromiseBase* PromiseOf(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<TaskPromiseBase, P>) {
        return &h.promise();
    } else {
        return nullptr;
    }
}

template <class T> struct TaskResult {
    std::optional<T> value;
    template <class U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};
template <> struct TaskResult<void> {
    void return_void() {}
};

} // namespace detail

// An awaitable asynchronous operation (server requests, downloads). Eager: it runs at once up to
// its first pending await. Awaiting a finished task goes on inline.
//
// Awaiting a task from a task resumes the awaiter when it ends (in the same pass). Awaiting one from a
// Routine is a routine wait like the others: the routine scheduler resumes it (in the routine phase of
// the tick that finished the task), and it stops with its routine's owner.
//
// Cancellation: destroying the component that owns a task cancels it (it never resumes into the
// destroyed object). Its awaiter, when that is a task whose own owner is gone too, is cancelled with it
// silently; any other awaiter (a task of a live component, an unowned task, a routine) resumes in a
// later tick and its await throws TaskCancelled, so its clean-up runs. Result() of a cancelled task
// throws TaskCancelled as well.
template <class T = void> class Task {
public:
    struct promise_type : detail::TaskPromiseBase, detail::TaskResult<T> {
        promise_type() = default;
        template <class First, class... Rest> promise_type(First& first, Rest&...) { CaptureOwner(first); }
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::coroutine_handle<> Handle() override {
            return std::coroutine_handle<promise_type>::from_promise(*this);
        }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(HandleType h) : _handle(h) {}
    Task(Task&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.promise().done; }
    bool IsCancelled() const { return _handle && _handle.promise().IsCancelled(); }
    bool IsFaulted() const { return IsDone() && _handle.promise().error != nullptr; }
    // The result of a finished task (rethrows its failure; TaskCancelled when it was cancelled;
    // std::logic_error for an empty task).
    decltype(auto) Result() const { return ResultOf(_handle); }

    // An await holds the task it waits for, so it reads that task's outcome whatever becomes of the variable
    // meanwhile (a member replaced by a newer request, say). Awaiting an empty task (default-constructed or
    // moved from) fails: the await throws std::logic_error.
    class Awaiter {
    public:
        explicit Awaiter(HandleType h) : _handle(h) {
            if (_handle) {
                ++_handle.promise().refs;
            }
        }
        Awaiter(Awaiter&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
        Awaiter& operator=(Awaiter&&) = delete;
        ~Awaiter() {
            if (HandleType h = std::exchange(_handle, {})) {
                h.promise().Release();
            }
        }

        bool await_ready() const noexcept { return !_handle || _handle.promise().done; }
        template <class P> void await_suspend(std::coroutine_handle<P> awaiting) {
            auto& p = _handle.promise();
            if constexpr (std::is_same_v<P, Routine::promise_type>) {
                detail::RoutineWaitForTask(awaiting, &p);
            } else {
                p.continuation = awaiting;
                p.continuationPromise = detail::PromiseOf(awaiting);
            }
        }
        decltype(auto) await_resume() const {
            if constexpr (std::is_void_v<T>) {
                ResultOf(_handle);
            } else {
                return T(ResultOf(_handle));
            }
        }

    private:
        HandleType _handle;
    };
    Awaiter operator co_await() const noexcept { return Awaiter(_handle); }

private:
    static decltype(auto) ResultOf(HandleType handle) {
        if (!handle) {
            throw std::logic_error("An empty task was awaited or asked for its result: it was never started "
                                   "or was moved away");
        }
        auto& p = handle.promise();
        if (p.IsCancelled()) {
            throw TaskCancelled();
        }
        if (!p.done) {
            throw std::logic_error("The result of a task that has not finished was asked for");
        }
        if (p.error) {
            p.errorObserved = true;
            std::rethrow_exception(p.error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *p.value;
        }
    }
    void Reset() {
        if (_handle) {
            _handle.promise().Release();
            _handle = {};
        }
    }
    HandleType _handle;
};

// Awaitables for task bodies; both resume in the transfer phase of a later tick.
struct NextTick {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        static_assert(!std::is_same_v<P, Routine::promise_type>, "A routine waits with NextFrame");
        Schedule(h, detail::PromiseOf(h));
    }
    void await_resume() const noexcept {}
    static void Schedule(std::coroutine_handle<> h, detail::TaskPromiseBase* p);
};
// Waits for unscaled seconds.
struct Delay {
    double seconds;
    explicit Delay(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        static_assert(!std::is_same_v<P, Routine::promise_type>,
                      "A routine waits with WaitForSecondsRealtime");
        Schedule(seconds, h, detail::PromiseOf(h));
    }
    void await_resume() const noexcept {}
    static void Schedule(double seconds, std::coroutine_handle<> h, detail::TaskPromiseBase* p);
};

// A task completed from outside (callbacks, dialogs). Waiters resume in a later tick's transfer phase.
template <class T = void> class TaskSource {
    struct State {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        bool set = false;
        int sources = 1; // the TaskSource objects sharing it; awaiters hold it too
        std::vector<std::pair<std::coroutine_handle<>, detail::TaskPromiseBase*>> waiters;
    };

public:
    TaskSource() : _state(std::make_shared<State>()) {}
    TaskSource(const TaskSource& o) : _state(o._state) { ++_state->sources; }
    TaskSource& operator=(const TaskSource& o) {
        if (_state != o._state) {
            Leave();
            _state = o._state;
            ++_state->sources;
        }
        return *this;
    }
    ~TaskSource() { Leave(); }
    bool IsSet() const { return _state->set; }

    template <class U = T> void SetResult(U&& value) requires(!std::is_void_v<T>) {
        if (_state->set) {
            return;
        }
        _state->value.emplace(std::forward<U>(value));
        Complete();
    }
    void SetResult() requires(std::is_void_v<T>) {
        if (_state->set) {
            return;
        }
        Complete();
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->set; }
        template <class P> void await_suspend(std::coroutine_handle<P> h) {
            if constexpr (std::is_same_v<P, Routine::promise_type>) {
                detail::RoutineWaitForFlag(h, std::shared_ptr<const bool>(state, &state->set));
            } else {
                state->waiters.emplace_back(h, detail::PromiseOf(h));
            }
        }
        auto await_resume() const {
            if constexpr (!std::is_void_v<T>) {
                return *state->value;
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }
    Task<T> GetTask() const { return Wait(_state); }

private:
    static Task<T> Wait(std::shared_ptr<State> state) {
        // A named awaiter: g++ 12 destroys a temporary awaited in place twice, freeing the state early.
        Awaiter awaiter{state};
        if constexpr (std::is_void_v<T>) {
            co_await awaiter;
        } else {
            co_return co_await awaiter;
        }
    }
    void Complete();
    // The last source gone unset: nothing can complete it any more. A waiting task whose owner is gone will
    // never resume, so it is cancelled, which frees its frame (a live waiter waits on, as for any source
    // never set).
    void Leave() {
        if (--_state->sources > 0 || _state->set) {
            return;
        }
        auto waiters = std::move(_state->waiters);
        _state->waiters.clear();
        for (auto& [h, p] : waiters) {
            if (p && p->IsCancelled()) {
                detail::PostResume(h, p);
            } else {
                _state->waiters.emplace_back(h, p);
            }
        }
    }
    std::shared_ptr<State> _state;
};

template <class T> void TaskSource<T>::Complete() {
    _state->set = true;
    auto waiters = std::move(_state->waiters);
    for (auto& [h, p] : waiters) {
        detail::PostResume(h, p);
    }
}

} // namespace engine
