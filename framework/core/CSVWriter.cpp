/*
 * Builds the whole table as text in memory, then writes it in one call, creating the parent folder
 * first when needed.
 */
#include "framework/core/CSVWriter.h"

#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "framework/core/CSVData.h"

namespace framework::core {

bool CSVWriter::WriteObject(const WriteRequest& request, const std::string& path) {
    using engine::os::File;
    auto* data = dynamic_cast<CSVData*>(request.object);
    if (!data) {
        return false;
    }
    if (!File::Exists(path)) {
        std::string folder = engine::os::Paths::ParentDir(path);
        // An empty parent means the path names no folder, so there is nothing to create.
        if (!folder.empty() && !File::IsDirectory(folder) && !File::CreateDirectories(folder)) {
            return false;
        }
    }
    std::string text;
    for (const auto& [key, cells] : data->datas) {
        text += key;
        // Key "a" with cells "1" and "2" becomes "a,1,2,".
        text += ',';
        for (const std::string& cell : cells) {
            text += cell;
            text += ',';
        }
        text += '\n';
    }
    return File::WriteAtomic(path, std::string_view(text));
}

} // namespace framework::core
