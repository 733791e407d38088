/*
 * Plays a video file into a mailbox through Qt's media player. The constructor loads the file,
 * connects the callbacks and pauses on the first picture; the second call of `Next` starts
 * playback. `Mode` loads the file into a short-lived player of its own, only to read the track's
 * size and rate.
 */
#include "platform/vision/capture/video_source.h"

#include "platform/base/format.h"

#include <QFile>
#include <QMediaMetaData>

namespace velmo::vision {

namespace {

CaptureError Unreadable(const Path& video, std::string_view cause)
{
    return {CaptureError::Cause::VideoUnreadable, Format("{}: {}", video.string(), cause)};
}

/// Qt's FFmpeg back-end has read the file's header when this returns.
void Load(QMediaPlayer& player, const Path& video)
{
    // Given a URL, Qt 6.4 looks for a Japanese file name in its percent-encoded form.
    auto* file = new QFile(QString::fromStdString(video), &player);
    // The player is the file's parent, so the file stays alive while it is being played and is
    // freed with the player, even when this throws.
    if (!file->open(QIODevice::ReadOnly))
        throw Unreadable(video, file->errorString().toStdString());
    player.setSourceDevice(file);
    // Neither caller has connected an error callback yet, so a failure to load must be noticed
    // here.
    if (player.error() != QMediaPlayer::NoError || player.videoTracks().isEmpty())
        throw Unreadable(video, "not a video that can be read");
}

} // namespace

CaptureMode VideoSource::Mode(const Path& video)
{
    QMediaPlayer player;
    Load(player, video);
    const QMediaMetaData track = player.videoTracks().front();
    const QSize size = track.value(QMediaMetaData::Resolution).toSize();
    const float rate = track.value(QMediaMetaData::VideoFrameRate).toFloat();
    return {size.width(), size.height(), rate, rate, "Video"};
}

VideoSource::VideoSource(const CaptureRequest& request)
    : mailbox_(request.previewEdge, Unreadable(request.video, "no picture can be read"),
               Unreadable(request.video, "the pictures break off"))
{
    player_.setVideoSink(&sink_);
    Load(player_, request.video);
    // Connected before `pause`, so that the first picture reaches the mailbox.
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) { mailbox_.Put(frame); });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this] { mailbox_.Fail(); });
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            mailbox_.End();
    });
    player_.pause();
}

std::optional<Frame> VideoSource::Next(std::stop_token stop)
{
    // `Next` may run on a reader's thread, and the player belongs to the one that made it;
    // `invokeMethod` queues the call there when the two differ.
    if (++framesAskedFor_ == 2)
        QMetaObject::invokeMethod(&player_, &QMediaPlayer::play);
    return mailbox_.Take(stop);
}

} // namespace velmo::vision
