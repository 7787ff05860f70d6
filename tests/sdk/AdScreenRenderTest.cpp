// The stand-in's screens drawn by the game's own renderer, offscreen: the full-screen advertisement
// covers the whole picture, the banner sits in the top-left corner.
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "sdk/ads/AdBannerView.h"
#include "sdk/ads/AdMediation.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr const char* kKey =
    "u8jzPde0IgxLd6GncfBAepfJBd0Kh8oOOL8dKLzd_ocJ2isAjIhKtJ0RlgLKOmxgJTeKdNnFRIBXuDL7DxtpYl";
constexpr const char* kInter = "729fae923d5a4fd1";
constexpr const char* kBanner = "b0eb53f16947ccf2";

class AdScreenRenderTest : public RenderFixture {
  protected:
    sdk::AdMediation& Mediation() {
        sdk::AdMediation& m = sdk::AdMediation::Get();
        sdk::AdMediationConfig config;
        config.loadLatency = 0;
        m.Configure(config);
        m.SetSdkKey(kKey);
        m.InitializeSdk();
        Steps(2);
        return m;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            rt_.Step(1.0f / 60);
    }
    // A full-screen advertisement stops the global time scale, which must not carry over to other
    // tests.
    void TearDown() override { Time::timeScale = 1; }
};

TEST_F(AdScreenRenderTest, AnInterstitialCoversTheWholePicture) {
    // The red cube stands in the middle, so the advertisement has to cover both empty background
    // and a drawn object.
    auto* cube = Object("Cube", {0, 0, 0}, {3, 3, 3})->AddComponent<MeshRenderer>();
    cube->material.color = {1, 0, 0, 1};
    sdk::AdMediation& m = Mediation();
    m.LoadInterstitial(kInter);
    Steps(2);
    m.ShowInterstitial(kInter);
    Steps(1);
    Picture image = Frame();
    EXPECT_EQ(CountNotBackground(image), kWidth * kHeight) << "no pixel of the blue world shows";
    // The cube differs from the background too, so the count alone could not tell it from the
    // advertisement; the card's colour at the centre can.
    auto centre = image.Pixel(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(centre, {250, 189, 46}, 12))
        << "the advertisement's card, over the red cube: " << int(centre[0]) << "," << int(centre[1]) << ","
        << int(centre[2]);
    m.CloseAd();
    Steps(2);
    Picture after = Frame();
    EXPECT_TRUE(Near(after.Pixel(kWidth - 1, kHeight - 1), {0, 0, 255}, 2)) << "the world again";
    EXPECT_GT(after.Pixel(kWidth / 2, kHeight / 2)[0], 150) << "the cube again";
}

TEST_F(AdScreenRenderTest, TheBannerIsDrawnInTheTopLeftCorner) {
    sdk::AdMediation& m = Mediation();
    m.CreateBanner(kBanner, sdk::BannerPosition::TopLeft);
    Steps(2);
    m.ShowBanner(kBanner);
    Steps(1);
    Picture image = Frame();
    // 640 x 100 canvas units of the 1920 x 1080 reference; picture rows count from the bottom.
    int w = kWidth * 640 / 1920, h = kHeight * 100 / 1080, top = kHeight - h;
    EXPECT_EQ(CountNotBackground(image, 0, top, w, kHeight), w * h);
    EXPECT_TRUE(Near(image.Pixel(2, kHeight - 3), {51, 140, 242}, 12));
    // Two pixels of margin allow for a soft or rounded edge. The two areas are all that lies right
    // of the strip and all that lies below it.
    EXPECT_EQ(CountNotBackground(image, w + 2, 0, kWidth, kHeight), 0) << "nothing else";
    EXPECT_EQ(CountNotBackground(image, 0, 0, kWidth, top - 2), 0);
}

} // namespace
} // namespace engine::test
