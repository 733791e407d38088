/*
 * Tests the controls in a real window through keys, clicks and drags, and checks how they render
 * text. ScreenTest opens the whole application with the email field focused, and its tests go on
 * from the login by keyboard. The emoji test asks the text layout which fonts it picks for the
 * fonts in use on the screen. The markup test builds its own small world and QML file instead, and
 * uses local servers to notice whether a control fetches a picture.
 */
#include "platform/controls/builders.h"
#include "platform/controls/dropdown.h"
#include "platform/controls/input_field.h"
#include "platform/controls/toggle.h"
#include "tracking/avatar/avatar_manager.h"
#include "ui/picker/velmo_thumbnail_selection_manager.h"
#include "window/window_fixture.h"

#include <QGlyphRun>
#include <QQuickItem>
#include <QRawFont>
#include <QTcpServer>
#include <QTextLayout>
#include <gmock/gmock.h>

namespace velmo::test {
namespace {

struct ScreenTest : AppWindowTest {
    ScreenTest()
    {
        Open(app, {1280, 720});
        // Web answers are delivered while the driver waits. Without this a login would get no
        // reply.
        driver->watch = [this] { simulation.web->Deliver(); };
        // The tests type without clicking into a field first, so the keys must already go to the
        // email field.
        driver->WaitUntil("the focus", [this] { return IsSelected("EmailField"); });
    }

    bool IsSelected(std::string_view name) { return app.Get<Control>(name).IsSelected(); }

    // Needs the focus in the email field. Tab moves on to the password, and Return there sends the
    // form.
    void LogInByKeyboard(const std::string& password)
    {
        driver->Type("client1@example.com");
        driver->Press(Qt::Key_Tab);
        driver->Type(password);
        driver->Press(Qt::Key_Return);
    }

    // Launched by its initializer, so it exists before the constructor's body opens a window on
    // it.
    SimulatedApp& app = simulation.Launch();
};

TEST_F(ScreenTest, TheKeyboardAloneLogsInAndADialogKeepsInputToItself)
{
    // Going back from the first field leads round to the last control, and Tab then returns to the
    // email field.
    driver->Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(IsSelected("LoginButton"));
    driver->Press(Qt::Key_Tab);
    LogInByKeyboard("dem");
    driver->WaitUntil("the dialog", [this] { return driver->ItemOf("OkButton") && IsSelected("OkButton"); });

    // Neither key may get past the dialog: the button keeps the focus, and the password below is
    // still "dem".
    driver->Type("x");
    driver->Press(Qt::Key_Tab);
    EXPECT_TRUE(IsSelected("OkButton"));
    driver->Press(Qt::Key_Return);
    EXPECT_EQ(app.Dialog(), "");
    EXPECT_EQ(app.Text("PasswordField"), "dem");

    // The focus is back in the password field with the cursor at the end, so one letter completes
    // "demo".
    driver->Type("o");
    driver->Press(Qt::Key_Return);
    driver->WaitFor("AvatarPanel");
    // One post for the refused login and one for the accepted one. The keys pressed in the dialog
    // sent nothing.
    EXPECT_EQ(simulation.web->posts.size(), 2);
}

TEST_F(ScreenTest, TheMouseTurnsPagesAndTypedDigitsAreNoExpressionKeys)
{
    LogInByKeyboard("demo");
    driver->WaitFor("AvatarPanel/Dot");
    driver->Drag("AvatarPanel/Thumbnail4", {-380, 0});
    // Pages count from zero, so position 1 is the second.
    driver->WaitUntil("the second page", [this] { return app.Get<ScrollView>("Picker").position == 1; });
    // The drag began on a thumbnail, which must not count as choosing it.
    EXPECT_EQ(app.Get<AvatarManager>().currentAvatarIndex, 0);

    // A reference, so both checks below read the current value and not a copy from before the
    // keys.
    const BlendShapePreset& expression = app.Get<AvatarManager>().currentAvatarData.currentBlendShape;
    driver->Click("DecideButton");
    driver->Click("NickNameField");
    driver->Press(Qt::Key_2, Qt::ShiftModifier);
    EXPECT_EQ(expression, BlendShapePreset::Neutral);
    // Takes the focus out of the name field. The same keys then change the expression, where
    // before they were just typing.
    driver->Click("AvatarSelectionIndicator");
    driver->WaitFrames(2);
    driver->Press(Qt::Key_2, Qt::ShiftModifier);
    EXPECT_EQ(expression, BlendShapePreset::Joy);
}

TEST_F(ScreenTest, TheSettingsTakeAChoiceAndEscapeClosesThem)
{
    LogInByKeyboard("demo");
    driver->Click("OpenSettingButton");
    driver->Click("WindowSizeDropdown");
    // The arrow key is meant for the open list, so the list must be open before it is pressed.
    driver->WaitUntil("the list", [this] { return app.Get<Dropdown>("WindowSizeDropdown").isOpen; });
    driver->Press(Qt::Key_Up);
    driver->Press(Qt::Key_Return);
    driver->WaitUntil("the smaller window", [this] { return window->size() == QSize(960, 540); });

    driver->Press(Qt::Key_Escape);
    EXPECT_FALSE(app.Shows("SettingsPanel"));
}

// Draws the same text in three debug controls, so that the overlay is tested along with the
// ordinary ones.
class DebugControls : public Component {
public:
    std::string text;

private:
    void OnDebugGui(DebugGui& gui) override
    {
        gui.Label({400, 0, 200, 30}, text);
        gui.Button({400, 40, 200, 30}, text);
        gui.TextField({400, 80, 200, 30}, text, 100);
    }
};

// Walks the tree of visual children and counts visible items whose text property equals the given
// text. Items without such a property never match.
int CountTexts(const QQuickItem& item, const QString& text)
{
    int count = item.isVisible() && item.property("text") == text ? 1 : 0;
    for (const QQuickItem* child : item.childItems())
        count += CountTexts(*child, text);
    return count;
}

/// The fonts that draw the first character of the text, which may stand for several code points.
std::vector<std::string> FontsOfFirstCharacter(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<std::string> families;
    // A character beyond the 16-bit range takes two units, so "😊" asks for two and "あ" for one.
    // Several fonts for one character would give several entries, which the callers' ElementsAre
    // rejects.
    for (const QGlyphRun& run : layout.glyphRuns(0, QChar::isHighSurrogate(text.front().unicode()) ? 2 : 1))
        families.push_back(run.rawFont().familyName().toStdString());
    return families;
}

TEST_F(ScreenTest, EveryEmojiIsInColourInEveryTextOnTheScreenNextToPlainText)
{
    std::vector<QFont> fonts;
    for (const QQuickItem* item : window->contentItem()->findChildren<QQuickItem*>()) {
        // Takes just items with both a font and a text, whether or not they are visible at the
        // moment.
        const QVariant font = item->property("font");
        if (font.canConvert<QFont>() && item->property("text").isValid())
            fonts.push_back(font.value<QFont>());
    }
    // Without enough fonts the loops below would pass while checking hardly anything.
    ASSERT_GE(fonts.size(), 5);
    // With and without the emoji selector; only the first code point must be in colour.
    const char* emoji[] = {
        "😊", "😀", "😢", "🥲", "👍", "🙏", "🌸", "❤️", "☺️", "✔️", "👋🏻", "👨‍👩‍👧", "🇯🇵"};
    for (const QFont& font : fonts) {
        for (const char* character : emoji) {
            EXPECT_THAT(FontsOfFirstCharacter(QString::fromUtf8(character), font),
                        testing::ElementsAre(testing::StrCaseEq("Noto Color Emoji")))
                << character << " in " << font.family().toStdString();
        }
        // The emoji font must not take over ordinary characters.
        EXPECT_THAT(FontsOfFirstCharacter("あ", font), testing::ElementsAre(testing::StrCaseEq("Noto Sans CJK JP")));
    }
}

TEST_F(WindowTest, MarkupInAnyControlShowsAsTypedAndFetchesNothing)
{
    // The first server must never be contacted. The second shows that a fetch would have been
    // noticed by then.
    QTcpServer watched;
    QTcpServer witness;
    ASSERT_TRUE(watched.listen(QHostAddress::LocalHost) && witness.listen(QHostAddress::LocalHost));
    const auto markup = [](const QTcpServer& server) {
        return Format("<img src=\"http://127.0.0.1:{}/x\">", server.serverPort());
    };
    const std::string text = markup(watched);

    World world;
    AddButton(world.Root(), "Button", text);
    Add<InputField>(world.Root(), "Field").text = text;
    Add<InputField>(world.Root(), "Empty");
    Add<Toggle>(world.Root(), "Toggle");
    // Both options carry the markup, so the closed box and the opened list are put to the test.
    Add<Dropdown>(world.Root(), "Dropdown").SetOptions({text, text});
    AddLabel(world.Root(), "Witness");
    world.Root().AddComponent<DebugControls>().text = text;

    const TemporaryFolder folder;
    WriteFileAtomically(folder / "All.qml", AsBytes(R"(
        import QtQuick
        import Velmo
        Item {
            id: all
            readonly property string markup: Scene.root.find("Button").text
            Column {
                PlainText { text: all.markup }
                Heading { text: all.markup }
                Caption { text: all.markup }
                TextButton { node: Scene.root.find("Button") }
                IconButton { node: Scene.root.find("Button") }
                CheckToggle { node: Scene.root.find("Toggle"); caption: all.markup }
                LineField { node: Scene.root.find("Field") }
                LineField { node: Scene.root.find("Empty"); hint: all.markup }
                ChoiceBox { node: Scene.root.find("Dropdown") }
                Text { text: Scene.root.find("Witness").text }
            }
            DebugOverlay {}
        })"));
    WorldWindow window(world, QUrl::fromLocalFile(QString::fromStdString(folder / "All.qml")));
    window.resize(800, 600);
    window.show();
    WindowDriver driver(world, window);
    // The options are not shown until the list opens, so it is opened before anything is judged.
    driver.Click("Dropdown");
    driver.WaitUntil("the list", [&] { return driver.Find("Dropdown")->GetComponent<Dropdown>()->isOpen; });
    driver.Screenshot();

    // Qt's own Text does fetch, and is asked last: once it has, the others have had their chance.
    driver.Find("Witness")->GetComponent<Label>()->text = markup(witness);
    driver.WaitUntil("the witness", [&] { return witness.hasPendingConnections(); });
    EXPECT_FALSE(watched.hasPendingConnections());
    // Controls that showed nothing would fetch nothing either, so the texts must really be there.
    EXPECT_GE(CountTexts(*window.contentItem(), QString::fromStdString(text)), 13);
}

} // namespace
} // namespace velmo::test
