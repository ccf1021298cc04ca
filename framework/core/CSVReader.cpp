/*
 * Turns a CSV file into keyed rows by splitting the text into lines and each line into cells.
 * Quotes have no special meaning, so a comma inside them still separates cells.
 */
#include "framework/core/CSVReader.h"

#include <stdexcept>
#include <string_view>

#include "engine/os/File.h"
#include "framework/core/CSVData.h"

namespace framework::core {
namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final newline adds no line, but an empty line between others is kept: "a\n\nb\n" gives
    // "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of Windows line ends, which would otherwise stick to the last
        // cell.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            // The rest of the line is the last cell, even when empty: "k,1," gives "k", "1" and
            // "". So there is always at least one cell.
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

std::shared_ptr<engine::Reflectable> CSVReader::Read(const std::string& path) {
    if (!engine::os::File::IsFile(path)) {
        return nullptr;
    }
    auto text = engine::os::File::ReadText(path);
    if (!text) {
        return nullptr;
    }
    auto data = std::make_shared<CSVData>();
    for (const std::string& line : SplitLines(text.value)) {
        std::vector<std::string> cells = SplitCells(line);
        std::string key = std::move(cells.front());
        cells.erase(cells.begin());
        // One repeated key discards the whole table, so two empty lines are enough to fail the
        // read.
        if (!data->datas.TryAdd(key, std::move(cells))) {
            return nullptr;
        }
    }
    return data;
}

ReadStatus CSVReader::ReadObject(const ReadRequest& request, const std::string& path) {
    throw std::logic_error("not implemented");
}

} // namespace framework::core
