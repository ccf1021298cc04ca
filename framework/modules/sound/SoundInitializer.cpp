/*
 * Replaces any sound manager left in the engine with one new manager and registers it as the sound
 * service. The new manager gets its pool, table and saved settings before it is registered, so
 * users of the service meet one that is set up. A missing table or storage does not stop the step.
 */
#include "framework/modules/sound/SoundInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/sound/SoundManagerExtensions.h"
#include "framework/modules/sound/SoundPool.h"

namespace framework::modules::sound {

// InitializeBody looks both services up directly, so they must be there before it runs.
std::vector<engine::Type> SoundInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Routine SoundInitializer::InitializeBody() {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    std::shared_ptr<ISoundDatabase> database = manifest ? manifest->GetTable<ISoundDatabase>() : nullptr;
    if (!database) {
        engine::Log::Warning(
            "[Sound] The manifest holds no sound table: sound ids will find nothing to play");
    }

    for (SoundManager* old : engine::FindObjectsOfType<SoundManager>(true)) {
        // Its registration would otherwise keep the unique slot and read as none once it is gone.
        if (core::ServiceLocator::Get<ISoundManager>("default") == static_cast<ISoundManager*>(old)) {
            // The cast yields the interface pointer, the same form in which the manager is
            // registered below.
            core::ServiceLocator::Remove<ISoundManager>(static_cast<ISoundManager*>(old), "default");
        }
        engine::Destroy(old->GetGameObject());
    }
    engine::GameObject* object = engine::GameObject::Create("[SoundManager]");
    auto* manager = object->AddComponent<SoundManager>();
    // Pool and table are set before Initialize() runs; the table may be null, as warned above.
    manager->SetSoundPool(std::make_shared<SoundPool>());
    manager->SetSoundDatabase(database);
    manager->Initialize();
    // The saved settings go on top of the state Initialize() left. Without storage the manager
    // keeps that state.
    if (storage) {
        SoundManagerExtensions::Load(*manager, *storage);
    }
    // Without this a scene change would destroy the object while its manager is still registered.
    engine::GameObject::DontDestroyOnLoad(object);

    core::ServiceLocator::Add<ISoundManager>(static_cast<ISoundManager*>(manager), true, "default");
    engine::Log::Info("[Startup] The sound step completed");
    // Nothing here waits; co_return is what makes the function a coroutine.
    co_return;
}

} // namespace framework::modules::sound
