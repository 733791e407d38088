/*
 * Records labelled face samples from a tracker, trains a model on them and lists what a file
 * holds. The three subcommands share one `Options` struct, and each builds a `Workbench` that runs
 * the recognizer in a small world without the application around it. `Record` loads old samples,
 * opens the port, steps the world once for each new frame and saves at the end. `Train` loads the
 * samples, trains and saves to a second name, while `Show` only prints. Failures are thrown and
 * end the command before anything is saved.
 */
#include "tools/commands.h"

#include "platform/system/files.h"
#include "tracking/desktop/driver/expression_mixer.h"
#include "tracking/desktop/expression/mienso_expression.h"
#include "tracking/desktop/mienso.h"

#include <csignal>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

namespace velmo::tools {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(2);
// The world advances by this much for each new frame, however long the frame took to arrive.
constexpr float FrameTime = 1.0F / 30;

// Set by the signal handler and polled by `RecordFrames`. A handler may do little more than write
// to a variable of this type.
volatile std::sig_atomic_t interrupted = 0;

// One struct serves all three commands, as a single run executes just one of them. Defaults are
// taken from freshly made components, so the help text follows the components when they change.
struct Options {
    std::string file;

    std::string label;
    int port = Mienso().listenPort;
    int samples = maxSamples;
    bool clear = false;

    std::string output;
    float cost = MiensoExpression().C;
    std::map<std::string, float> weights;
    bool probabilities = false;
    bool singleCore = false;
};

/// A world that holds a started recognizer, and a receiver that takes no port until it is enabled.
struct Workbench {
    // The order matters: the scope needs the world, and the components need the object.
    // Destruction runs in reverse.
    World world{std::random_device()()};
    World::Scope scope{world};
    SceneObject& object = world.Root().AddChild("Tracker", false);
    Mienso& receiver = object.AddComponent<Mienso>();
    MiensoExpression& recognizer = object.AddComponent<MiensoExpression>();

    // The object is added inactive so that the file name is set and the receiver is disabled
    // before activation. The first step comes after both, and the receiver stays off until
    // `Record` starts it.
    explicit Workbench(const std::string& file)
    {
        world.Provide(MakeSystemUdpSockets());
        recognizer.filename = file;
        receiver.SetEnabled(false);
        object.SetActive(true);
        world.Step(FrameTime);
    }
};

/// Runs one update for each of the tracker's frames, until there are enough samples or the user has had enough.
void RecordFrames(Workbench& bench, const Options& options)
{
    // Starts as a default frame, so a receiver that still answers with an equal one counts as
    // having nothing new.
    Mienso::Frame last;
    while (!interrupted && bench.recognizer.recording
           && bench.recognizer.SampleCount(options.label) < options.samples) {
        const Mienso::Frame frame = bench.receiver.GetMiensoData(bench.recognizer.faceId);
        // The same frame as before means that the tracker has sent nothing since. Stepping the
        // world anyway would feed the recognizer one frame twice.
        if (frame == last) {
            std::this_thread::sleep_for(PollInterval);
            continue;
        }
        last = frame;
        bench.world.Step(FrameTime);
        const int count = bench.recognizer.SampleCount(options.label);
        // The carriage return rewrites the same line, which without a newline needs the flush
        // below. The percentage rounds down: 45 of 200 gives 22. The option's range starts at 1,
        // so the division is never by zero.
        fmt::print("\r{}: {} of {} samples ({}%)", options.label, count, options.samples,
                   100 * count / options.samples);
        std::fflush(stdout);
    }
    fmt::print("\n");
}

void Record(const Options& options)
{
    Workbench bench(options.file);
    MiensoExpression& recognizer = bench.recognizer;
    // Minutes of holding a face should not end in a file that cannot be written.
    if (const Path folder = std::filesystem::absolute(options.file).parent_path(); access(folder.c_str(), W_OK) != 0)
        throw FileError(folder, std::generic_category().message(errno));
    // Earlier samples are loaded so that saving keeps them; a file that does not exist yet starts
    // out empty.
    if (std::filesystem::exists(options.file))
        recognizer.LoadFromFile();

    // Must come before `ClearExpression`, which takes no argument and works on the label set here.
    recognizer.calibrationExpression = options.label;
    if (options.clear)
        recognizer.ClearExpression();
    // Counted after clearing, so the comparison at the end measures what this run added.
    const int before = recognizer.SampleCount(options.label);
    if (before >= options.samples)
        throw FileError(options.file,
                        Format("has {} samples of {} already; --clear starts anew", before, options.label));
    // `CaptureCalibrationData` reports through this flag: if it is off again after the call, the
    // label found no room.
    recognizer.recording = true;
    recognizer.CaptureCalibrationData();
    if (!recognizer.recording)
        throw FileError(options.file, Format("has no room for more than {} labels", MiensoExpression::MaxLabels));

    bench.receiver.listenPort = options.port;
    bench.receiver.Start();
    if (!bench.receiver.Listening())
        throw std::runtime_error("no port is free for the tracker's frames");
    // Installed only once the port is open. Until then Ctrl+C ends the program as usual, and from
    // here on it ends the loop so that the samples are saved.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });
    fmt::print("Waiting for the tracker on {}:{}. Ctrl+C stops and saves.\n", bench.receiver.listenAddress,
               bench.receiver.listenPort);
    std::fflush(stdout);

    RecordFrames(bench, options);
    // Throwing ahead of `SaveToFile` keeps the old file, even when `--clear` has dropped the
    // label's samples in memory.
    if (recognizer.SampleCount(options.label) == before)
        throw std::runtime_error("nothing was recorded, and the file is left as it was");
    recognizer.SaveToFile();
    fmt::print("Saved {}\n", options.file);
}

void Train(const Options& options)
{
    Workbench bench(options.file);
    MiensoExpression& recognizer = bench.recognizer;
    recognizer.LoadFromFile();
    recognizer.C = options.cost;
    recognizer.weightMap = options.weights;
    // The user's weights are already in the map, and `try_emplace` leaves a present label alone,
    // so the defaults fill in only the labels that `--weight` did not name.
    for (const auto& entry : DefaultExpressions())
        recognizer.weightMap->try_emplace(entry->trigger, entry->errorWeight);
    recognizer.enableProbabilityTraining = options.probabilities;
    recognizer.useThunderSVM = !options.singleCore;

    const bool trained = recognizer.TrainModel();
    // Printed before the result is checked, so the warnings are seen when training fails too.
    for (const std::string& warning : recognizer.warnings)
        fmt::print("{}\n", warning);
    if (!trained)
        throw FileError(options.file, "no model could be trained");
    // The accuracy is a fraction: 0.875 is shown as 87.50%.
    fmt::print("{}Accuracy: {:.2f}%\n", recognizer.confusionMatrixString, 100 * recognizer.accuracy);
    // Changed only after loading and training, so IN is read and OUT is written. If both are the
    // same file, it is replaced with its samples and the new model.
    recognizer.filename = options.output;
    recognizer.SaveToFile();
    fmt::print("Saved {}\n", options.output);
}

void Show(const Options& options)
{
    Workbench bench(options.file);
    MiensoExpression& recognizer = bench.recognizer;
    recognizer.LoadFromFile();
    for (const std::string& label : recognizer.GetExpressions())
        fmt::print("{}: {} of {} samples\n", label, recognizer.SampleCount(label), maxSamples);
    if (recognizer.modelReady)
        fmt::print("Model: {}\n", fmt::join(recognizer.GetClassLabels(), ", "));
    else
        fmt::print("No model has been trained.\n");
}

} // namespace

void AddExpressionsCommand(CLI::App& program)
{
    const auto options = std::make_shared<Options>();
    CLI::App& expressions = *program.add_subcommand("expressions", "Teach the expression recognizer your own face");
    expressions.require_subcommand(1);

    CLI::App& record =
        *expressions.add_subcommand("record", "Add samples of one expression from a running facetracker");
    record.add_option("FILE", options->file, "The model file; it is created if need be")->required();
    // The check follows CLI11's convention: an empty answer accepts the value, and other text is
    // the error message.
    record.add_option("LABEL", options->label, "neutral, fun, joy, angry, sorrow and surprise show on the avatar")
        ->required()
        ->check([](const std::string& label) { return label.empty() ? "must not be empty" : ""; });
    record.add_option("--port", options->port, "The UDP port that the tracker sends to")
        ->check(CLI::Range(1, HighestPort))
        ->capture_default_str();
    record.add_option("--samples", options->samples, "Stop when the label has this many")
        ->check(CLI::Range(1, maxSamples))
        ->capture_default_str();
    record.add_flag("--clear", options->clear, "Drop the label's earlier samples");
    record.callback([options] { Record(*options); });

    CLI::App& train = *expressions.add_subcommand("train", "Train a model on the recorded samples and test it");
    train.add_option("IN", options->file, "The model file with the samples")->required();
    train.add_option("OUT", options->output, "Gets the samples and the model; may be IN")->required();
    train.add_option("--cost", options->cost, "Higher fits the samples more closely")->capture_default_str();
    train.add_option(
        "--weight", options->weights,
        "LABEL WEIGHT: the cost of missing a label, which is by default high for neutral and 1 for others");
    train.add_flag("--probabilities", options->probabilities, "Also learn probability estimates (slower)");
    train.add_flag("--single-core", options->singleCore, "Train on one core only");
    train.callback([options] { Train(*options); });

    CLI::App& show = *expressions.add_subcommand("show", "List the samples and the model of a file");
    show.add_option("FILE", options->file, "The model file")->required();
    show.callback([options] { Show(*options); });
}

} // namespace velmo::tools
