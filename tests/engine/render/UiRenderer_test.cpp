/*
 * Draws interface shapes and textures in real frames, then reads the pixels back and checks
 * colours at chosen points. Each test hands a drawing callback to Frame(), which runs an empty
 * world pass, the interface pass and the read-back in that order. Batching is checked through
 * Stats(), which describes the latest interface frame, so counts must be read before another frame
 * is drawn. Rectangles are x, y, width and height in pixels, with y growing downwards.
 */
#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/render/RenderFixture.h"

namespace engine {
namespace {

class UiRendererTest : public testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // again here before Renderer is used.
        if (IsSkipped()) return;
        Renderer->SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
        Ui = std::make_unique<UiRenderer>(*Renderer);
    }

    /// A frame of empty world with the interface drawn over it.
    template <class Draw>
    std::vector<std::uint8_t> Frame(Draw&& draw) {
        // The world pass supplies the black background on which the checks for 0 depend, so it
        // must finish before the interface begins.
        Renderer->Begin(Camera(), {kWidth, kHeight});
        Renderer->End();
        Ui->Begin({kWidth, kHeight});
        draw(*Ui);
        Ui->End();
        return Renderer->ReadPixels();
    }

    std::unique_ptr<UiRenderer> Ui;
};

TEST_F(UiRendererTest, RoundedCornersAreAntiAliased) {
    RoundedRectStyle style;
    style.Fill = {1.0f, 1.0f, 1.0f, 1.0f};
    style.Radii = CornerRadii::All(30.0f);
    // The rectangle covers x 20 to 140 and y 20 to 120, which puts the centre of the top left arc
    // at (50, 50). Pixel (22, 22) is about 39 away from it, beyond the radius of 30.
    const auto pixels = Frame([&](UiRenderer& ui) { ui.DrawRoundedRect({20.0f, 20.0f, 120.0f, 100.0f}, style); });

    EXPECT_EQ(At(pixels, 80, 70).R, 255);
    EXPECT_EQ(At(pixels, 22, 22).R, 0) << "outside the rounded corner";
    EXPECT_EQ(At(pixels, 21, 70).R, 255) << "the straight edge is not rounded";
    // Along the corner's diagonal the fill fades over a pixel or two, with grey in between.
    int partial = 0;
    // The arc crosses the diagonal near 50 - 30 / 1.414 = 28.8, so samples 20 to 39 run from empty
    // to full.
    for (int i = 0; i < 20; ++i) {
        const int value = At(pixels, 20 + i, 20 + i).R;
        if (value > 0 && value < 255) ++partial;
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 3);
    EXPECT_EQ(Ui->Stats().DrawCalls, 1u);
}

TEST_F(UiRendererTest, ButtonWithLipOutlineAndShadowIsOneBatch) {
    RoundedRectStyle style;
    style.Fill = {0.0f, 1.0f, 0.0f, 1.0f};
    style.Radii = CornerRadii::All(12.0f);
    style.OutlineWidth = 4.0f;
    style.OutlineColor = {0.0f, 0.0f, 1.0f, 1.0f};
    style.LipHeight = 6.0f;
    style.LipColor = {1.0f, 0.0f, 0.0f, 1.0f};
    style.ShadowBlur = 8.0f;
    // The body spans x 40 to 120 and y 40 to 100. So x = 41 falls in the 4 pixel outline and y =
    // 103 in the 6 pixel lip under the bottom edge.
    const auto pixels = Frame([&](UiRenderer& ui) { ui.DrawRoundedRect({40.0f, 40.0f, 80.0f, 60.0f}, style); });

    EXPECT_GT(At(pixels, 80, 70).G, 250);
    EXPECT_GT(At(pixels, 41, 70).B, 200) << "outline inside the edge";
    EXPECT_GT(At(pixels, 80, 103).R, 200) << "lip below";
    EXPECT_EQ(Ui->Stats().Quads, 3u);
    EXPECT_EQ(Ui->Stats().DrawCalls, 1u);
}

TEST_F(UiRendererTest, TexturesAreTintedAndClipped) {
    const std::uint8_t white[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    auto texture = Texture::FromRgba(2, 2, white);
    const auto pixels = Frame([&](UiRenderer& ui) {
        ui.PushClip({0.0f, 0.0f, 80.0f, 240.0f});
        // The texture reaches x = 120 but the clip ends at 80, so x = 60 is drawn and x = 100 is
        // cut. White under a green tint of 0.5 gives about 128.
        ui.DrawTexture(*texture, {40.0f, 40.0f, 80.0f, 40.0f}, {1.0f, 0.5f, 0.0f, 1.0f});
        ui.PopClip();
        ui.DrawNineSlice(*texture, {20.0f, 150.0f, 100.0f, 60.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    });
    EXPECT_EQ(At(pixels, 60, 60).R, 255);
    EXPECT_NEAR(At(pixels, 60, 60).G, 128, 2);
    EXPECT_EQ(At(pixels, 100, 60).R, 0) << "beyond the clip";
    EXPECT_EQ(At(pixels, 70, 180).B, 255);
    EXPECT_EQ(At(pixels, 70, 180).R, 0);
    EXPECT_GE(Ui->Stats().DrawCalls, 2u);
}

TEST_F(UiRendererTest, DrawsEveryBatchFromOneUploadAFrame) {
    const std::uint8_t white[] = {255, 255, 255, 255};
    auto texture = Texture::FromRgba(1, 1, white);
    RoundedRectStyle green;
    green.Fill = {0.0f, 1.0f, 0.0f, 1.0f};
    // Shapes, a texture, shapes under a clip and shapes again: four batches in call order.
    const auto pixels = Frame([&](UiRenderer& ui) {
        ui.DrawRoundedRect({10.0f, 10.0f, 40.0f, 40.0f}, green);
        ui.DrawTexture(*texture, {30.0f, 30.0f, 40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
        ui.PushClip({0.0f, 100.0f, 60.0f, 60.0f});
        // Covers x 40 to 100 under a clip that ends at 60: (50, 120) is green and (80, 120) stays
        // black.
        ui.DrawRoundedRect({40.0f, 100.0f, 60.0f, 40.0f}, green);
        ui.PopClip();
        ui.DrawRoundedRect({60.0f, 60.0f, 30.0f, 30.0f}, green);
    });
    EXPECT_EQ(Ui->Stats().Uploads, 1u);
    EXPECT_EQ(Ui->Stats().DrawCalls, 4u);
    EXPECT_GT(At(pixels, 20, 20).G, 250);
    EXPECT_GT(At(pixels, 40, 40).R, 250) << "the texture lies over the first shape";
    EXPECT_LT(At(pixels, 40, 40).G, 5);
    EXPECT_GT(At(pixels, 50, 120).G, 250);
    EXPECT_EQ(At(pixels, 80, 120).G, 0) << "beyond the clip";
    EXPECT_GT(At(pixels, 65, 65).G, 250) << "the last shape lies over the texture";
    // The counters start afresh with each frame, so an empty one reports no upload instead of
    // keeping the 1 from before.
    Frame([](UiRenderer&) {});
    EXPECT_EQ(Ui->Stats().Uploads, 0u) << "nothing drawn, nothing uploaded";
}

TEST_F(UiRendererTest, PremultipliesStraightAlpha) {
    const std::uint8_t halfRed[] = {255, 0, 0, 128};
    auto texture = Texture::FromRgba(1, 1, halfRed);
    // Over black, red 255 at alpha 128 must give 255 * 128 / 255 = 128. Skipping the
    // multiplication would leave 255, and applying it twice would give about 64.
    const auto pixels = Frame([&](UiRenderer& ui) { ui.DrawTexture(*texture, {0.0f, 0.0f, 50.0f, 50.0f}); });
    EXPECT_NEAR(At(pixels, 25, 25).R, 128, 2);
    EXPECT_EQ(At(pixels, 25, 25).G, 0);
}

}  // namespace
}  // namespace engine
