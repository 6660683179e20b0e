/*
 * Turns styled runs into positioned pieces for one box. Arrange is a single pass at one base size:
 * Tokenise measures words, spaces, icons and breaks, BreakLines groups them, Ellipsize may shorten
 * the last line, and the rest aligns lines and joins neighbouring tokens back into pieces.
 * LayOutText calls it once, or repeatedly at smaller sizes when shrinking. Tokens refer to runs by
 * index, so the request must stay unchanged throughout.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"

namespace engine {
namespace {

// A word, one space, an icon (empty Text) or a line break. RunIndex is -1 only for an ellipsis in
// the base style.
struct Token {
    std::string Text;
    int RunIndex = 0;
    bool Space = false;
    bool Break = false;
    float Width = 0;
};

struct Line {
    std::vector<Token> Tokens;
    float Width = 0;
};

// Explicit sizes shrink along with the base: Size 20 at 2 pixels per unit, with PixelSize 40 and
// base 30, gives 20 * 2 * 0.75 = 30.
int PieceSize(const TextRun& run, const TextLayoutRequest& r, int base) {
    if (!run.Size) return base;
    float scaled = *run.Size * r.UnitsToPixels * (static_cast<float>(base) / std::max(1.0f, r.PixelSize));
    return std::max(1, static_cast<int>(std::lround(scaled)));
}

std::vector<Token> Tokenise(FontLibrary& fonts, const TextLayoutRequest& r, int base) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < r.Runs.size(); ++i) {
        const TextRun& run = r.Runs[i];
        int size = PieceSize(run, r, base);
        if (run.Sprite >= 0) {
            Token t;
            t.RunIndex = static_cast<int>(i);
            t.Width = fonts.Ascent(size) * 1.05f;
            tokens.push_back(t);
            continue;
        }
        const std::string& s = run.Text;
        std::size_t start = 0;
        auto flush = [&](std::size_t end, bool space) {
            // Adjacent separators leave nothing between them, so no empty word is made.
            if (end <= start) return;
            Token t;
            t.Text = s.substr(start, end - start);
            t.RunIndex = static_cast<int>(i);
            t.Space = space;
            t.Width = fonts.Measure(size, t.Text).x;
            tokens.push_back(std::move(t));
        };
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (s[k] == '\n') {
                flush(k, false);
                Token br;
                br.Break = true;
                br.RunIndex = static_cast<int>(i);
                tokens.push_back(br);
                start = k + 1;
            } else if (s[k] == ' ') {
                flush(k, false);
                start = k;
                flush(k + 1, true);
                start = k + 1;
            }
        }
        flush(s.size(), false);
    }
    return tokens;
}

std::vector<Line> BreakLines(const std::vector<Token>& tokens, float maxWidth, bool wrap) {
    // There is at least one line from the start, so back() is valid even for no tokens.
    std::vector<Line> lines(1);
    for (const Token& t : tokens) {
        if (t.Break) {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        bool fits = !wrap || maxWidth <= 0 || line.Width + t.Width <= maxWidth + 0.5f;
        // A word wider than the box stays on an empty line and sticks out. A space that does not
        // fit is kept for now and dropped if the next word wraps.
        if (!fits && !line.Tokens.empty() && !t.Space) {
            while (!lines.back().Tokens.empty() && lines.back().Tokens.back().Space) {
                lines.back().Width -= lines.back().Tokens.back().Width;
                lines.back().Tokens.pop_back();
            }
            lines.emplace_back();
        }
        // Fetched again, because emplace_back may have moved the lines and left the earlier
        // reference dangling.
        Line& target = lines.back();
        if (t.Space && target.Tokens.empty() && lines.size() > 1) continue;  // no leading space after a wrap
        target.Tokens.push_back(t);
        target.Width += t.Width;
    }
    return lines;
}

float LineHeight(FontLibrary& fonts, const Line& line, const TextLayoutRequest& r, int base) {
    // The base height is the minimum, so an empty line still takes room. Must run before
    // Ellipsize, whose dots may have RunIndex -1.
    float h = fonts.LineHeight(base);
    for (const Token& t : line.Tokens) h = std::max(h, fonts.LineHeight(PieceSize(r.Runs[t.RunIndex], r, base)));
    return h;
}

/// Drops the last characters of a line until it and an ellipsis fit.
void Ellipsize(FontLibrary& fonts, Line& line, const TextLayoutRequest& r, int base, float maxWidth) {
    const std::string ellipsis = fonts.HasGlyph(base, U'\u2026') ? "\u2026" : "...";
    float ellipsisWidth = fonts.Measure(base, ellipsis).x;
    auto width = [&] {
        float w = 0;
        for (const Token& t : line.Tokens) w += t.Width;
        return w;
    };
    // Trailing spaces go as well, so the dots directly follow a word or icon. If even the dots are
    // too wide, they remain alone.
    while (!line.Tokens.empty() && (width() + ellipsisWidth > maxWidth || line.Tokens.back().Space)) {
        Token& last = line.Tokens.back();
        if (last.Text.empty() || last.Space) {
            line.Tokens.pop_back();
            continue;
        }
        // Steps back over UTF-8 continuation bytes to the lead byte, so a multi-byte character is
        // removed whole.
        std::size_t cut = last.Text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(last.Text[cut]) & 0xC0) == 0x80) --cut;
        last.Text.resize(cut);
        if (last.Text.empty()) {
            line.Tokens.pop_back();
            continue;
        }
        last.Width = fonts.Measure(PieceSize(r.Runs[last.RunIndex], r, base), last.Text).x;
    }
    Token dots;
    dots.Text = ellipsis;
    dots.RunIndex = line.Tokens.empty() ? -1 : line.Tokens.back().RunIndex;
    // Never attach the dots to an icon's run: take the base style.
    if (dots.RunIndex >= 0 && r.Runs[dots.RunIndex].Sprite >= 0) dots.RunIndex = -1;
    dots.Width = ellipsisWidth;
    line.Tokens.push_back(dots);
    line.Width = width();
}

TextLayoutResult Arrange(FontLibrary& fonts, const TextLayoutRequest& r, int base, bool& fits) {
    TextLayoutResult result;
    result.PixelSize = base;
    auto tokens = Tokenise(fonts, r, base);
    auto lines = BreakLines(tokens, r.Box.x, r.Wrap);
    std::vector<float> heights;
    float total = 0;
    for (const Line& l : lines) heights.push_back(LineHeight(fonts, l, r, base)), total += heights.back();
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.Width);
    // Judged before any cut; LayOutText reads it to decide whether to shrink further. The half
    // pixel absorbs rounding.
    fits = (r.Box.y <= 0 || total <= r.Box.y + 0.5f) && (r.Box.x <= 0 || widest <= r.Box.x + 0.5f);

    if (r.Overflow == TextOverflow::Ellipsis && !fits) {
        std::size_t keep = 0;
        float used = 0;
        while (keep < lines.size() && (r.Box.y <= 0 || used + heights[keep] <= r.Box.y + 0.5f)) used += heights[keep++];
        keep = std::max<std::size_t>(keep, 1);
        bool cut = keep < lines.size();
        lines.resize(keep);
        heights.resize(keep);
        if (cut || lines.back().Width > r.Box.x) Ellipsize(fonts, lines.back(), r, base, r.Box.x);
        result.Truncated = true;
        total = 0;
        for (float h : heights) total += h;
    }

    widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.Width);
    glm::vec2 frac = AlignmentFraction(r.Align);
    // On an unbounded axis the text's own extent stands in for the box.
    float boxW = r.Box.x > 0 ? r.Box.x : widest;
    float boxH = r.Box.y > 0 ? r.Box.y : total;
    float y = (boxH - total) * frac.y;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = (boxW - line.Width) * frac.x;
        // Text on a line shares one baseline, set by the tallest ascent: with ascents 30 and 20,
        // the smaller text starts 10 pixels lower.
        float ascent = fonts.Ascent(base);
        for (const Token& t : line.Tokens) ascent = std::max(ascent, fonts.Ascent(t.RunIndex >= 0 ? PieceSize(r.Runs[t.RunIndex], r, base) : base));
        for (const Token& t : line.Tokens) {
            const TextRun* run = t.RunIndex >= 0 ? &r.Runs[t.RunIndex] : nullptr;
            int size = run ? PieceSize(*run, r, base) : base;
            TextPiece* last = result.Pieces.empty() ? nullptr : &result.Pieces.back();
            bool sprite = run && run->Sprite >= 0;
            // Joins tokens that were split only for wrapping. The y test keeps a piece from
            // continuing onto the next line.
            bool sameLineRun = last && last->Sprite < 0 && !sprite && last->PixelSize == size &&
                               last->Tint == (run ? run->Tint : std::nullopt) &&
                               last->Link == (run ? run->Link : std::string()) && last->Position.y == y + ascent - fonts.Ascent(size);
            if (sameLineRun && !t.Space && !last->Text.empty()) {
                last->Text += t.Text;
                last->Size.x = x + t.Width - last->Position.x;
            } else if (sameLineRun && t.Space) {
                last->Text += t.Text;
                last->Size.x += t.Width;
            } else if (!t.Space || sprite) {
                TextPiece p;
                p.Text = t.Text;
                p.PixelSize = size;
                p.Tint = run ? run->Tint : std::nullopt;
                p.Sprite = sprite ? run->Sprite : -1;
                if (run) p.Link = run->Link;
                float a = fonts.Ascent(size);
                // An icon hangs below the baseline: at ascent 20 its top is 18 above and its
                // height 21, so 3 are below.
                p.Position = {x, y + ascent - a + (sprite ? a * 0.1f : 0.0f)};
                p.Size = {t.Width, sprite ? a * 1.05f : fonts.LineHeight(size)};
                result.Pieces.push_back(std::move(p));
            }
            // Advances for spaces without a piece too, such as one after an icon.
            x += t.Width;
        }
        y += heights[li];
    }
    // Trailing spaces of a piece make no pixels.
    for (auto& p : result.Pieces)
        while (!p.Text.empty() && p.Text.back() == ' ') p.Text.pop_back();
    result.Extent = {widest, total};
    return result;
}

}  // namespace

TextLayoutResult LayOutText(FontLibrary& fonts, const TextLayoutRequest& request) {
    int base = std::max(1, static_cast<int>(std::lround(request.PixelSize)));
    bool fits = true;
    if (request.Overflow != TextOverflow::Shrink) return Arrange(fonts, request, base, fits);
    // Taking the smaller keeps a minimum above PixelSize from mattering.
    int floor = std::max(1, static_cast<int>(std::lround(std::min(request.MinPixelSize, request.PixelSize))));
    TextLayoutResult result;
    // From 34 down to 28 this is up to seven layouts; the last one is returned even if it does not
    // fit.
    for (int size = base;; --size) {
        result = Arrange(fonts, request, size, fits);
        if (fits || size <= floor) break;
    }
    return result;
}

}  // namespace engine
