/*
 * Turns marked-up text into a flat list of runs, each carrying its complete style. ParseRichText
 * finds the candidate tags and feeds them, with the text between them, to a Parser that holds the
 * current style and a stack of open tags. What is not a valid tag stays in the text as typed.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct Style {
    std::optional<Color> Tint;
    std::optional<float> Size;
    bool Bold = false;
    std::string Link;
    bool operator==(const Style&) const = default;
};

enum class TagKind { Color, Size, Bold, Link };
// `Before` is the whole style from just before the tag opened, so closing it is a plain copy back.
struct Open {
    TagKind Kind;
    Style Before;
};

// The whole value must be a number above 0 and up to 1000, so "12px" is refused. Writing the test
// as !(v > 0) also turns away NaN.
std::optional<float> ParseNumber(std::string_view s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !(v > 0) || v > 1000) return std::nullopt;
    return v;
}

bool IsLinkId(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// Negative values are refused because a run with a Sprite below 0 is a text run. The upper end is
// left to Label::Draw, which knows the list.
std::optional<int> ParseIndex(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

class Parser {
public:
    std::vector<TextRun> Runs;

    // Extends the last run when it is text of the same style, so "a<b></b>b" gives the single run
    // "ab".
    void Text(std::string_view s) {
        if (s.empty()) return;
        if (!Runs.empty() && Runs.back().Sprite < 0 && SameStyle(Runs.back())) {
            Runs.back().Text += s;
            return;
        }
        Runs.push_back(TextRun{std::string(s), _style.Tint, _style.Size, _style.Bold, -1, _style.Link});
    }

    /// Applies a tag (the text between < and >); false when it is not one.
    bool Tag(std::string_view tag) {
        // Push must come before the style changes, since it saves the style to return to; the
        // other opening tags keep the same order.
        if (tag == "b") return Push(TagKind::Bold), _style.Bold = true, true;
        if (tag == "/b") return Pop(TagKind::Bold);
        if (tag == "/color") return Pop(TagKind::Color);
        if (tag == "/size") return Pop(TagKind::Size);
        if (tag == "/link") return Pop(TagKind::Link);
        auto eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
        if (name == "color") {
            auto c = Palette::Parse(value);
            if (!c) return false;
            Push(TagKind::Color);
            _style.Tint = *c;
            return true;
        }
        if (name == "size") {
            auto n = ParseNumber(value);
            if (!n) return false;
            Push(TagKind::Size);
            _style.Size = *n;
            return true;
        }
        if (name == "link") {
            if (!IsLinkId(value)) return false;
            Push(TagKind::Link);
            _style.Link = std::string(value);
            return true;
        }
        if (name == "sprite") {
            auto n = ParseIndex(value);
            if (!n) return false;
            // A sprite has no closing tag, so nothing is pushed; it takes the style in force.
            Runs.push_back(TextRun{"", _style.Tint, _style.Size, _style.Bold, *n, _style.Link});
            return true;
        }
        return false;
    }

private:
    bool SameStyle(const TextRun& r) const {
        return r.Tint == _style.Tint && r.Size == _style.Size && r.Bold == _style.Bold && r.Link == _style.Link;
    }
    void Push(TagKind kind) { _open.push_back(Open{kind, _style}); }
    // In "<b><size=20>x</b>y" the </b> drops both entries and y is plain. A later </size> then
    // finds nothing open, returns false and shows as text.
    bool Pop(TagKind kind) {
        // Closing the innermost open tag of this kind also closes what was opened inside it.
        for (std::size_t i = _open.size(); i-- > 0;) {
            if (_open[i].Kind != kind) continue;
            _style = _open[i].Before;
            _open.resize(i);
            return true;
        }
        return false;
    }
    Style _style;
    std::vector<Open> _open;
};

}  // namespace

// "Hi <b>you</b> a<5" gives three runs: "Hi ", a bold "you" and " a<5". Tags left open apply to
// the end, and empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text) {
    Parser parser;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        std::size_t nextOpen = text.find('<', i + 1);
        // This bracket is plain text when no '>' follows or another '<' comes first. Moving on by
        // one lets "<<b>" still open bold at its second bracket.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        std::string_view before = text.substr(plainStart, i - plainStart);
        // Text before the tag takes the style in force before it.
        Parser probe = parser;
        probe.Text(before);
        // A refused tag discards the copy and leaves plainStart where it was, so "a <x> b" is
        // added later as one piece.
        if (probe.Tag(tag)) {
            parser = std::move(probe);
            plainStart = close + 1;
        }
        i = close + 1;
    }
    parser.Text(text.substr(plainStart));
    return std::move(parser.Runs);
}

}  // namespace engine
