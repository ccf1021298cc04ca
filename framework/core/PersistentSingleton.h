#pragma once

#include "framework/core/SingletonComponent.h"

namespace framework::core {

// Base of component singletons created on first access that survive scene loads.
template <class T> class PersistentSingleton : public SingletonComponent<T, true> {};

} // namespace framework::core
