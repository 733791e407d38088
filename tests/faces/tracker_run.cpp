/*
 * Runs the tracker as a child process and collects its exit status, its texts and the faces it
 * sends. The receiver is bound and listening before the process starts, so that the port is known
 * for the arguments and no early packet is missed.
 */
#include "faces/tracker_run.h"

#include "platform/system/files.h"
#include "platform/system/udp/udp_sockets.h"

#include <chrono>

#include <QProcess>

namespace velmo::test {

namespace {

constexpr int FirstPort = 21573;
constexpr int PatienceMilliseconds = 120'000;

} // namespace

TrackerRun RunTracker(const std::vector<std::string>& arguments)
{
    TrackerRun run;
    const std::shared_ptr<UdpSockets> sockets = MakeSystemUdpSockets();
    int port = FirstPort;
    std::unique_ptr<UdpReceiver> receiver;
    // A port that cannot be bound is skipped, so several runs can go on side by side.
    while (!(receiver = sockets->Bind("127.0.0.1", port)))
        ++port;
    receiver->StartReceiving([&](ByteView datagram) {
        if (const std::optional<MiensoData> face = MiensoData::readFromPacket(datagram, 0))
            run.faces.push_back(*face);
    });

    QStringList all;
    for (const std::string& argument : arguments)
        all << QString::fromStdString(argument);
    QProcess process;
    // Taken before the start, so that no face can carry an earlier time.
    run.startTime = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    process.start(QString::fromStdString(ProgramFolder() / "facetracker"), all << "-p" << QString::number(port));
    // After a timeout or a crash the status stays at -1. A process that still runs is killed when
    // `process` is destroyed.
    if (process.waitForFinished(PatienceMilliseconds) && process.exitStatus() == QProcess::NormalExit)
        run.exitStatus = process.exitCode();
    run.output = process.readAllStandardOutput().toStdString();
    run.errors = process.readAllStandardError().toStdString();
    // The handler writes into `run` by reference, so receiving has to end before the result is
    // handed over.
    receiver.reset();
    return run;
}

} // namespace velmo::test
