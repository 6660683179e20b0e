/*
 * Turns the visit of an Archive into JSON text or back. Writing appends straight to a string as
 * the visit calls Begin, Value and End; reading checks the nesting, parses the text into a tree,
 * then walks it with a stack of frames whose top is the cursor. Both sides need paired Begin and
 * End calls, which keep the place that messages report. A wrong value is logged and counted while
 * the visit goes on, so one pass can report several.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::ordered_json;

namespace {

// Half an ulp above the largest float: anything below it rounds to a finite float.
constexpr double kFloatLimit = 3.4028235677973366e+38;

// Without a precision, to_chars gives the fewest digits that read back as the same value. A result
// with neither point nor exponent, such as 12, gets ".0" so that it reads back as a floating
// number; 1e-05 stays as it is.
template <class F>
std::string FormatShortest(F value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so to_chars has room.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    // Past the end reads as 0, which is no continuation byte, so a sequence cut off by the end of
    // the text fails the checks below.
    auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        unsigned b = byte(k);
        return b >= lo && b <= hi;
    };
    unsigned c = byte(i);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    // The second byte has a narrower range after four lead bytes: E0 and F0 shut out overlong
    // forms, ED the surrogates, F4 anything above 10FFFF. ED A0 80 would be D800, so it gives 0.
    if (c == 0xE0) return cont(i + 1, 0xA0, 0xBF) && cont(i + 2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (c == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0) return cont(i + 1, 0x90, 0xBF) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

// Writes JSON text directly: a tree would keep floats as doubles and lose their shortest form.
class JsonWriter : public Archive {
public:
    JsonWriter(const JsonOptions& options, std::string_view fileName) : _options(options), _fileName(fileName) {}

    std::string Take() { return std::move(_out); }

    bool IsReading() const override { return false; }
    bool BeginField(std::string_view key) override {
        NewMember();
        WriteKey(key);
        _path.emplace_back(key);
        return true;
    }
    void EndField() override { _path.pop_back(); }
    bool BeginObject() override {
        Open('{');
        return true;
    }
    void EndObject() override { Close('}'); }
    // The count comes back unchanged, as the caller's own size drives the elements; JsonReader
    // answers with the size found in the file instead.
    std::size_t BeginList(std::size_t count) override {
        Open('[');
        return count;
    }
    void BeginElement(std::size_t index) override {
        NewMember();
        _path.push_back(std::to_string(index));
    }
    void EndElement() override { _path.pop_back(); }
    void EndList() override { Close(']'); }
    std::vector<std::string> BeginMap(const std::vector<std::string>& keys) override {
        Open('{');
        return keys;
    }
    void BeginEntry(const std::string& key) override { BeginField(key); }
    void EndEntry() override { _path.pop_back(); }
    void EndMap() override { Close('}'); }
    bool IsNull() override { return false; }
    void WriteNull() override { _out += "null"; }

    void Value(bool& v) override { _out += v ? "true" : "false"; }
    void Value(std::int64_t& v) override { _out += fmt::format("{}", v); }
    void Value(std::uint64_t& v) override { _out += fmt::format("{}", v); }
    void Value(float& v) override {
        if (!std::isfinite(v)) return WriteNonFinite();
        _out += FormatShortest(v);
    }
    void Value(double& v) override {
        if (!std::isfinite(v)) return WriteNonFinite();
        _out += FormatShortest(v);
    }
    void Value(std::string& v) override { WriteString(v); }

    void Fail(std::string_view message) override { Log::Error("[Data] {}: {}: {}", _fileName, Where(), message); }
    std::string Where() const override {
        std::string where;
        for (const auto& token : _path) {
            where += '/';
            AppendJsonPointerToken(where, token);
        }
        return where.empty() ? "/" : where;
    }
    bool EnumsAsNames() const override { return _options.EnumsAsNames; }

private:
    void WriteNonFinite() {
        // JSON has no NaN or infinity; 0 keeps the file readable.
        Log::Warning("[Data] {}: {}: not a finite number, written as 0", _fileName.empty() ? "json" : _fileName, Where());
        _out += "0.0";
    }
    // Each open bracket has one flag, true until its first member is written, so the number of
    // flags is also the indent depth.
    void Open(char c) {
        _out += c;
        _firstInLevel.push_back(true);
    }
    // The level is popped before the line break, so the closing bracket lines up with the line
    // that opened it. An empty level stays together as {} or [].
    void Close(char c) {
        bool empty = _firstInLevel.back();
        _firstInLevel.pop_back();
        if (!empty) NewLine();
        _out += c;
    }
    // A member writes its comma and line break before itself, so none trails after the last one. A
    // value outside all brackets has nothing to be separated from.
    void NewMember() {
        if (_firstInLevel.empty()) return;
        if (!_firstInLevel.back()) _out += ',';
        _firstInLevel.back() = false;
        NewLine();
    }
    void NewLine() {
        // This test also keeps the cast below from turning -1 into a huge count.
        if (_options.Indent < 0) return;
        _out += '\n';
        _out.append(static_cast<std::size_t>(_options.Indent) * _firstInLevel.size(), ' ');
    }
    void WriteKey(std::string_view key) {
        WriteString(key);
        _out += _options.Indent < 0 ? ":" : ": ";
    }
    void WriteString(std::string_view s) {
        _out += '"';
        for (std::size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            std::size_t length = Utf8SequenceLength(s, i);
            // Only one byte is replaced before the scan resumes, so a three-byte sequence cut
            // after two bytes leaves two replacement characters.
            if (length == 0) {
                // Broken UTF-8 would make the whole file unreadable; keep the rest of the text.
                _out += "\xEF\xBF\xBD";
                ++i;
                continue;
            }
            if (length > 1) {
                _out.append(s.substr(i, length));
                i += length;
                continue;
            }
            ++i;
            switch (c) {
                case '"': _out += "\\\""; break;
                case '\\': _out += "\\\\"; break;
                case '\b': _out += "\\b"; break;
                case '\f': _out += "\\f"; break;
                case '\n': _out += "\\n"; break;
                case '\r': _out += "\\r"; break;
                case '\t': _out += "\\t"; break;
                default:
                    if (c < 0x20)
                        _out += fmt::format("\\u{:04x}", c);
                    else
                        _out += static_cast<char>(c);
            }
        }
        _out += '"';
    }

    JsonOptions _options;
    std::string _fileName;
    std::string _out;
    std::vector<bool> _firstInLevel;
    std::vector<std::string> _path;
};

// One shared null stands for places the tree lacks. Being static, it outlives the frames that
// point at it.
const ordered_json& NullJson() {
    static const ordered_json null;
    return null;
}

}  // namespace

// '/' separates the tokens of a pointer, so a key holding one is escaped, and '~' with it: a/b~c
// becomes a~1b~0c.
void AppendJsonPointerToken(std::string& out, std::string_view token) {
    for (char c : token) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
}

// The value must stay a float here: as a double, 0.1f would print as 0.10000000149011612.
std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }

std::string WriteJson(const std::function<void(Archive&)>& visit, const JsonOptions& options,
                      std::string_view fileName) {
    JsonWriter writer(options, fileName);
    visit(writer);
    return writer.Take();
}

// Defined where the full type is known, since the header only has its forward declaration and
// delete needs the destructor.
void JsonTreeDeleter::operator()(const ordered_json* tree) const { delete tree; }

// Counts brackets in one pass without recursion: with limit 2, [[[1]]] returns 2, the offset of
// the third bracket. Whether the brackets match is left to the parser.
std::size_t FindNestingPastLimit(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string. After two backslashes the second is the escaped one, and a quote that
            // follows does end it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::string_view::npos;
}

JsonTree ParseJson(std::string_view text, std::string_view fileName) {
    if (auto tooDeep = FindNestingPastLimit(text); tooDeep != std::string_view::npos) {
        // The offset counts from 0; one is added to match the parser's byte numbers, which start
        // at 1.
        Log::Error("[Data] {}: byte {}: nested deeper than {} levels", fileName, tooDeep + 1, kMaxJsonDepth);
        return nullptr;
    }
    try {
        return JsonTree(new ordered_json(ordered_json::parse(text.begin(), text.end())));
    } catch (const ordered_json::parse_error& e) {
        // A view into the exception's own text, so it must not outlive e.
        std::string_view what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..."
        if (auto colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
        Log::Error("[Data] {}: byte {}: not valid JSON: {}", fileName, e.byte, what);
    } catch (const std::exception& e) {
        Log::Error("[Data] {}: not valid JSON: {}", fileName, e.what());
    }
    return nullptr;
}

JsonResult ReadJson(std::string_view text, const std::function<void(Archive&)>& visit, const JsonOptions& options,
                    std::string_view fileName) {
    JsonTree tree = ParseJson(text, fileName);
    // A text that did not parse counts as one error, already logged, and visit is not called, so
    // its target stays untouched.
    if (!tree) return {false, 1};
    // The reader keeps pointers and key views into the tree, so the tree must live until the visit
    // is over.
    JsonReader reader(*tree, fileName, "", options);
    visit(reader);
    return {true, reader.Errors()};
}

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Copying an empty file sets the fail bit on buffer, not on in, so it gives true and an empty
    // text. text is assigned only after this test and keeps its content on failure.
    if (in.bad()) return false;
    text = std::move(buffer).str();
    return true;
}

JsonResult ReadJsonFile(const std::string& path, const std::function<void(Archive&)>& visit,
                        const JsonOptions& options, std::string_view displayName) {
    std::string name(displayName.empty() ? std::string_view(path) : displayName);
    std::string text;
    if (!ReadTextFile(path, text)) {
        Log::Error("[Data] {}: cannot read the file", name);
        return {false, 1};
    }
    return ReadJson(text, visit, options, name);
}

// ---- JsonReader ----

JsonReader::JsonReader(const ordered_json& root, std::string_view fileName, std::string basePointer,
                       const JsonOptions& options)
    : _fileName(fileName), _basePointer(std::move(basePointer)), _options(options) {
    // Deeper trees still work, but growth moves the frames, so a Frame reference must not be used
    // after Push.
    _frames.reserve(8);
    Push(&root, {}, 0, false);
}

JsonReader::~JsonReader() = default;

void JsonReader::Push(const ordered_json* node, std::string_view key, std::size_t index, bool isIndex) {
    Frame& f = _frames.emplace_back();
    f.Node = node;
    f.Key = key;
    f.Index = index;
    f.IsIndex = isIndex;
}

// The search starts at the hint, just past the last key found, and wraps round. With members a, b,
// c and hint 1 it tries b, c, a; finding c sets the hint to 3, and 3 % 3 starts the next search at
// a. Fields read in file order thus cost one comparison each. In an empty object the loop, and so
// the modulo by zero, never runs. Callers check for an object first, as get_ref throws on other
// types.
std::size_t JsonReader::FindKey(std::string_view key) {
    Frame& f = _frames.back();
    const auto& members = f.Node->get_ref<const ordered_json::object_t&>();
    const std::size_t count = members.size();
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = (f.Hint + n) % count;
        if ((members.begin() + i)->first != key) continue;
        f.Hint = i + 1;
        return i;
    }
    return std::string::npos;
}

// False pushes nothing, so EndField belongs only after true; otherwise it would pop the parent's
// frame. An absent field is no error here, and a node that is no object is reported by
// BeginObject.
bool JsonReader::BeginField(std::string_view key) {
    Frame& f = _frames.back();
    if (!f.Node->is_object()) return false;
    std::size_t i = FindKey(key);
    if (i == std::string::npos) return false;
    // Key 70 is flag 6 of MoreVisited. The size test covers a field begun without BeginObject,
    // when that list is still empty.
    if (i < 64)
        f.Visited |= std::uint64_t{1} << i;
    else if (i - 64 < f.MoreVisited.size())
        f.MoreVisited[i - 64] = true;
    const auto& member = *(f.Node->get_ref<const ordered_json::object_t&>().begin() + i);
    // The key's view comes from the tree, not from the argument, so it stays valid when the
    // caller's string is gone.
    Push(&member.second, member.first, 0, false);
    return true;
}

void JsonReader::EndField() {
    // The root frame is never popped, so Current has a node even after one End too many.
    if (_frames.size() > 1) _frames.pop_back();
}

bool JsonReader::BeginObject() {
    Frame& f = _frames.back();
    if (!f.Node->is_object()) {
        Fail("expected an object");
        return false;
    }
    // The object uses the frame its field or element pushed. Its marks start clear, and EndObject
    // reads them to find keys that no field asked for.
    f.IsObject = true;
    f.Visited = 0;
    f.MoreVisited.assign(f.Node->size() > 64 ? f.Node->size() - 64 : 0, false);
    return true;
}

void JsonReader::EndObject() {
    Frame& f = _frames.back();
    // After a failed BeginObject this returns early, which keeps get_ref below from throwing on a
    // node of another type.
    if (!f.IsObject) return;
    f.IsObject = false;
    if (!_options.Strict) return;
    const auto& members = f.Node->get_ref<const ordered_json::object_t&>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        bool visited = i < 64 ? (f.Visited >> i) & 1 : f.MoreVisited[i - 64];
        if (visited) continue;
        std::string where = Where();
        // Where gives "/" for the root; clearing it reports key x as /x and not //x.
        if (where == "/") where.clear();
        where += '/';
        AppendJsonPointerToken(where, (members.begin() + i)->first);
        FailAt(where, "unknown key");
    }
}

std::size_t JsonReader::BeginList(std::size_t) {
    const ordered_json& node = Current();
    if (!node.is_array()) {
        Fail("expected a list");
        return 0;
    }
    return node.size();
}

// An index past the end, or a node that is no list, reads as null. A frame is pushed either way,
// so EndElement stays paired.
void JsonReader::BeginElement(std::size_t index) {
    const ordered_json& node = Current();
    const ordered_json* element = node.is_array() && index < node.size() ? &node[index] : &NullJson();
    Push(element, {}, index, true);
}

void JsonReader::EndElement() { EndField(); }

// The keys come in file order, so visiting them in that order lets the hint in FindKey hit at
// once. No marks are set, as a map has no unknown keys.
std::vector<std::string> JsonReader::BeginMap(const std::vector<std::string>&) {
    const ordered_json& node = Current();
    if (!node.is_object()) {
        Fail("expected an object");
        return {};
    }
    std::vector<std::string> keys;
    keys.reserve(node.size());
    for (const auto& [key, value] : node.get_ref<const ordered_json::object_t&>()) keys.push_back(key);
    return keys;
}

void JsonReader::BeginEntry(const std::string& key) {
    std::size_t i = Current().is_object() ? FindKey(key) : std::string::npos;
    // There is no result to report a missing key, so it reads as null. This frame views the
    // caller's string, which must live until EndEntry.
    if (i == std::string::npos) return Push(&NullJson(), key, 0, false);
    const auto& member = *(Current().get_ref<const ordered_json::object_t&>().begin() + i);
    Push(&member.second, member.first, 0, false);
}

void JsonReader::EndEntry() { EndField(); }

bool JsonReader::IsNull() { return Current().is_null(); }
bool JsonReader::IsText() { return Current().is_string(); }

// Like the other overloads, this assigns only after its checks, so a failure leaves the old value.
// Kinds are not converted: 1 is not taken for true.
void JsonReader::Value(bool& v) {
    if (!Current().is_boolean()) return Fail("expected true or false");
    v = Current().get<bool>();
}

void JsonReader::Value(std::int64_t& v) {
    const ordered_json& node = Current();
    switch (node.type()) {
        case ordered_json::value_t::number_integer: v = node.get<std::int64_t>(); return;
        // The parser stores non-negative whole numbers as unsigned, so an ordinary 5 arrives here.
        case ordered_json::value_t::number_unsigned: {
            auto u = node.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return Fail("number out of range");
            v = static_cast<std::int64_t>(u);
            return;
        }
        case ordered_json::value_t::number_float: {
            // "12.0" is accepted where it is whole: designers write it; saves never do.
            double d = node.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d)) return Fail("expected a whole number");
            // The bounds are -2^63 and 2^63, both exact as doubles. The lower one fits; the upper
            // is one past the largest value, hence >=. A cast from outside them would be
            // undefined.
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return Fail("number out of range");
            v = static_cast<std::int64_t>(d);
            return;
        }
        default: Fail("expected a number");
    }
}

void JsonReader::Value(std::uint64_t& v) {
    const ordered_json& node = Current();
    switch (node.type()) {
        case ordered_json::value_t::number_unsigned: v = node.get<std::uint64_t>(); return;
        // Parsed text gives this type only for negative numbers, but a tree built in code can hold
        // 5 here too, so the sign is tested.
        case ordered_json::value_t::number_integer: {
            auto i = node.get<std::int64_t>();
            if (i < 0) return Fail("number out of range");
            v = static_cast<std::uint64_t>(i);
            return;
        }
        case ordered_json::value_t::number_float: {
            double d = node.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d)) return Fail("expected a whole number");
            if (d < 0 || d >= 18446744073709551616.0) return Fail("number out of range");
            v = static_cast<std::uint64_t>(d);
            return;
        }
        default: Fail("expected a number");
    }
}

void JsonReader::Value(float& v) {
    const ordered_json& node = Current();
    if (!node.is_number()) return Fail("expected a number");
    double d = node.get<double>();
    // Tested before the cast: 3.4028235e38 lies just above the largest float but rounds to it and
    // passes, while 3.5e38 is refused.
    if (!std::isfinite(d) || std::fabs(d) >= kFloatLimit) return Fail("number out of range");
    v = static_cast<float>(d);
}

void JsonReader::Value(double& v) {
    const ordered_json& node = Current();
    if (!node.is_number()) return Fail("expected a number");
    double d = node.get<double>();
    if (!std::isfinite(d)) return Fail("number out of range");
    v = d;
}

void JsonReader::Value(std::string& v) {
    if (!Current().is_string()) return Fail("expected a text");
    v = Current().get_ref<const std::string&>();
}

// Frame 0 is the root and has no name, so the walk starts at 1. Field items, element 2, field name
// give /items/2/name.
std::string JsonReader::RelativeWhere() const {
    std::string where;
    for (std::size_t i = 1; i < _frames.size(); ++i) {
        where += '/';
        if (_frames[i].IsIndex)
            where += std::to_string(_frames[i].Index);
        else
            AppendJsonPointerToken(where, _frames[i].Key);
    }
    return where;
}

std::string JsonReader::Where() const {
    std::string where = _basePointer + RelativeWhere();
    return where.empty() ? "/" : where;
}

void JsonReader::Fail(std::string_view message) { FailAt(Where(), message); }

// Errors that reach JsonResult are counted here. Nothing is thrown, so callers must return by
// themselves after a failure.
void JsonReader::FailAt(const std::string& where, std::string_view message) {
    ++_errors;
    Log::Error("[Data] {}: {}: {}", _fileName, where, message);
}

}  // namespace engine
