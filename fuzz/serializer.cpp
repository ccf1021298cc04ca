// The object serializer's three formats: the first byte picks binary (CBOR), JSON text or nodes
// (MessagePack); the rest is the file. A graph holds every kind of field the serializer knows, polymorphic
// objects included. What reads must write, and what it writes must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/ObjectSerializer.h"
#include "engine/data/TestTypes.h" // the serializer tests' graph: every kind of field, polymorphic objects

namespace {

using engine::data::ObjectFormat;
using engine::data::ObjectSerializer;

template <class T>
void Check(const ObjectSerializer& serializer, std::span<const uint8_t> bytes, ObjectFormat format) {
    T value{};
    if (!serializer.Read(bytes, format, value)) {
        return;
    }
    auto written = serializer.Write(value, format);
    if (!written) {
        std::abort();
    }
    T again{};
    if (!serializer.Read(std::span<const uint8_t>(*written), format, again)) {
        std::abort();
    }
    auto rewritten = serializer.Write(again, format);
    if (!rewritten || *rewritten != *written) {
        std::abort();
    }
}

} // namespace

// With MENAGERIE_FUZZ_SEEDS=DIR set, writes the seed files to DIR and exits (how seeds/serializer was made).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("MENAGERIE_FUZZ_SEEDS");
    if (!folder) {
        return 0;
    }
    test::SaveRecord record;
    record.version = -(int64_t{1} << 40);
    record.count = 2147483647;
    record.big = UINT64_MAX;
    record.flag = true;
    record.ratio = 0.1;
    record.small = 1.25f;
    record.text = "h\xC3\xA9llo \"world\"\n";
    record.mood = test::Mood::Angry;
    auto circle = std::make_shared<test::Circle>();
    circle->radius = 3;
    auto group = std::make_shared<test::Square>();
    group->side = 2.5f;
    group->note = "noted";
    group->children = {circle, nullptr};
    record.shapes = {circle, nullptr, group};
    record.single = group;
    record.kind = engine::Type::Of<test::Circle>();
    record.types = {engine::Type::Of<test::Square>(), engine::Type()};
    record.byType[engine::Type::Of<test::Square>()] = circle;
    record.counters["zeta"] = 1;
    record.maybe = 0;
    record.maybeText = "maybe";
    record.grid = {{1, 2}, {}, {3}};
    std::shared_ptr<test::Shape> root = group;
    std::string name = "Default";
    ObjectSerializer serializer(nullptr);
    for (int format = 0; format < 3; ++format) {
        auto write = [&](const std::string& kind, std::optional<std::vector<uint8_t>> bytes) {
            std::ofstream out(std::string(folder) + "/" + kind + "-" + std::to_string(format) + ".seed",
                              std::ios::binary);
            out.put(static_cast<char>(format));
            out.write(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<std::streamsize>(bytes->size()));
        };
        write("record", serializer.Write(record, static_cast<ObjectFormat>(format)));
        write("shape", serializer.Write(root, static_cast<ObjectFormat>(format)));
        write("text", serializer.Write(name, static_cast<ObjectFormat>(format)));
    }
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    auto format = static_cast<ObjectFormat>(data[0] % 3);
    std::span<const uint8_t> bytes(data + 1, size - 1);
    ObjectSerializer serializer(nullptr);
    Check<test::SaveRecord>(serializer, bytes, format);
    Check<std::shared_ptr<test::Shape>>(serializer, bytes, format);
    Check<std::string>(serializer, bytes, format);
    return 0;
}
