#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/ApplicationStartLoader.h"

namespace framework_tests {

// A start-up step whose body records its start and end and takes `frames` frames (0: it ends
// without waiting; -1: it never ends).
class TestStep : public framework::core::ApplicationStartLoader {
public:
    std::vector<std::string>* log = nullptr;
    int frames = 0;
    float reportProgress = -1; // set as the step's progress when its body starts, when not negative
    std::vector<engine::Type> declared;

    void Configure(std::string name, std::vector<std::string>* record, int bodyFrames = 0) {
        SetName(std::move(name));
        log = record;
        frames = bodyFrames;
    }
    void SetWeight(float weight) { _progressWeight = weight; }
    void OnLoaded() override { Record("loaded"); }
    std::vector<engine::Type> DependenciesType() const override { return declared; }
    engine::Routine InitializeBody() override {
        Record("start");
        if (reportProgress >= 0) {
            SetProgress(reportProgress);
        }
        for (int i = 0; frames < 0 || i < frames; ++i) {
            co_await engine::NextFrame();
        }
        Record("end");
    }

private:
    void Record(const char* what) {
        if (log) {
            log->push_back(Name() + "." + what);
        }
    }
};
MENAGERIE_TYPE(TestStep, "framework_tests::TestStep", framework::core::ApplicationStartLoader)

// Step types that others name as their dependencies.
class StorageStep : public TestStep {};
MENAGERIE_TYPE(StorageStep, "framework_tests::StorageStep", TestStep)
class ManifestStep : public TestStep {};
MENAGERIE_TYPE(ManifestStep, "framework_tests::ManifestStep", TestStep)
class GameStep : public TestStep {};
MENAGERIE_TYPE(GameStep, "framework_tests::GameStep", TestStep)
class CloudStorageStep : public StorageStep {};
MENAGERIE_TYPE(CloudStorageStep, "framework_tests::CloudStorageStep", StorageStep)

class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    virtual void Fetch() = 0;
};
MENAGERIE_TYPE(IRemoteService, "framework_tests::IRemoteService")
class RemoteStep : public TestStep, public IRemoteService {
public:
    void Fetch() override {}
};
MENAGERIE_TYPE(RemoteStep, "framework_tests::RemoteStep", TestStep, IRemoteService)

} // namespace framework_tests
