#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

struct JsonTreeDeleter {
    void operator()(const nlohmann::ordered_json* tree) const;
};
/// A parsed JSON text, for code that keeps the tree (templates) without including the parser.
using JsonTree = std::unique_ptr<const nlohmann::ordered_json, JsonTreeDeleter>;

/// Parses a text after checking its nesting depth; null, with one logged error naming the file
/// and the byte offset, when it is not valid JSON or nests deeper than kMaxJsonDepth.
JsonTree ParseJson(std::string_view text, std::string_view fileName);

/// Appends a key to a JSON pointer, escaping '~' and '/'.
void AppendJsonPointerToken(std::string& pointer, std::string_view token);

/// Reads values from a parsed tree at a cursor. Places in messages are JSON pointers below
/// `basePointer` (the place of `root` in its file).
class JsonReader : public Archive {
public:
    /// `fileName` must outlive the reader.
    JsonReader(const nlohmann::ordered_json& root, std::string_view fileName, std::string basePointer,
               const JsonOptions& options);
    ~JsonReader() override;

    int Errors() const { return _errors; }

    bool IsReading() const override { return true; }
    bool BeginField(std::string_view key) override;
    void EndField() override;
    bool BeginObject() override;
    void EndObject() override;
    std::size_t BeginList(std::size_t count) override;
    void BeginElement(std::size_t index) override;
    void EndElement() override;
    void EndList() override {}
    std::vector<std::string> BeginMap(const std::vector<std::string>& keys) override;
    void BeginEntry(const std::string& key) override;
    void EndEntry() override;
    void EndMap() override {}
    bool IsNull() override;
    void WriteNull() override {}
    bool IsText() override;

    void Value(bool& v) override;
    void Value(std::int64_t& v) override;
    void Value(std::uint64_t& v) override;
    void Value(float& v) override;
    void Value(double& v) override;
    void Value(std::string& v) override;

    void Fail(std::string_view message) override;
    std::string Where() const override;
    bool EnumsAsNames() const override { return _options.EnumsAsNames; }
    /// Saves and data hold no scene references: whatever is there is skipped.
    void Reference(const ReferenceSlot&) override {}
    void Gather(const GatherSlot&) override {}

    /// The JSON at the cursor.
    const nlohmann::ordered_json& Current() const { return *_frames.back().Node; }
    /// The cursor's place relative to the root given to the constructor ("" at the root).
    std::string RelativeWhere() const;

private:
    struct Frame {
        const nlohmann::ordered_json* Node = nullptr;
        std::string_view Key;  // points into the tree; empty with an index
        std::size_t Index = 0;
        bool IsIndex = false;
        bool IsObject = false;
        std::size_t Hint = 0;          // where the next key is looked for first: data is mostly in order
        std::uint64_t Visited = 0;     // keys 0..63
        std::vector<bool> MoreVisited;  // keys from 64 on
    };
    void Push(const nlohmann::ordered_json* node, std::string_view key, std::size_t index, bool isIndex);
    void FailAt(const std::string& where, std::string_view message);
    /// The index of `key` in the object at the cursor, or npos.
    std::size_t FindKey(std::string_view key);

    std::string_view _fileName;
    std::string _basePointer;
    JsonOptions _options;
    std::vector<Frame> _frames;
    int _errors = 0;
};

}  // namespace engine
