#pragma once

#include <memory>

namespace framework::core {

// Base of plain-object singletons: T derives from DefaultInstance<T> and has a parameterless
// constructor. No lock: main thread only.
template <class T> class DefaultInstance {
public:
    virtual ~DefaultInstance() = default;

    // Made on first access rather than at static initialisation, so T may rely on other statics.
    // Shared, so an instance dropped by DestroyInstance stays valid for whoever still holds it.
    static std::shared_ptr<T> Default() {
        if (!_instance) {
            _instance = std::make_shared<T>();
        }
        if (!_instance->HasInit()) {
            _instance->Init();
            _instance->SetHasInit(true);
        }
        return _instance;
    }

    bool HasInit() const { return _hasInit; }
    void SetHasInit(bool hasInit) { _hasInit = hasInit; }

    // Drops the instance; the next Default makes a new one.
    virtual void DestroyInstance() { _instance.reset(); }
    virtual void Init() {}

private:
    inline static std::shared_ptr<T> _instance;
    bool _hasInit = false;
};

} // namespace framework::core
