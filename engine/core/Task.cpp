#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace detail {

void TaskPromiseBase::RegisterOwned(TaskPromiseBase* promise) {
    if (Runtime* rt = Runtime::TryGet()) {
        rt->AddOwnedTask(promise);
        promise->registeredIn = rt->Generation();
    }
}

TaskPromiseBase::~TaskPromiseBase() {
    if (registeredIn != 0) {
        if (Runtime* rt = Runtime::TryGet(); rt && rt->Generation() == registeredIn) {
            rt->RemoveOwnedTask(this);
        }
    }
    if (error && !errorObserved) {
        // Nobody awaited this task's failure: report it rather than lose it.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in a task");
        }
    }
}

void TaskPromiseBase::Release() {
    if (--refs == 0) {
        Handle().destroy();
    }
}

void TaskPromiseBase::Cancel() {
    if (done) {
        return;
    }
    done = true;
    cancelled = true;
    std::coroutine_handle<> next = std::exchange(continuation, {});
    TaskPromiseBase* nextPromise = std::exchange(continuationPromise, nullptr);
    if (nextPromise && nextPromise->IsCancelled()) {
        nextPromise->Cancel();
    } else if (next) {
        PostResume(next, nextPromise); // its await throws TaskCancelled; the awaiter's Task keeps this frame
    }
    Release(); // the body will not run again
}

std::coroutine_handle<> TaskPromiseBase::OnFinal() noexcept {
    done = true;
    std::coroutine_handle<> next = continuation;
    TaskPromiseBase* nextPromise = continuationPromise;
    if (next && nextPromise && nextPromise->IsCancelled()) {
        nextPromise->Cancel();
        next = {};
    }
    // While a continuation exists its Task object holds a reference, so this never frees the frame
    // that the continuation is about to read.
    Release();
    return next ? next : std::noop_coroutine();
}

void ResumeTask(std::coroutine_handle<> handle, TaskPromiseBase* promise) {
    if (promise) {
        if (promise->done) {
            return;
        }
        if (promise->IsCancelled()) {
            promise->Cancel();
            return;
        }
    }
    handle.resume();
}

void PostResume(std::coroutine_handle<> h, TaskPromiseBase* p) {
    // When the app ends first, this post was the task's only way on: it ends as cancelled, which frees its
    // frame and what the frame holds (a task awaiting it is told in turn).
    MainThread::Post([h, p] { ResumeTask(h, p); },
                     [p] {
                         if (p) {
                             p->Cancel();
                         }
                     });
}

} // namespace detail

void NextTick::Schedule(std::coroutine_handle<> h, detail::TaskPromiseBase* p) { detail::PostResume(h, p); }

void Delay::Schedule(double seconds, std::coroutine_handle<> h, detail::TaskPromiseBase* p) {
    Runtime& rt = Runtime::Get();
    rt.AddTaskTimer(rt.unscaledTime + seconds, h, p);
}

} // namespace engine
