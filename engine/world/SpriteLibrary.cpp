/*
 * Loads sprites by name from a folder and caches them. Get checks the cache, then the disk, and
 * falls back to a placeholder; whichever results is stored under the name, so later calls return
 * the same object. Put places a sprite in that cache directly, ahead of any file.
 */
#include "engine/world/SpriteLibrary.h"

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::world {
namespace {

struct State {
    std::string folder = std::string(MENAGERIE_SOURCE_DIR) + "/assets/sprites";
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
};
State& S() {
    static State state;
    return state;
}

// Names come from data; a name must stay inside the sprite folder.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    // Subfolders are allowed: "ui/button" passes, while "ui/../button" is refused for its ".."
    // part.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

std::string PathOf(const std::string& name) {
    return S().folder + "/" + name + ".png";
}

} // namespace

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
    State& s = S();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) {
        return it->second;
    }
    std::shared_ptr<Sprite> sprite;
    if (SafeName(name) && std::filesystem::exists(PathOf(name))) {
        std::string error;
        auto texture = Texture::LoadFile(PathOf(name), &error);
        if (texture) {
            sprite = Sprite::FromTexture(texture);
        } else {
            Log::Warning("Sprite '" + name + "' could not be loaded: " + error);
        }
    }
    if (!sprite) {
        sprite = Sprite::Placeholder(name);
    }
    // FromTexture uses the texture's name, so the lookup name is set here; Sprite::Reflect stores
    // and finds sprites by it.
    sprite->SetName(name);
    // Placeholders are cached too, so a file added later is not noticed until the cache is
    // cleared.
    s.sprites[name] = sprite;
    return sprite;
}

bool SpriteLibrary::Exists(const std::string& name) {
    return SafeName(name) && std::filesystem::exists(PathOf(name));
}

void SpriteLibrary::SetFolder(const std::string& folder) {
    S().folder = folder;
    // Cached sprites belong to the old folder. Those already handed out live on through their
    // shared pointers.
    S().sprites.clear();
}

const std::string& SpriteLibrary::Folder() {
    return S().folder;
}

void SpriteLibrary::Put(const std::string& name, std::shared_ptr<Sprite> sprite) {
    if (sprite) {
        sprite->SetName(name);
    }
    S().sprites[name] = std::move(sprite);
}

void SpriteLibrary::Clear() {
    S().sprites.clear();
}

} // namespace engine::world
