#include "simulation/simulation.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Result = LoginResultEnum;

/// A good answer, with some members replaced; of two members of one name the later counts.
std::string Answer(const std::string& changes = R"("success": true)")
{
    return R"({"success": true, "user_id": "u", "room_id": "r", "reserved_date": "2026-12-26 14:00:00", )" + changes
        + "}";
}

struct LoginTest : testing::Test {
    Simulation simulation;

    static std::pair<Result, std::string> TryLogin(SimulatedApp& app)
    {
        std::vector<std::pair<Result, std::string>> calls;
        app.Game().TryLogin("a@example.com", "secret",
                            [&](Result result, const std::string& text) { calls.emplace_back(result, text); });
        app.simulation.Step(6);
        EXPECT_EQ(calls.size(), 1);
        return calls.at(0);
    }
};

TEST_F(LoginTest, EachAnswerGivesItsResult)
{
    struct Case {
        std::string answer;
        Result result;
        std::string message;
    };
    const Case cases[]{
        {Answer(), Result::Success},
        {Answer(R"("user_id": "NULL", "reserved_date": "2020/01/01 09:00")"), Result::Success},
        {Answer(R"("reserved_date": "2026-12-26 14:10:00")"), Result::Success},
        {Answer(R"("reserved_date": "2026-12-26 14:10:01")"), Result::Failed_TooEarlyToEnterRoom, "2026/12/26 14:10"},
        {Answer(R"("reserved_date": "2026-12-26T14:00Z")"), Result::Failed_TooEarlyToEnterRoom, "2026/12/26 23:00"},
        {Answer(R"("reserved_date": "NULL")"), Result::Failed_NoReservation},
        {Answer(R"("reserved_date": "soon")"), Result::Failed_Unknown},
        {Answer(R"("room_id": "null")"), Result::Failed_NoReservation},
        {Answer(R"("user_id": "null")"), Result::Failed_InvalidInput},
        {Answer(R"("user_id": 5)"), Result::Failed_InvalidInput},
        {Answer(R"("success": "true")"), Result::Failed_InvalidInput},
        {Answer(R"("success": false, "failed_reason": "Unknown")"), Result::Failed_Unknown, "Unknown"},
        {Answer(R"("success": false, "failed_reason": "Locked")"), Result::Failed_InvalidInput, "Locked"},
        {"[]", Result::Failed_Unknown},
        {"<html>", Result::Failed_Unknown},
    };
    for (const Case& c : cases) {
        Simulation fresh;
        SimulatedApp& app = fresh.Launch();
        fresh.web->forcedAnswer = HttpResponse{{}, c.answer};
        EXPECT_EQ(TryLogin(app), std::pair(c.result, c.message)) << c.answer;
        EXPECT_EQ(app.Game().LoggedIn(), c.result == Result::Success) << c.answer;
        EXPECT_EQ(app.Game().RoomId(), c.result == Result::Success ? "r" : "") << c.answer;
    }
}

TEST_F(LoginTest, NothingIsPostedOfflineAndAFailedPostIsUnknown)
{
    SimulatedApp& app = simulation.Launch();
    simulation.web->online = false;
    EXPECT_EQ(TryLogin(app).first, Result::Failed_NoInternetConnection);
    EXPECT_THAT(simulation.web->posts, IsEmpty());

    simulation.web->online = true;
    simulation.web->forcedAnswer = HttpResponse{"HTTP status 500", Answer()};
    EXPECT_EQ(TryLogin(app).first, Result::Failed_Unknown);
    EXPECT_EQ(simulation.web->posts.at(0).body, R"({"id":"a@example.com","pwd":"secret"})");
    EXPECT_EQ(simulation.web->posts.at(0).contentType, "application/json");
}

TEST_F(LoginTest, DebugSwitchesNeedDebugModeAndARoleNeedsTheBackEndOnThisMachine)
{
    struct Case {
        bool debug;
        std::string backend;
        RoleEnum role;
    };
    const std::string local = "http://127.0.0.1:8080";
    const Case cases[]{
        {false, "https://backend.test", RoleEnum::Client},
        {true, "https://backend.test", RoleEnum::Client},
        {false, local, RoleEnum::Client},
        {true, local, RoleEnum::Counselor},
    };
    for (const Case& c : cases) {
        Simulation fresh;
        fresh.web->host = c.backend;
        SimulatedApp& app = fresh.Launch({.toml = Format("[debug]\ndebugMode = {}\nsimulateRole = 'Counselor'\n"
                                                         "simulatePlatform = 'Mobile'\n"
                                                         "connectToTestApiEndpoint = true\n",
                                                         c.debug)});
        app.world.log.verbose = true;
        fresh.web->forcedAnswer = HttpResponse{{}, Answer(R"("pwd": "secret")")};
        TryLogin(app);
        EXPECT_EQ(app.Game().CurrentRole(), c.role) << c.debug << c.backend;
        EXPECT_EQ(app.world.Root().name, c.debug ? "VelmoMobile" : "VelmoDesktop");
        EXPECT_EQ(fresh.web->posts.back().url, c.backend + (c.debug ? "/test/api/login.php" : "/api/login.php"));
        EXPECT_THAT(app.log,
                    testing::AllOf(testing::Contains(HasSubstr("requestBody")), Each(Not(HasSubstr("secret")))));

        // The debug control cannot change that either.
        app.Game().Config().SetSimulateRole(RoleEnum::Counselor);
        EXPECT_EQ(app.Game().Config().SimulateRole(), c.role == RoleEnum::Counselor ? c.role : RoleEnum::UseApiResult);
    }
    EXPECT_EQ(simulation.Launch({.platform = RuntimePlatform::Android}).world.Root().name, "VelmoMobile");
}

TEST_F(LoginTest, EmptyFieldsAreMarkedAndSendNothing)
{
    SimulatedApp& app = simulation.Launch();
    app.Click("LoginButton");
    simulation.Step(6);
    EXPECT_TRUE(app.Shows("EmailRequired") && app.Shows("PasswordRequired"));
    EXPECT_THAT(simulation.web->posts, IsEmpty());

    app.Type("EmailField", "a");
    EXPECT_FALSE(app.Shows("EmailRequired"));
    EXPECT_TRUE(app.Shows("PasswordRequired"));
}

TEST_F(LoginTest, OnlyProvenCredentialsAreRememberedAndNeverInThePreferences)
{
    SimulatedApp& app = simulation.Launch();
    UserStorage& storage = *app.storage;
    storage.preferences.SetString("Password", "from an old version");
    app.Click("RememberToggle");
    app.LogIn("client1@example.com", "wrong");
    EXPECT_EQ(storage.credentials.secret, "");
    EXPECT_EQ(simulation.Launch({.storage = app.storage}).Text("PasswordField"), "from an old version");

    app.LogIn("early@example.com");
    EXPECT_EQ(app.Text("LoginButton"), "ログインする");
    EXPECT_EQ(storage.preferences.GetString("Password"), "");
    SimulatedApp& restarted = simulation.Launch({.storage = app.storage});
    EXPECT_EQ(restarted.Text("EmailField"), "early@example.com");
    EXPECT_EQ(restarted.Text("PasswordField"), "demo");

    restarted.Click("RememberToggle");
    restarted.Click("LoginButton");
    EXPECT_EQ(restarted.Text("LoginButton"), "ログイン中...");
    EXPECT_EQ(storage.credentials.secret + storage.preferences.GetString("Email"), "");
}

TEST_F(LoginTest, WithoutProtectedStorageTheToggleSaysThatOnlyTheAddressIsKept)
{
    SimulatedApp& app = simulation.Launch();
    app.Click("RememberToggle");
    simulation.Step();
    EXPECT_FALSE(app.Shows("PasswordNotKept")) << "where the password can be kept";

    app.storage->credentials.available = false;
    app.Click("RememberToggle");
    app.Click("RememberToggle");
    simulation.Step();
    EXPECT_TRUE(app.Shows("PasswordNotKept"));
    EXPECT_THAT(app.Text("PasswordNotKept"), testing::HasSubstr("保存されるのはメールアドレスだけです"));
    app.LogIn("client1@example.com");

    SimulatedApp& restarted = simulation.Launch({.storage = app.storage});
    EXPECT_TRUE(restarted.Shows("PasswordNotKept")) << "told again when it starts with the toggle on";
    EXPECT_EQ(restarted.Text("EmailField") + "|" + restarted.Text("PasswordField"), "client1@example.com|");
    restarted.Click("RememberToggle");
    EXPECT_FALSE(restarted.Shows("PasswordNotKept"));
}

TEST_F(LoginTest, AKeychainThatRefusesThePasswordShowsTheNoteBackAtTheLogin)
{
    SimulatedApp& app = simulation.Launch();
    app.storage->credentials.locked = true;
    app.Click("RememberToggle");
    simulation.Step();
    EXPECT_FALSE(app.Shows("PasswordNotKept"));
    app.LogIn("client1@example.com");
    EXPECT_TRUE(app.Game().LoggedIn());
    app.Click("LoginIndicator");
    EXPECT_TRUE(app.Shows("PasswordNotKept"));
    EXPECT_EQ(app.storage->credentials.secret, "");
    EXPECT_EQ(app.storage->preferences.GetString("Password"), "");
}

TEST_F(LoginTest, APasswordThatIsNotRememberedDoesNotStayInItsField)
{
    SimulatedApp& app = simulation.Launch();
    app.LogIn("client1@example.com");
    EXPECT_TRUE(app.Game().LoggedIn());
    EXPECT_EQ(app.Text("PasswordField"), "");
}

TEST_F(LoginTest, HoldingSpaceAddsUpToTheDebugControlThatCyclesTheRole)
{
    simulation.web->host = "http://localhost:8080";
    SimulatedApp& app = simulation.Launch({.toml = "[debug]\ndebugMode = true\n"});
    const auto hold = [&](double seconds) {
        app.world.input.Press(Key::Space);
        simulation.Run(seconds);
        app.world.input.Release(Key::Space);
        simulation.Run(1);
    };
    hold(4);
    EXPECT_FALSE(app.Game().Config().IsDisplayDetailedDebugItems());
    hold(6.1);
    for (const RoleEnum role : {RoleEnum::Counselor, RoleEnum::Client, RoleEnum::UseApiResult}) {
        app.world.debugGui.Press({10, 10, 300, 30});
        simulation.Step();
        EXPECT_EQ(app.Game().Config().SimulateRole(), role);
    }
}

TEST_F(LoginTest, RapidClicksNeverLeaveAButtonEnlarged)
{
    SimulatedApp& app = simulation.Launch();
    const Vector3& scale = app.Object("LoginButton").transform.localScale;
    for (int click = 0; click < 5; ++click) {
        app.Click("LoginButton");
        simulation.Step(4);
        EXPECT_TRUE(scale.x > 1 && scale.x <= 1.1F) << scale.x;
    }
    simulation.Run(0.3);
    EXPECT_EQ(scale, (Vector3{1, 1, 1}));
}

} // namespace
} // namespace velmo::test
