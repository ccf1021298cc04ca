#pragma once

#include "framework/core/SingletonComponent.h"

namespace framework::core {

// Base of component singletons that exist once per scene. The instance stays bound to its scene;
// after a scene change the accessor gives none until the next scene's object has woken.
template <class T> class SceneInstance : public SingletonComponent<T, false> {};

} // namespace framework::core
