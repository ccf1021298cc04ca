/*
 * Stores timed actions in one process-wide state and updates the executing ones each frame. A new
 * action goes into the id map at once but joins the update list at the start of the next Update.
 * Finished or throwing actions are collected during the pass and removed after it.
 */
#include "framework/core/ActionManager.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/core/ActionManagerWrapper.h"

namespace framework::core {
namespace {

// _actionMap serves lookup by id and _updateActions serves updating, so an action replaced in the
// map can still run.
struct ManagerState {
    engine::Ref<ActionManagerWrapper> _wrapper;
    std::vector<std::shared_ptr<IAction>> _pendings;
    std::vector<std::shared_ptr<IAction>> _removing;
    std::vector<std::shared_ptr<IAction>> _updateActions;
    std::unordered_map<std::string, std::shared_ptr<IAction>> _actionMap;
    unsigned long long world = 0;
};

// The lists and the wrapper belong to the running App: a new App starts with none.
ManagerState& State() {
    static ManagerState* state = new ManagerState();
    auto* runtime = engine::Runtime::TryGet();
    if (!runtime) {
        return *state;
    }
    // A changed generation clears everything. The number is stored after the reset, since the
    // reset puts it back to 0 and each call would otherwise clear the lists again.
    if (state->world != runtime->Generation()) {
        *state = ManagerState();
        state->world = runtime->Generation();
    }
    // Creates no object while the application quits; callers then work on the lists without a
    // wrapper.
    if (!state->_wrapper && !engine::Application::IsQuitting()) {
        auto* object = engine::GameObject::Create("[ActionManager]");
        state->_wrapper = object->AddComponent<ActionManagerWrapper>();
    }
    return *state;
}

// Returns false if the call threw, after logging it, so the caller can drop the action.
template <class F> bool Guarded(F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Exception("unknown exception in a timed action");
    }
    return false;
}

} // namespace

void ActionManager::Add(std::shared_ptr<IAction> action) {
    ManagerState& s = State();
    // The id is read here, so it must be set before Add.
    s._actionMap[action->Id()] = action;
    s._pendings.push_back(std::move(action));
}

std::shared_ptr<IAction> ActionManager::GetAction(const std::string& actionId) {
    ManagerState& s = State();
    auto it = s._actionMap.find(actionId);
    return it == s._actionMap.end() ? nullptr : it->second;
}

void ActionManager::Update(float dt) {
    ManagerState& s = State();
    for (auto& pending : s._pendings) {
        s._updateActions.push_back(std::move(pending));
    }
    s._pendings.clear();
    auto live = s._updateActions; // an action may create others while it runs
    for (auto& action : live) {
        // An action not yet executed stays in the list, waiting for its Execute.
        if (!action->IsExecuting()) {
            continue;
        }
        bool ok = Guarded([&] { action->Update(dt); });
        // Tested right after the update because an interval stops executing as it finishes, and
        // the next pass would skip it.
        if (!ok || action->IsFinish()) {
            s._removing.push_back(action);
            if (ok) {
                s._actionMap.erase(action->Id());
            } else if (auto it = s._actionMap.find(action->Id());
                       it != s._actionMap.end() && it->second == action) {
                s._actionMap.erase(it); // a dropped action leaves a newer one under its id alone
            }
        }
    }
    if (!s._removing.empty()) {
        for (auto& removed : s._removing) {
            std::erase(s._updateActions, removed);
        }
        s._removing.clear();
    }
}

} // namespace framework::core
