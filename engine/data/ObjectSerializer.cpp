/*
 * Encodes a JSON tree as bytes and decodes it again, and adds or checks the envelope around it.
 * Decoding goes over the bytes twice: a SAX pass that builds nothing and limits the nesting, then
 * the parse that builds the tree. Decode only establishes that the bytes form a tree in the given
 * format; OpenEnvelope then decides whether its version and root type are the wanted ones.
 */
#include "engine/data/ObjectSerializer.h"

namespace engine::data {
using nlohmann::json;

namespace {

// Accepts everything but nesting deeper than the limit, and stops at the first error.
class DepthCheck : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // Returning false makes sax_parse stop and fail. Objects and arrays share one count, so an
    // array holding an object is two levels; level 256 passes and level 257 is refused.
    bool start_object(std::size_t) override { return ++_depth <= ObjectSerializer::MaxDepth; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --_depth >= 0; }
    bool start_array(std::size_t) override { return ++_depth <= ObjectSerializer::MaxDepth; }
    bool end_array() override { return --_depth >= 0; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    int _depth = 0;
};

nlohmann::detail::input_format_t InputFormat(ObjectFormat format) {
    switch (format) {
    case ObjectFormat::Binary:
        return nlohmann::detail::input_format_t::cbor;
    case ObjectFormat::Nodes:
        return nlohmann::detail::input_format_t::msgpack;
    case ObjectFormat::Json:
        break;
    }
    return nlohmann::detail::input_format_t::json;
}

} // namespace

std::optional<std::vector<uint8_t>> ObjectSerializer::Encode(const json& tree, ObjectFormat format) {
    switch (format) {
    case ObjectFormat::Binary:
        return json::to_cbor(tree);
    case ObjectFormat::Nodes:
        return json::to_msgpack(tree);
    case ObjectFormat::Json: {
        // Invalid UTF-8 in a text is replaced rather than failing the whole write.
        std::string text = tree.dump(2, ' ', false, json::error_handler_t::replace);
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    }
    // Reached only when format holds a number that is none of the enumerators.
    return std::nullopt;
}

std::optional<json> ObjectSerializer::Decode(std::span<const uint8_t> bytes, ObjectFormat format) {
    if (format != ObjectFormat::Binary && format != ObjectFormat::Json && format != ObjectFormat::Nodes) {
        return std::nullopt;
    }
    try {
        DepthCheck check;
        // The final true is strict mode: bytes left over after the value make the pass fail.
        if (!json::sax_parse(bytes.begin(), bytes.end(), &check, InputFormat(format), true)) {
            return std::nullopt;
        }
        json tree;
        switch (format) {
        case ObjectFormat::Binary:
            // Here true again demands that the whole input is used, and false turns errors into a
            // discarded value, tested below, instead of an exception.
            tree = json::from_cbor(bytes.begin(), bytes.end(), true, false);
            break;
        case ObjectFormat::Nodes:
            tree = json::from_msgpack(bytes.begin(), bytes.end(), true, false);
            break;
        case ObjectFormat::Json:
            tree = json::parse(bytes.begin(), bytes.end(), nullptr, false);
            break;
        }
        if (tree.is_discarded()) {
            return std::nullopt;
        }
        return tree;
    } catch (const std::exception&) {
        return std::nullopt; // the SAX pass reports errors by value; this is for allocation failures
    }
}

json ObjectSerializer::MakeEnvelope(const std::string& rootType, json data) {
    json envelope = json::object();
    envelope["version"] = Version;
    // A root without a type name stores no "type" member. OpenEnvelope reads a missing member as
    // an empty name, so the two still match.
    if (!rootType.empty()) {
        envelope["type"] = rootType;
    }
    envelope["data"] = std::move(data);
    return envelope;
}

const json* ObjectSerializer::OpenEnvelope(const json& envelope, const std::string& rootType) {
    if (!envelope.is_object()) {
        return nullptr;
    }
    auto version = envelope.find("version");
    auto data = envelope.find("data");
    // The checks run left to right: the iterator is compared with end before it is dereferenced,
    // and the kind is checked before get, which would throw on a text.
    if (version == envelope.end() || !version->is_number_integer() || version->get<int64_t>() != Version ||
        data == envelope.end()) {
        return nullptr;
    }
    auto type = envelope.find("type");
    std::string stored =
        type != envelope.end() && type->is_string() ? type->get<std::string>() : std::string();
    // The result points into the envelope, so the caller must keep the envelope alive while using
    // it.
    return stored == rootType ? &*data : nullptr;
}

} // namespace engine::data
