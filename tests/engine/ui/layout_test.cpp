/*
 * Checks where widgets end up and in what order they are drawn: anchors and scaling, alpha and
 * visibility down the tree, depth sorting, text measuring, texture filters, and layers tied to
 * scene objects. The tree tests build a few widgets under a UiRoot and read back rectangles or the
 * draw list. Frame units have their origin at the centre with y up; the frame stays 480 high while
 * its width follows the window. Art density is shared between tests, so one that changes it has to
 * put it back.
 */
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiRoot.h"

#include <gtest/gtest.h>

namespace fb::engine {
namespace {

// One window size with an anchor pair; position is the offset from the anchored edge, positive to
// the right and upwards.
struct AnchorCase {
    int width, height;
    HAnchor h;
    VAnchor v;
    glm::vec2 position;
    glm::vec2 expectedCentre; // frame units
};

TEST(Layout, AnchorsKeepWidgetsToTheirEdgeOnWiderScreens) {
    // 720 pixels over 480 units is 1.5 pixels per unit, so the frame is 1280 / 1.5 = 853.3 wide
    // and half of it is 426.7.
    const float wide = 1280.0f / 3.0f; // half the frame width on 1280 x 720
    // At 800 x 480 the left edge is x = -400 and the bottom y = -240, so an offset of {60, 50}
    // gives {-340, -190}. On the wider window only x changes.
    const AnchorCase cases[] = {
        {800, 480, HAnchor::Left, VAnchor::Bottom, {60, 50}, {-340, -190}},
        {1280, 720, HAnchor::Left, VAnchor::Bottom, {60, 50}, {-wide + 60, -190}},
        {800, 480, HAnchor::Right, VAnchor::Top, {-40, -30}, {360, 210}},
        {1280, 720, HAnchor::Right, VAnchor::Top, {-40, -30}, {wide - 40, 210}},
        {1280, 720, HAnchor::Centre, VAnchor::Middle, {100, 0}, {100, 0}},
        // Same aspect, bigger window: identical frame positions.
        {1600, 960, HAnchor::Right, VAnchor::Bottom, {-40, 30}, {360, -210}},
    };
    for (const auto& c : cases) {
        UiRoot ui;
        ui.setScreenSize(c.width, c.height);
        Widget& w = ui.add<Widget>("w");
        w.size = {20, 20};
        w.hAnchor = c.h;
        w.vAnchor = c.v;
        w.position = c.position;
        const glm::vec2 got = w.worldCentre();
        EXPECT_NEAR(got.x, c.expectedCentre.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(got.y, c.expectedCentre.y, 1e-3) << c.width << "x" << c.height;
    }
}

TEST(Layout, HorizontalFactorWidensTheFrame) {
    UiRoot ui;
    EXPECT_FLOAT_EQ(ui.factor(), 1.0f);
    EXPECT_FLOAT_EQ(ui.top().size.x, 800.0f);
    ui.setScreenSize(1280, 720);
    // (1280 / 720) / (800 / 480) = 16 / 15: a wider window adds width to the frame and leaves its
    // height alone.
    EXPECT_NEAR(ui.factor(), 16.0f / 15.0f, 1e-6);
    EXPECT_NEAR(ui.top().size.x, 800.0f * 16 / 15, 1e-3);
    EXPECT_FLOAT_EQ(ui.top().size.y, 480.0f);
    // A centred widget placed with the factor, the way screens widen their x positions.
    Widget& w = ui.add<Widget>();
    w.position.x = 345 * ui.factor();
    EXPECT_NEAR(w.worldCentre().x, 368, 1e-3);
}

TEST(Layout, ChildrenFollowParentPositionScaleAndPivot) {
    UiRoot ui;
    Widget& parent = ui.add<Widget>("parent");
    parent.position = {100, 50};
    parent.scale = {2, 2};
    parent.size = {100, 60};
    Widget& child = parent.add<Widget>("child");
    child.size = {10, 10};
    child.position = {5, 0};
    child.pivot = {0, 0}; // bottom-left at the position
    // The parent's scale applies to both the child's offset and its size: left is 100 + 2 * 5 =
    // 110, right is 110 + 2 * 10 = 130.
    const Rect r = child.worldRect();
    EXPECT_FLOAT_EQ(r.min.x, 110);
    EXPECT_FLOAT_EQ(r.min.y, 50);
    EXPECT_FLOAT_EQ(r.max.x, 130);
    EXPECT_FLOAT_EQ(r.max.y, 70);
    // A child anchored to the parent's left edge.
    child.hAnchor = HAnchor::Left;
    // The parent's edge is taken in its own unscaled units, 50 left of its centre, and then scaled
    // together with the offset: 100 + 2 * -45 = 10.
    EXPECT_FLOAT_EQ(child.worldRect().min.x, 100 + 2 * (-50 + 5));
}

TEST(Layout, AlphaMultipliesDownTheTreeAndVisibilityHidesSubtrees) {
    UiRoot ui;
    Widget& a = ui.add<Widget>("a");
    Widget& b = a.add<Widget>("b");
    a.alpha = 0.5f;
    b.alpha = 0.5f;
    b.colour = {1, 0, 0, 0.8f};
    EXPECT_FLOAT_EQ(b.worldAlpha(), 0.25f);
    // The colour's own alpha is multiplied in last: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(b.drawColour().a, 0.2f);
    a.visible = false;
    EXPECT_FALSE(b.visibleInTree());
    EXPECT_TRUE(ui.drawList().empty());
}

TEST(Layout, FindsWidgetsByName) {
    UiRoot ui;
    Widget& panel = ui.add<Panel>("dialog");
    panel.add<Widget>("BTN_DIALOG_YES");
    EXPECT_EQ(ui.find("BTN_DIALOG_YES")->parent(), &panel);
    EXPECT_EQ(ui.find("nothing"), nullptr);
}

TEST(Layout, DrawOrderFollowsDepthAndPanelsDrawAsAGroup) {
    UiRoot ui;
    Widget& high = ui.add<Widget>("high");
    high.depth = 10;
    Widget& low = ui.add<Widget>("low");
    low.depth = 1;
    Panel& panel = ui.add<Panel>("panel");
    panel.depth = 5;
    panel.size = {100, 100};
    Widget& inside = panel.add<Widget>("inside");
    inside.depth = 100; // high, but only within its panel
    Widget& below = low.add<Widget>("belowParent");
    below.depth = 0; // a child may sit under its parent

    std::vector<std::string> order;
    for (const auto& item : ui.drawList()) {
        order.push_back(item.widget->name());
    }
    // A plain parent starts no group, so low and belowParent sort among the top-level widgets. The
    // panel takes one place at depth 5 and sorts its content there, which keeps inside, at 100,
    // beneath high, at 10.
    const std::vector<std::string> expected{"belowParent", "low", "panel", "inside", "high"};
    EXPECT_EQ(order, expected);
    // Entry 3 is inside; its clip is the panel's rectangle, whose right edge is at 50 for a
    // centred width of 100.
    ASSERT_TRUE(ui.drawList()[3].clip.has_value());
    EXPECT_FLOAT_EQ(ui.drawList()[3].clip->max.x, 50);
}

TEST(Label, AutoSizedLabelMeasuresItsText) {
    Label one("a", "Hi", 24);
    Label two("b", "Hi Hi", 24);
    ASSERT_GT(one.size.x, 0) << "font missing?";
    // Two words and the space between them, hence more than twice the width of one.
    EXPECT_GT(two.size.x, one.size.x * 2);
    EXPECT_NEAR(one.size.y, two.size.y, 1e-3);
    Label big("c", "Hi", 48);
    EXPECT_NEAR(big.size.x, one.size.x * 2, one.size.x * 0.15);
    EXPECT_NEAR(big.size.y, one.size.y * 2, 2);
}

TEST(Label, WrapsAtTheWidgetWidthBetweenWords) {
    Label l("l", "ONE TWO THREE FOUR FIVE SIX", 20);
    // Read while the label still sizes itself, so this is the height of a single line.
    const float single = l.size.y;
    l.setAutoSize(false);
    l.size = {120, 100};
    const TextLayout t = l.layout();
    EXPECT_GT(t.lineWidths.size(), 2u);
    for (float w : t.lineWidths) {
        EXPECT_LE(w, 120.0f);
    }
    EXPECT_GT(t.size.y, single * 2);
    // A word longer than the width breaks where it overflows rather than running out.
    Label longWord("w", "AAAAAAAAAAAAAAAAAAAAAAAA", 20);
    longWord.setAutoSize(false);
    longWord.size = {60, 40};
    for (float w : longWord.layout().lineWidths) {
        EXPECT_LE(w, 60.0f);
    }
}

TEST(Label, FontPagesAreCachedPerSize) {
    Font* f = Font::get(FontFace::Bold);
    ASSERT_NE(f, nullptr);
    const FontAtlas& a = f->atlas(30);
    // Comparing addresses shows that the same page comes back and not an equal copy.
    EXPECT_EQ(&f->atlas(30), &a);
    // The 60 holds only at the default art density; at 1.5 pixels per unit the page would be 45
    // high. A test that left another density behind would make this fail.
    EXPECT_EQ(a.pixelSize(), 60); // baked at twice the frame resolution
    EXPECT_NE(&f->atlas(18), &a);
}

TEST(Label, GlyphsLandTexelForPixelAtTheArtDensity) {
    ArtDensity::set(ArtDensity::forDrawableHeight(720)); // 1.5 pixels per unit
    // A failed ASSERT returns from the test at once, so the reset sits in a destructor, which runs
    // on that path too.
    struct Restore {
        ~Restore() { ArtDensity::set(ArtDensity::kDefault); }
    } restore;
    Font* f = Font::get(FontFace::Bold);
    ASSERT_NE(f, nullptr);
    // 13 units is 19.5 pixels: the page is baked 20 high and the text keeps that size.
    const TextLayout t = f->layout("Score 0:47", 13, 0, TextAlign::Left);
    const Image& page = f->atlas(13).image();
    ASSERT_FALSE(t.glyphs.empty());
    for (const PlacedGlyph& g : t.glyphs) {
        // UVs are fractions of the page, so multiplying by its dimensions gives texels, while the
        // quad's units times 1.5 give screen pixels. Equal numbers mean the glyph is neither
        // stretched nor shrunk.
        const glm::vec2 texels = (g.uvMax - g.uvMin) * glm::vec2(page.width(), page.height());
        EXPECT_NEAR(g.rect.size().x * 1.5f, texels.x, 1e-3);
        EXPECT_NEAR(g.rect.size().y * 1.5f, texels.y, 1e-3);
    }
    // The line height is in baked pixels and is divided by 1.5 to get units. The text is therefore
    // set at 20 / 1.5 = 13.33 units and not at the 13 asked for.
    EXPECT_NEAR(t.size.y, f->atlas(13).lineHeight() / 1.5f, 1e-3);
}

TEST(UiBatch, ReadsNearestOnlyWhereATexelLandsOnAPixel) {
    Image art(200, 100);
    // The filter follows from the quad's size in pixels, sizeUnits times pixelsPerUnit, held
    // against the texels it shows.
    struct Case {
        const char* what;
        const Image* texture;
        glm::vec2 sizeUnits; // of a quad showing the whole picture
        float pixelsPerUnit;
        UiFilter expected;
    };
    // The picture has 200 x 100 texels. 100 units at 2 pixels each make 200 pixels, an exact
    // match; 112 units make 224 and 75 make 150, both Linear. 33 units make 66 pixels, about three
    // texels to each, and that calls for mipmaps. A density of 0 gives no pixel size to compare,
    // so the result is Linear.
    const Case cases[] = {
        {"one texel per pixel", &art, {100, 50}, 2, UiFilter::Nearest},
        {"the same at 1.5 pixels per unit", &art, {200 / 1.5f, 100 / 1.5f}, 1.5f, UiFilter::Nearest},
        {"drawn a little larger", &art, {112, 56}, 2, UiFilter::Linear},
        {"shrunk by a quarter", &art, {75, 37.5f}, 2, UiFilter::Linear},
        {"stretched one way only", &art, {300, 50}, 2, UiFilter::Linear},
        {"shrunk to a third", &art, {33, 16.5f}, 2, UiFilter::Mipmapped},
        {"window unknown", &art, {100, 50}, 0, UiFilter::Linear},
        {"plain colour", nullptr, {300, 7}, 2, UiFilter::Nearest},
    };
    for (const Case& c : cases) {
        UiBatch batch;
        batch.setPixelsPerUnit(c.pixelsPerUnit);
        batch.quad(c.texture, {{0, 0}, c.sizeUnits}, {0, 0}, {1, 1}, glm::vec4(1));
        ASSERT_EQ(batch.commands().size(), 1u) << c.what;
        EXPECT_EQ(batch.commands()[0].filter, c.expected) << c.what;
    }
    // Quads of one texture split into runs where the filter changes, and clear() keeps the density.
    UiBatch batch;
    batch.setPixelsPerUnit(2);
    batch.quad(&art, {{0, 0}, {100, 50}}, {0, 0}, {1, 1}, glm::vec4(1));
    batch.quad(&art, {{0, 0}, {100, 50}}, {0, 0}, {1, 1}, glm::vec4(1));
    batch.quad(&art, {{0, 0}, {120, 60}}, {0, 0}, {1, 1}, glm::vec4(1));
    ASSERT_EQ(batch.commands().size(), 2u);
    // A quad takes six vertices, so 12 shows that the first two were merged. The third covers 240
    // pixels with 200 texels and opens a Linear run of its own.
    EXPECT_EQ(batch.commands()[0].vertexCount, 12u);
    EXPECT_EQ(batch.commands()[1].filter, UiFilter::Linear);
    batch.clear();
    EXPECT_EQ(batch.pixelsPerUnit(), 2);
}

TEST(Label, MalformedUtf8BecomesReplacementCharacters) {
    // C3 A9 encodes one character in two bytes, and FF never occurs in valid UTF-8, so five bytes
    // become four characters. The literal is split because B is a hex digit and would otherwise be
    // read as part of the FF escape.
    const std::u32string u = decodeUtf8("A\xC3\xA9\xFF"
                                        "B");
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[1], U'\u00E9');
    EXPECT_EQ(u[2], U'\uFFFD');
    Label l("l", "bad \xFF byte", 20); // draws '?' for it, no crash
    EXPECT_GT(l.size.x, 0);
}

} // namespace
} // namespace fb::engine

namespace fb::engine {
namespace {

TEST(Layout, AGroupDrawsItsSubtreeAtItsOwnDepthWithoutClipping) {
    UiRoot ui;
    Widget& dialog = ui.add<Widget>("dialog");
    // A group sorts its children among themselves and takes its place among its siblings as one
    // layer, as a panel does, but gives the children no clip rectangle.
    dialog.group = true;
    dialog.depth = 10;
    Widget& button = dialog.add<Widget>("button");
    button.position = {500, 0}; // far outside the group's own (empty) rectangle
    button.size = {10, 10};
    button.blocksInput = true;
    Widget& screen = ui.add<Widget>("screen");
    screen.group = true;
    screen.depth = 5;
    Widget& card = screen.add<Widget>("card");
    card.depth = 50; // above the dialog's children by number, below the dialog as a layer
    card.position = {500, 0};
    card.size = {10, 10};
    card.blocksInput = true;

    std::vector<std::string> order;
    for (const auto& item : ui.drawList()) {
        order.push_back(item.widget->name());
        EXPECT_FALSE(item.clip.has_value()) << item.widget->name();
    }
    const std::vector<std::string> expected{"screen", "card", "dialog", "button"};
    EXPECT_EQ(order, expected);
    // Button and card cover the same spot and both block input, so the answer depends on layer
    // order: the dialog's 10 beats the screen's 5, whatever the card's own depth of 50.
    EXPECT_EQ(ui.hitTest(button.worldCentre()), &button);
    EXPECT_EQ(ui.findShown("card"), &card);
    card.visible = false;
    // Unlike a lookup by name alone, findShown passes over a widget that is hidden.
    EXPECT_EQ(ui.findShown("card"), nullptr);
}

TEST(UiLayer, LayersStackByTheirDepth) {
    UiRoot ui;
    Scene scene("menu", 1);
    GameObject& dialog = scene.createObject("dialog");
    // The dialog is created first and its child has the lower depth, 0 against 30, so neither
    // creation order nor child depth can put it on top; the layer's 100 has to.
    dialog.addComponent<UiLayer>(ui, 100).widget().add<Widget>("yes").depth = 0;
    GameObject& menu = scene.createObject("menu");
    menu.addComponent<UiLayer>(ui).widget().add<Widget>("play").depth = 30;
    std::vector<std::string> order;
    for (const auto& item : ui.drawList()) {
        order.push_back(item.widget->name());
    }
    // A layer's own widget appears in the list too, under the name UILayer and ahead of its child.
    const std::vector<std::string> expected{"UILayer", "play", "UILayer", "yes"};
    EXPECT_EQ(order, expected);
}

TEST(UiLayer, SceneObjectsOwnTheirWidgets) {
    UiRoot ui;
    {
        // The inner scope destroys the scene while ui lives on, so the last check sees what the
        // scene's end leaves in the tree.
        Scene scene("menu", 1);
        GameObject& hud = scene.createObject("UIGame");
        UiLayer& layer = hud.addComponent<UiLayer>(ui);
        layer.widget().add<Widget>("BTN_UIGAME_PAUSE");
        EXPECT_NE(ui.find("BTN_UIGAME_PAUSE"), nullptr);
        // Deactivating the object hides the layer's widgets but keeps them in the tree, which is
        // why find still returns the button here.
        hud.setActive(false);
        EXPECT_FALSE(ui.find("BTN_UIGAME_PAUSE")->visibleInTree());
        hud.setActive(true);
        EXPECT_TRUE(ui.find("BTN_UIGAME_PAUSE")->visibleInTree());
    }
    EXPECT_EQ(ui.find("BTN_UIGAME_PAUSE"), nullptr) << "gone with the scene";
}

} // namespace
} // namespace fb::engine

namespace fb::engine {
namespace {

// Clearing the UI before the scene (a test's tear-down, a scene change) frees the layer's widget;
// hiding or destroying the object afterwards must leave the freed widget alone.
TEST(UiLayer, OutlivingItsTreeTouchesNoFreedWidget) {
    // Declared before the scene and so destroyed after it: when the scene takes the layer down,
    // the root still exists but the layer's widget does not.
    UiRoot ui;
    Scene scene("menu", 1);
    GameObject& hud = scene.createObject("UIGame");
    UiLayer& layer = hud.addComponent<UiLayer>(ui);
    layer.widget().add<Widget>("BTN_UIGAME_PAUSE");
    ui.top().destroyChildren();
    EXPECT_FALSE(layer.hasWidget());
    // No expectation follows these calls. The test passes when they, and the scene's destruction
    // after them, run through without reaching for the freed widget.
    hud.setActive(false);
    hud.setActive(true);
}

} // namespace
} // namespace fb::engine
