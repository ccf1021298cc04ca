#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/net/WireSchema.h"

namespace game::net {

// Whole texts to wire models and back.
class WireCodec {
public:
    // The model of a JSON text; none for an empty text or a bare null (with error left empty), and none with
    // the reason in error when the text is not JSON or does not fit the model.
    template <class T> static std::shared_ptr<T> Decode(std::string_view text, std::string* error = nullptr) {
        WireParser parser(text);
        WireParser::Kind kind = parser.Peek();
        if (kind == WireParser::Kind::End) {
            return nullptr;
        }
        std::shared_ptr<T> model;
        if (kind == WireParser::Kind::Null) {
            parser.ReadNull();
        } else {
            model = std::make_shared<T>();
            if (!ReadWire(parser, *model)) {
                model.reset();
            }
        }
        if (!parser.Failed() && !parser.AtEnd()) {
            parser.Fail("Invalid JSON: unexpected text after the value");
            model.reset();
        }
        if (parser.Failed() && error) {
            *error = parser.Error();
        }
        return model;
    }

    template <class T> static WireJson ToJson(const T& model) {
        WireJson out;
        WriteWire(model, out);
        return out;
    }

    // Compact JSON text; invalid UTF-8 in a text is replaced rather than failing the write.
    template <class T> static std::string Encode(const T& model) {
        return ToJson(model).dump(-1, ' ', false, WireJson::error_handler_t::replace);
    }
};

} // namespace game::net
