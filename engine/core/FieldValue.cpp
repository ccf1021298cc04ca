/*
 * Reads one top-level field of an object as JSON by running the ordinary visit with a writer that
 * turns the other top-level names away. The result is empty when the name never comes up.
 */
#include "engine/core/FieldValue.h"

namespace engine {
namespace {

// Writes only the named top-level field: the others are skipped, so their values are never built.
class OneFieldWriter : public JsonWriter {
public:
    explicit OneFieldWriter(std::string_view name) : _name(name) {}
    bool BeginField(std::string_view name) override {
        // Only depth 0 is filtered; fields nested inside the wanted one are written in full. A
        // refused field leaves _depth unchanged, so EndField must follow accepted fields only.
        if (_depth == 0 && name != _name) {
            return false;
        }
        if (_depth == 0) {
            _found = true;
        }
        ++_depth;
        return JsonWriter::BeginField(name);
    }
    void EndField() override {
        --_depth;
        JsonWriter::EndField();
    }
    bool Found() const { return _found; }

private:
    // Not owned: the caller's name has to outlive the writer.
    std::string_view _name;
    int _depth = 0;
    bool _found = false;
};

} // namespace

std::optional<nlohmann::json> FieldValue(Reflectable& object, std::string_view fieldName) {
    OneFieldWriter writer(fieldName);
    Visit(writer, object);
    if (!writer.Found()) {
        return std::nullopt;
    }
    nlohmann::json result = writer.Take();
    auto it = result.find(std::string(fieldName));
    if (it == result.end()) {
        return std::nullopt;
    }
    return std::move(*it);
}

} // namespace engine
