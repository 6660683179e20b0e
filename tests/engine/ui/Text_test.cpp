/*
 * Checks text from markup to pixels: ParseRichText splits a string into styled runs, a Label lays
 * them out as pieces, and the draw list holds the pictures made from them. Laid() and the draw
 * commands reflect a change to a label once BuildDrawList has run again, so the tests rebuild
 * before they read. Other tests cover links, missing files and turned icons. Error lines are
 * gathered in the fixture's errors, which lets a test check that a fallback was logged, or that
 * nothing was.
 */
#include "UiFixture.h"

#include <filesystem>
#include <fstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureCache.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using engine::Color;
using engine::TextRun;

// A run lists its text, colour, size, bold flag, sprite index and link; an absent sprite is -1. A
// rejected tag joins the text around it, so "<color=#ZZZ>x" is one run, and a tag left open, as in
// "<<b>x", applies to the end.
TEST(RichText, ReadsColourSizeBoldAndSpritesAndKeepsWhatIsNotATag) {
    const Color red = Color::FromHex(0xFF0000);
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain"}}},
        {"a <color=#FF0000>red</color> b", {{"a "}, {"red", red}, {" b"}}},
        {"<size=60>Big</size>", {{"Big", std::nullopt, 60.0f}}},
        {"<b>x</b>", {{"x", std::nullopt, std::nullopt, true}}},
        {"<sprite=2> 120", {{"", std::nullopt, std::nullopt, false, 2}, {" 120"}}},
        {"<color=#FF0000><size=40>a</color>b", {{"a", red, 40.0f}, {"b"}}},  // closing the outer closes the inner
        {"our <link=terms>policy</link>.", {{"our "}, {"policy", std::nullopt, std::nullopt, false, -1, "terms"}, {"."}}},
        // Malformed or unknown: shown as written.
        {"1 < 2 > 0", {{"1 < 2 > 0"}}},
        {"<color=#ZZZ>x", {{"<color=#ZZZ>x"}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>"}}},
        {"x</b>", {{"x</b>"}}},
        {"<sprite=a>", {{"<sprite=a>"}}},
        {"<<b>x", {{"<", std::nullopt, std::nullopt, false}, {"x", std::nullopt, std::nullopt, true}}},
        {"open <color=#FF0000", {{"open <color=#FF0000"}}},
        {"<>", {{"<>"}}},
        {"<link=a b>x</link>", {{"<link=a b>x</link>"}}},
        {"<link=>x", {{"<link=>x"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ParseRichText(c.text), c.runs) << c.text;
}

class Text : public UiFixture {
protected:
    // The size is in canvas units. On the fixture's default screen the scale is 1, so units, font
    // sizes and pixels can be compared directly.
    engine::Label& MakeLabel(const std::string& text, glm::vec2 size, float fontSize = 34) {
        auto& o = Element("Label", {0, 0}, size);
        auto& label = o.AddComponent<engine::Label>();
        label.Text = text;
        label.FontSize = fontSize;
        return label;
    }
};

TEST_F(Text, IsRasterisedAtTheRealPixelSize) {
    auto& label = MakeLabel("Take in", {400, 100}, 46);
    ui->SetScreen({540, 960});
    const auto& list = ui->BuildDrawList();
    ASSERT_EQ(list.Size(), 1u);
    // Copied out as a number, because the list is built again for the second screen. At 540 x 960
    // the scale is 0.5, so a font size of 46 is drawn at 23 pixels.
    int smallHeight = list.Commands()[0].Picture->Height;
    ui->SetScreen({1080, 1920});
    ui->BuildDrawList();
    int bigHeight = ui->DrawList().Commands()[0].Picture->Height;
    // Twice the pixels, twice the font size: not one texture stretched.
    EXPECT_NEAR(bigHeight, 2 * smallHeight, 2);
    EXPECT_EQ(label.Laid().PixelSize, 46);
}

TEST_F(Text, WrapsAtSpacesButNeverAtANoBreakSpaceAndEllipsizesWhatDoesNotFit) {
    auto& label = MakeLabel("Room\u00A0for one more sleeper tonight", {330, 200});
    ui->BuildDrawList();
    ASSERT_GE(label.Laid().Pieces.size(), 2u);
    // rfind with position 0 tests for a prefix: both words must be in the first piece, joined by
    // the no-break space.
    EXPECT_EQ(label.Laid().Pieces[0].Text.rfind("Room\u00A0for", 0), 0u) << label.Laid().Pieces[0].Text;
    // Half a pixel of slack over the label's width of 330.
    for (const auto& p : label.Laid().Pieces) EXPECT_LE(p.Position.x + p.Size.x, 330.5f);
    // U+00A0 is drawn by the font, not as a missing glyph.
    EXPECT_TRUE(ui->Fonts().HasGlyph(34, U'\u00A0'));

    label.Wrap = false;
    label.Text = "A very long name that cannot fit in one line";
    ui->BuildDrawList();
    EXPECT_TRUE(label.Laid().Truncated);
    const std::string& last = label.Laid().Pieces.back().Text;
    // Either form of ellipsis is accepted.
    EXPECT_TRUE(last.ends_with("\u2026") || last.ends_with("...")) << last;
    EXPECT_LE(label.Laid().Extent.x, 330.5f);

    label.Overflow = engine::TextOverflow::Shrink;
    label.Text = "Twelve thousand four hundred";
    label.MinFontSize = 28;
    ui->BuildDrawList();
    // Shrink must go below the asked 34 to fit but may not pass MinFontSize.
    EXPECT_LT(label.Laid().PixelSize, 34);
    EXPECT_GE(label.Laid().PixelSize, 28);
}

TEST_F(Text, RichTextColoursAPieceAndShowsAnInlineIcon) {
    auto& label = MakeLabel("Pets 4 <color=#2FA052>\u203A 5</color> <sprite=0>", {600, 100});
    label.Sprites = {"Icons/coin"};
    const auto& list = ui->BuildDrawList();
    // The markup gives four runs, but the lone space before the icon draws nothing: two text
    // commands and one icon remain.
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_FLOAT_EQ(list.Commands()[1].Tint.g, Color::FromHex(0x2FA052).G);
    const auto& icon = list.Commands()[2];
    EXPECT_EQ(icon.Picture->Width, icon.Picture->Height);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Text, ATapFindsTheLinkUnderItOnlyOnTheLinkedWords) {
    auto& label = MakeLabel("Read our <link=terms>privacy policy</link> first", {900, 100});
    ui->BuildDrawList();
    const engine::RectF& box = label.Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    const glm::vec2 origin{box.X, box.Y};
    // A link may be laid out as several pieces, so their texts are joined before comparing.
    std::string linked;
    for (const auto& piece : label.Laid().Pieces)
        if (!piece.Link.empty()) linked += piece.Text;
    EXPECT_EQ(linked, "privacy policy");
    for (const auto& piece : label.Laid().Pieces) {
        // Piece positions count from the label's upper left corner, while LinkAt takes a point on
        // the screen, hence the origin. For pieces outside the link the expected answer is the
        // empty string.
        const glm::vec2 centre = origin + piece.Position + piece.Size * 0.5f;
        EXPECT_EQ(label.LinkAt(centre), piece.Link) << piece.Text;
    }
    // The label is 100 high, so a point 300 down lies outside it.
    EXPECT_EQ(label.LinkAt(origin + glm::vec2(900, 300)), "");
}

TEST_F(Text, MissingOrBrokenFilesLogOnceAndFallBack) {
    std::string broken = std::string(::testing::TempDir()) + "/ui-assets";
    std::filesystem::create_directories(broken + "/Icons");
    std::ofstream(broken + "/Icons/broken.svg") << "this is not a picture";
    std::ofstream(broken + "/Icons/cut.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'><path d='M0 0 L";
    engine::PictureCache pictures(broken);
    EXPECT_FALSE(pictures.Load("Icons/missing.svg", 48, 48));
    EXPECT_FALSE(pictures.Load("Icons/missing.svg", 96, 96));
    EXPECT_FALSE(pictures.Load("Icons/broken.svg", 48, 48));
    EXPECT_FALSE(pictures.Load("../outside.svg", 48, 48));
    // Four failed loads give three errors: the two sizes of missing.svg share one, so a missing
    // file is not reported again for a new size.
    EXPECT_EQ(errors.size(), 3u);
    pictures.Load("Icons/cut.svg", 48, 48);  // whatever it gives, it must not crash

    // Cleared so that the font's single error can be counted alone, over the constructor and the
    // three calls after it.
    errors.clear();
    engine::FontLibrary fonts(broken + "/Fonts/none.ttf");
    EXPECT_FALSE(fonts.Available());
    EXPECT_FALSE(fonts.Render(34, "Hello"));
    EXPECT_GT(fonts.Measure(34, "Hello").x, 0);  // layout still has a width to work with
    EXPECT_EQ(errors.size(), 1u);

    // An icon whose file is missing draws a placeholder in its place.
    auto& o = Element("Icon", {0, 0}, {96, 96});
    o.AddComponent<engine::Icon>().Svg = "Icons/nothing-here";
    const auto& list = ui->BuildDrawList();
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Commands()[0].What, engine::UiDrawCommand::Kind::RoundedRect);
}

TEST_F(Text, AnIconTurnsInPlaceWithItsElementAndItsParents) {
    auto& holder = Element("Holder", {0, 0}, {300, 300});
    auto& spinner = Element("Spinner", {40, 0}, {100, 100}, &holder);
    spinner.AddComponent<engine::Icon>().Svg = "Icons/coin";
    // Kept as a copy, since the next BuildDrawList replaces the commands.
    const auto upright = ui->BuildDrawList().Commands()[0];
    EXPECT_EQ(upright.Spin, 0.0f);

    // The turns of parent and child add up: 30 - 90 = -60 degrees, held as radians in Spin. The
    // spinner sits 40 units off the holder's centre, yet the holder's turn does not carry its box
    // around.
    holder.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    spinner.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    const auto turned = ui->BuildDrawList().Commands()[0];
    EXPECT_NEAR(turned.Spin, glm::radians(-60.0f), 1e-5f);
    // The box stays where it was: the picture turns about its own centre.
    EXPECT_FLOAT_EQ(turned.Rect.X, upright.Rect.X);
    EXPECT_FLOAT_EQ(turned.Rect.Y, upright.Rect.Y);
    EXPECT_TRUE(errors.empty());
}
