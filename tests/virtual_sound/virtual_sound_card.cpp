/*
 * Runs a PulseAudio server as a child process and carries the users' microphones and speakers as
 * channels of one null sink, so that a single recording of its monitor holds them in step. The
 * constructor starts the server with its sinks, waits until it answers and then plugs in the
 * microphones as modules that can be swapped while it runs. Other processes reach the card through
 * the settings from `Environment`. `Speak` plays into one user's channel and cuts the recording
 * where that sound begins. Channel numbers follow from the order of the users, which therefore
 * must not change.
 */
#include "virtual_sound/virtual_sound_card.h"

#include "platform/base/format.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace velmo::test {
namespace {

using audio::SampleRate;

// `remix=no` keeps the mono device on its one channel instead of mixing it with the others. A sink
// "client1_mouth" on "bus" with channel 2 gets `master_channel_map=aux2`.
std::string Remap(const std::string& kind, const std::string& name, const std::string& master, std::size_t channel)
{
    return Format("master={2} channels=1 channel_map=mono master_channel_map=aux{3} remix=no"
                  " {0}_name={1} {0}_properties=device.description={1}",
                  kind, name, master, channel);
}

// The floats of the channels are interleaved. With 4 channels, sample 1 of channel 2 is float 1 *
// 4 + 2 = 6, at byte 24. An incomplete frame at the end is dropped by the division.
Samples ReadChannel(const Bytes& recording, std::size_t channel, std::size_t channelCount)
{
    Samples samples(recording.size() / sizeof(float) / channelCount);
    for (std::size_t i = 0; i < samples.size(); ++i)
        std::memcpy(&samples[i], &recording[(i * channelCount + channel) * sizeof(float)], sizeof(float));
    return samples;
}

} // namespace

VirtualSoundCard::VirtualSoundCard(std::vector<std::string> users)
    : users_(std::move(users))
{
    // Without `norewinds` an idle null sink renders two seconds at a time.
    std::vector<std::string> arguments{
        "-n", "--daemonize=no", "--exit-idle-time=-1", "--realtime=yes",
        Format("--load=module-null-sink sink_name=bus rate={} format=s16le norewinds=1 channels={} channel_map={}",
               SampleRate, 2 * users_.size(), ChannelMap())};
    // What is played into the "mouth" sink lands on the channel that the user's microphone source
    // reads back from the monitor.
    for (const std::string& user : users_) {
        const std::size_t channel = MicrophoneChannel(user);
        arguments.push_back("--load=module-remap-sink " + Remap("sink", user + "_mouth", "bus", channel));
        arguments.push_back("--load=module-remap-sink " + Remap("sink", user + "_speaker", "bus", channel + 1));
    }
    arguments.push_back(
        Format("--load=module-native-protocol-unix socket={} auth-anonymous=1", (folder_ / "native").string()));

    // With its home and state in the temporary folder, the server neither reads nor changes the
    // settings of whoever runs the tests.
    std::vector<std::string> environment{"DBUS_SESSION_BUS_ADDRESS=disabled:"};
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
        environment.push_back(Format("{}={}", name, folder_.GetPath().string()));
    server_.emplace("pulseaudio", arguments, environment);
    // The process exists before its socket does, so `pactl` is run afresh until one call gets an
    // answer.
    if (!WaitUntil([&] { return Program("pactl", {"-s", Server(), "info"}).Wait() == 0; }))
        throw std::runtime_error("pulseaudio did not start: " + server_->Errors());
    // Has to come last, because it talks to the running server through `pactl`.
    for (const std::string& user : users_)
        PlugMicrophone(user);
}

VirtualSoundCard::~VirtualSoundCard()
{
    server_->Stop();
}

// Blocks the caller for the whole time. The server cannot catch or delay SIGSTOP, and its
// connections stay open meanwhile.
void VirtualSoundCard::Freeze(double seconds) const
{
    kill(server_->Id(), SIGSTOP);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    kill(server_->Id(), SIGCONT);
}

// Sets the default sink but no default source, so a process must be told the name from
// `Microphone` separately.
std::vector<std::string> VirtualSoundCard::Environment(const std::string& user) const
{
    return {"PULSE_SERVER=" + Server(), "PULSE_SINK=" + user + "_speaker"};
}

// Replaces values that are already set. It has to run before this process connects to PulseAudio,
// as an open connection does not follow the change.
void VirtualSoundCard::UseHere(const std::string& user) const
{
    for (const std::string& setting : Environment(user)) {
        const std::size_t equals = setting.find('=');
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
}

// `meanwhile` runs on the calling thread at each check of a wait, so a slow one delays noticing
// that the player has ended.
Tape VirtualSoundCard::Speak(const std::string& user, SampleView sound, const std::function<void()>& meanwhile) const
{
    const TemporaryFolder files;
    const Samples script = Join({sound, Silence(1)});
    WriteFileAtomically(files / "said",
                        {reinterpret_cast<const std::uint8_t*>(script.data()), script.size() * sizeof(float)});
    // The file must exist before the first check, since `file_size` throws for a missing one.
    WriteFileAtomically(files / "heard", {});
    const auto stream = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {"-s", Server(), "--raw", "--format=float32ne", Format("--rate={}", SampleRate)});
        return std::make_unique<Program>("pacat", std::move(arguments));
    };
    const auto await = [&](const std::function<bool()>& condition) {
        if (!WaitUntil([&] { return meanwhile(), condition(); }))
            throw std::runtime_error("the virtual sound card has stopped: " + server_->Errors());
    };

    const std::size_t channels = 2 * users_.size();
    const auto recorder = stream({"--record", "-d", "bus.monitor", "--latency-msec=10", "--no-remix",
                                  Format("--channels={}", channels), "--channel-map=" + ChannelMap(), files / "heard"});
    // Playing starts only when the recorder has delivered something; otherwise the first words
    // could be missing from the tape.
    await([&] { return std::filesystem::file_size(files / "heard") > 0; });
    const auto player =
        stream({"--playback", "-d", user + "_mouth", "--channels=1", "--latency-msec=200", files / "said"});
    await([&] { return player->HasEnded(); });
    recorder->Stop();

    const Bytes recording = ReadFile(files / "heard");
    const Samples mouth = ReadChannel(recording, MicrophoneChannel(user), channels);
    // An idle null sink gives exact zeros, so the first other sample is where the speech begins.
    // Zeros at the start of `sound` are cut off too. If nothing arrived, the mouth and the ears
    // come out empty.
    const auto start = std::ranges::find_if(mouth, [](float sample) { return sample != 0; }) - mouth.begin();
    Tape tape{.mouth{mouth.begin() + start, mouth.end()}};
    for (const std::string& listener : users_) {
        // The cut is the same for each ear as for the mouth, so equal indices mean the same moment
        // and a delay can be read off directly.
        const Samples ear = ReadChannel(recording, MicrophoneChannel(listener) + 1, channels);
        tape.ears[listener].assign(ear.begin() + start, ear.end());
    }
    return tape;
}

// The microphone must be plugged in: its module number is taken out of the map, and without an
// entry there is no value to take.
void VirtualSoundCard::UnplugMicrophone(const std::string& user)
{
    Control({"unload-module", microphoneModules_.extract(user).mapped()});
}

void VirtualSoundCard::PlugMicrophone(const std::string& user)
{
    PlugMicrophone(user, MicrophoneChannel(user));
}

// The old source goes first, because the new one bears the same name. For the second user the
// microphone moves from channel 2 to channel 3.
void VirtualSoundCard::HoldMicrophoneToSpeaker(const std::string& user)
{
    UnplugMicrophone(user);
    PlugMicrophone(user, MicrophoneChannel(user) + 1);
}

void VirtualSoundCard::PlugMicrophone(const std::string& user, std::size_t channel)
{
    const std::string module =
        Control({"load-module", "module-remap-source", Remap("source", Microphone(user), "bus.monitor", channel)});
    // `pactl` prints the new module's number and a line break. `UnplugMicrophone` needs the bare
    // number.
    microphoneModules_[user] = module.substr(0, module.find('\n'));
}

std::string VirtualSoundCard::Server() const
{
    return "unix:" + (folder_ / "native").string();
}

std::string VirtualSoundCard::Control(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), {"-s", Server()});
    Program control("pactl", std::move(arguments));
    if (control.Wait() != 0)
        throw std::runtime_error("pactl failed: " + control.Errors());
    return control.Output();
}

// Of two users, the first has channels 0 and 1, the second 2 and 3. The user must be one of those
// given to the constructor; a stranger would get 4, which is beyond the sink.
std::size_t VirtualSoundCard::MicrophoneChannel(const std::string& user) const
{
    return 2 * static_cast<std::size_t>(std::ranges::find(users_, user) - users_.begin());
}

// Two users give "aux0,aux1,aux2,aux3". The sink and the recorder must use the same map, or the
// recorded channels would not match `MicrophoneChannel`.
std::string VirtualSoundCard::ChannelMap() const
{
    std::string map = "aux0";
    for (std::size_t channel = 1; channel < 2 * users_.size(); ++channel)
        map += Format(",aux{}", channel);
    return map;
}

} // namespace velmo::test
