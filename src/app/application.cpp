#include "app/application.h"

#include "app/scenes/scenes.h"
#include "app/services.h"
#include "app/version.h"
#include "platform/phone/restarter.h"
#include "platform/system/memory_return.h"
#include "platform/system/settings_file.h"
#include "platform/view/qt_translations.h"

#include <csignal>
#include <random>

#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>

namespace velmo {

namespace {

constexpr ScreenSize DesktopSize{1280, 720};
constexpr QSize SmallestDesktopSize(800, 450);
constexpr ScreenSize PhoneSize{390, 844};
constexpr QSize SmallestPhoneSize(360, 360);

volatile std::sig_atomic_t terminationRequested = 0;

constexpr const char* FatalErrorTitle = "Velmoを起動できませんでした";

Path DataFolder(const Options& options)
{
    if (!options.dataDir.empty())
        return std::filesystem::weakly_canonical(std::filesystem::absolute(options.dataDir));
    return Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "velmo";
}

/// The folder comes to hold personal pictures and chat logs, so a new one is its owner's alone. One that cannot be
/// written would lose the user's choices and pictures without a word, so it stops the start as a bad setting does.
void CreatePrivateFolder(const Path& folder)
{
    try {
        if (std::filesystem::create_directories(folder))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        const Path probe = folder / ".velmo-write-test";
        WriteFileAtomically(probe, AsBytes(std::string_view("ok")));
        std::filesystem::remove(probe);
    } catch (const std::exception& error) {
        throw SettingsError(Format("{}: the data folder cannot be used: {}", folder.string(), error.what()));
    }
}

} // namespace

Application::Application(int& argc, char** argv, const Options& options)
{
    ReturnLargeBlocksWhenFreed();
    const Path dataFolder = DataFolder(options);
    SettingsFile file = SettingsFile::Load(options.config.empty() ? dataFolder / "velmo.toml" : options.config);
    const AppSettings settings = ReadAppSettings(file);
    CreatePrivateFolder(dataFolder);

    WorldWindow::PrepareProcess();
    qt_.emplace(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setDesktopFileName("velmo");
    TranslateQtIntoJapanese();

    world_.emplace(std::random_device()());
    world_->log.verbose = log::ProcessLog().verbose = options.verbose || settings.config->DebugMode();
    const World::Scope scope(*world_);
    ProvideRealServices(*world_, settings, dataFolder, options.microphone);
    StartScene(*world_, settings, options.scene);
    OpenWindow(settings.config->Platform());
}

void Application::OpenWindow(PlatformEnum platform)
{
    const bool phone = platform == PlatformEnum::Mobile;
    world_->screen.size = phone ? PhoneSize : DesktopSize;
    world_->screen.requestedSize = world_->screen.size;
    // The bootstrap shows nothing; running it now lets the first picture be the login.
    world_->Step(0);

    window_.emplace(*world_, QUrl("qrc:/Velmo/Main.qml"));
    window_->setTitle(ProductName);
    window_->setIcon(QIcon(":/Velmo/icons/logo.svg"));
    window_->setMinimumSize(phone ? SmallestPhoneSize : SmallestDesktopSize);
    if (phone) {
        // Minimising the phone's window stands for its move to the background.
        QObject::connect(&*window_, &QWindow::windowStateChanged,
                         [this](Qt::WindowState state) { world_->SetPaused(state == Qt::WindowMinimized); });
    }
    window_->show();
}

void Application::QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { terminationRequested = 1; });
    auto* signalPoll = new QTimer(&*window_);
    signalPoll->callOnTimeout([this] {
        if (terminationRequested)
            world_->RequestQuit();
    });
    signalPoll->start(std::chrono::milliseconds(100));
}

int Application::Run()
{
    QuitOnSignals();
    QObject::connect(&*window_, &WorldWindow::ended, [] { QCoreApplication::exit(); });
    return QApplication::exec();
}

int RunApplication(int argc, char** argv, const Options& options, const std::function<int(Application&)>& use)
{
    // Qt removes its own options from the list.
    const std::vector<std::string> arguments(argv, argv + argc);
    {
        Application application(argc, argv, options);
        const int status = use(application);
        if (!application.GetWorld().State<Restarter>().IsRelaunching())
            return status;
    }
    RelaunchProcess(arguments);
}

int ReportFatalError(const std::exception& error)
{
    log::Error("{}", error.what());
    return dynamic_cast<const SettingsError*>(&error) ? 2 : 1;
}

void ShowFatalErrorWindow(const std::exception& error, int argc, char** argv)
{
    // Without a display Qt would end the process before the message could be read anywhere.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    std::optional<QApplication> qt;
    if (!QCoreApplication::instance())
        qt.emplace(argc, argv);
    const bool isSettings = dynamic_cast<const SettingsError*>(&error) != nullptr;
    const char* cause = isSettings ? "設定ファイルかデータフォルダを使えません。" : "予期しないエラーが起きました。";
    QMessageBox box(
        QMessageBox::Critical, QString::fromUtf8(FatalErrorTitle),
        QString::fromStdString(Format("{}\n下の内容を運営担当者へお伝えください。\n\n{}", cause, error.what())));
    // What the settings say, paths included, must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.addButton(QString::fromUtf8("閉じる"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace velmo
