// Live media from this client through nginx back to it, with a PulseAudio null sink as the loudspeaker, HLS
// playback, and the whole client in a class whose nginx restarts. All of it runs in real time; the results are the
// counters.

#include "bench/support/FfmpegWork.h"
#include "bench/support/Figures.h"
#include "bench/support/Measuring.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/Stream.h"
#include "media/stream/StreamUtil.h"
#include "platform/base/Concat.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/display/Window.h"
#include "platform/events/EventLoop.h"
#include "platform/media/HlsPlayer.h"
#include "platform/media/LiveStream.h"
#include "platform/media/Sound.h"
#include "platform/media/Video.h"
#include "platform/media/capture/CameraCapture.h"
#include "platform/media/capture/MicrophoneCapture.h"
#include "platform/media/sound/Mixer.h"
#include "platform/time/Frames.h"
#include "rehearsal/Playlists.h"
#include "session/meeting/IMeetingModel.h"
#include "support/ClassroomTest.h"
#include "support/MediaTools.h"
#include "support/Nginx.h"
#include "support/SoundServer.h"
#include "support/Waiting.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <numeric>

namespace velquo::bench {
namespace {

using namespace test;

// Starts the sound server on the first call and keeps it for all later ones. The post routine ends
// it when the QCoreApplication is destroyed, rather than leaving it to the destruction of statics
// after main().
void needSoundServer() {
    static std::optional<SoundServer> server;
    if (!server) {
        server.emplace();
        qAddPostRoutine([] { server.reset(); });
    }
}

// `time` must come from MediaClock too, or the difference means nothing. Dividing by a
// floating-point 1.0ms keeps the fraction of a millisecond.
double millisecondsSince(MediaTime time) {
    return (MediaClock::now() - time) / 1.0ms;
}

void report(benchmark::State& state, const std::vector<double>& delays) {
    state.counters["samples"] = static_cast<double>(delays.size());
    state.counters["median_ms"] = median(delays);
    state.counters["p95_ms"] = percentile(delays, 95);
}

/// A stream that is published and played at once.
struct Loop {
    Loop() {
        // The sound server has to run before anything plays. Play is requested before publish, so
        // the player is already asking for the stream when its first data are sent.
        needSoundServer();
        played->play("loop");
        published->publish("loop");
    }

    // The order of these members matters: the connection's initialiser needs nginx's address, and
    // the streams need the connection. Destruction runs backwards, so the streams and the
    // connection go before the server does.
    Nginx nginx;
    DeviceFiles files;
    std::shared_ptr<MediaConnection> connection = connectTo(nginx.rtmpUrl());
    std::shared_ptr<LiveStream> published = make<LiveStream>(connection);
    std::shared_ptr<LiveStream> played = make<LiveStream>(connection);
};

/// Times each picture from the camera to the painted stage. Its number is in the greys of its two halves.
class PictureTimer : public Object {
public:
    explicit PictureTimer(Loop& loop) : loop_(loop) {
        // The setting comes before Camera::available(), which is to find this file as the camera.
        // Frame N carries two digits in base 12, N % 12 on the left and N / 12 on the right, each
        // as the luma 30 + 16 * digit. Frame 100 thus has the digits 4 and 8, with lumas 94 and
        // 158.
        Settings::current().camera =
            loop.files.video("color=gray:200x200:15,geq='30+16*if(lt(X,100),mod(N,12),floor(N/12))':128:128", 8);
        camera_ = make<Camera>(Camera::available().at(0));
        camera_->setMode({200, 200}, 15);
        camera_->setQuality(0, 80);
        stage_->addChild(make<Video>(QSizeF(SHOWN)))->attach(loop.played);
        // The viewer's callback and the frame listener both lead to paint(), so a picture may be
        // painted twice; paint() counts it once.
        loop.played->addViewer(*this, {this, [this] { post({this, &PictureTimer::paint}); }});
        // In a class, level meters and the marquee keep the frames ticking, and a picture waits for the next frame.
        addFrameListener({this, &PictureTimer::onFrame});
    }
    ~PictureTimer() override {
        // Both registrations hold a pointer to this object, so they must end before it does.
        removeFrameListener({this, &PictureTimer::onFrame});
        loop_.played->removeViewer(*this);
    }

    void attachCamera() {
        // Separate from the constructor, so that a benchmark can let the player settle before the
        // first picture is captured. The subscription is made before the camera is attached, so
        // that a picture's time is noted before it is sent. The callback owns a share of the map
        // and never touches the timer itself. When a number comes round again, the newer time
        // replaces the older.
        const auto capture = camera_->capture();
        subscription_ = capture->channel().captured.subscribe([taken = taken_](const CapturedPicture& picture) {
            (*taken->lock())[numberOf(picture.image)] = picture.time;
        });
        loop_.published->attachCamera(camera_);
    }

    std::vector<double> delays;

private:
    static int numberOf(const QImage& image) {
        const auto digit = [&](int x) {
            // Turns a full-range grey back into video luma (0 to 255 becomes 16 to 235) and undoes
            // 30 + 16 * digit. Luma 94 arrives as grey 91, which gives 64.2 / 16 + 0.5 = 4.5 and
            // is cut to 4. The steps of 16 leave room for compression errors of nearly 8 either
            // way.
            return toInt32((qGray(image.pixel(x, 50)) * 219.0 / 255 + 16 - 30) / 16 + 0.5);
        };
        // Samples the middle of each half, away from the edge between them, which compression and
        // scaling blur. Using the width lets the same code read the captured picture of 200 pixels
        // and the painted one of 160.
        return digit(image.width() / 4) + 12 * digit(image.width() * 3 / 4);
    }

    // After the frame's listeners, the video's among them.
    void onFrame() { post({this, &PictureTimer::paint}); }

    /// Reads the number of the picture that the stage shows.
    void paint() {
        // Rendering comes before the clock is read, so its cost is part of the delay.
        stage_->render();
        // Until a picture has arrived, the stage shows no number to read.
        if (loop_.played->picture().isNull())
            return;
        const int number = numberOf(stage_->image().copy(QRect{{}, SHOWN}));
        const auto taken = taken_->lock();
        // The exchange runs only for a number that was captured, and it differs only when the
        // picture is new on the stage. Painting 7, 7, 8 therefore gives two delays. The first
        // picture always counts, as `shown_` starts empty.
        if (const auto found = taken->find(number); found != taken->end() && std::exchange(shown_, number) != number)
            delays.push_back(millisecondsSince(found->second));
    }

    static constexpr QSize SHOWN{160, 160};

    Loop& loop_;
    std::shared_ptr<Stage> stage_ = make<Stage>(QSize(1024, 768));
    std::shared_ptr<Camera> camera_;
    // Shared with the capture callback, and locked because that callback need not run on the
    // thread that paints.
    std::shared_ptr<Locked<std::map<int, MediaTime>>> taken_ = std::make_shared<Locked<std::map<int, MediaTime>>>();
    std::optional<int> shown_;
    Subscription subscription_;
};

/// A microphone as the class sets it up, which hears a beep in the second half of every second.
std::shared_ptr<Microphone> beepingMicrophone(DeviceFiles& files) {
    // The tone lasts 100 ms, from 0.5 s to 0.6 s of the sound. captureToLoudspeakerBuffer() relies
    // on that start when it counts frames, so the two must change together.
    Settings::current().microphone = files.sound("aevalsrc='0.3*sin(2*PI*700*t)*between(t,0.5,0.6)':s=16000");
    auto microphone = Microphone::find(Microphone::Kind::ENHANCED);
    // One frame per packet, so that no frame waits for a second one before it is sent.
    microphone->setSettings({.noiseSuppressionLevel = -20, .silenceLevel = 0, .framesPerPacket = 1});
    return microphone;
}

void captureToScreen(benchmark::State& state) {
    for (auto _ : state) {
        Loop loop;
        PictureTimer timer(loop);
        timer.attachCamera();
        runFor(15s);
        report(state, timer.delays);
    }
}

void firstKeyFrameToScreen(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> delays;
        while (delays.size() < 10) {
            // A fresh server, connection and camera each time, since only the first picture of a
            // stream is of interest here.
            Loop loop;
            PictureTimer timer(loop);
            // Gives connecting and the request to play time to finish, so that they are not part
            // of the delay.
            runFor(500ms);
            timer.attachCamera();
            std::ignore = waitUntil([&] { return !timer.delays.empty(); });
            // If no picture came before the wait ran out, at() throws instead of letting a false
            // delay into the figures.
            delays.push_back(timer.delays.at(0));
        }
        report(state, delays);
    }
}

void captureToLoudspeakerBuffer(benchmark::State& state) {
    struct Beeps {
        int frames = 0;
        // When the latest beep began, until the loudspeaker's side takes it. A beep that is never
        // heard is replaced by the next and adds no delay.
        std::optional<MediaTime> pending;
        std::vector<double> delays;
    };
    for (auto _ : state) {
        Loop loop;
        const auto microphone = beepingMicrophone(loop.files);
        const auto beeps = std::make_shared<Locked<Beeps>>();
        const auto capture = microphone->capture();
        // Counting 50 frames to the second, frame 25 is the one that starts at 0.5 s, with the
        // beep. One frame is taken off to get from the sound's time to the frame's start. The
        // count must begin with the first captured frame, or the beep would fall elsewhere in it.
        const Subscription atMicrophone = capture->channel().captured.subscribe([beeps](const CapturedSound& sound) {
            if (const auto now = beeps->lock(); now->frames++ % 50 == 25)
                now->pending = sound.time - VOICE_FRAME;
        });
        const Subscription atLoudspeaker = Mixer::instance().output.subscribe([beeps](const Samples& block) {
            // Looking at positive samples is enough, as a tone of 700 Hz peaks every 1.4 ms.
            const bool isLoud = std::ranges::any_of(block, [](Sample sample) { return sample > 1000; });
            // The first loud block takes the pending time and leaves it empty, so the rest of the
            // same beep adds nothing.
            if (const auto now = beeps->lock(); isLoud && now->pending)
                now->delays.push_back(millisecondsSince(*std::exchange(now->pending, std::nullopt)));
        });
        loop.published->attachAudio(microphone);
        runFor(40s);
        report(state, beeps->get().delays);
    }
}

void recoveryFromAStall(benchmark::State& state) {
    for (auto _ : state) {
        Loop loop;
        PictureTimer timer(loop);
        timer.attachCamera();
        loop.published->attachAudio(beepingMicrophone(loop.files));
        runFor(2s);
        loop.nginx.suspend();
        runFor(3s);
        loop.nginx.resume();

        const MediaTime resumed = MediaClock::now();
        // Drops the delays from before and during the stall, so that the checks below see only
        // pictures painted since nginx resumed.
        timer.delays.clear();
        double pictureLateUntil = 0, soundLateUntil = 0;
        // The condition never holds, so the wait always runs its full 3 s and serves as a polling
        // loop. Each check that finds something late moves its mark to the present. If pictures
        // are last found late at 1,400 ms, `picture_ms` is about 1,400, even if they had been on
        // time for a while before.
        std::ignore = waitUntil(
            [&] {
                // No picture at all since the resumption counts as late.
                if (timer.delays.empty() || timer.delays.back() > 100)
                    pictureLateUntil = millisecondsSince(resumed);
                // Sound has no numbers to time, so its lateness is judged by how much of it is
                // waiting to be played.
                if (loop.played->audioBufferLength() > 80ms)
                    soundLateUntil = millisecondsSince(resumed);
                return false;
            },
            3s);
        state.counters["picture_ms"] = pictureLateUntil;
        state.counters["sound_ms"] = soundLateUntil;
    }
}

/// The whole client in a class whose teacher is seen and heard through nginx, with its clock following real time.
class RestartedMediaServer : public ClassroomTest {
public:
    RestartedMediaServer() {
        Attendee teacher = Attendee::teacher(TEACHER, "林老师");
        teacher.isSpeaking = teacher.isOnCamera = true;
        // The teacher joins, already speaking and on camera, before the client enters. The
        // constructor returns only once picture and sound have arrived, so each outage starts from
        // a working class.
        classroom.join(teacher);
        enter();
        publishTeacher();
        if (!runUntil([&] { return isBack(); }, 30s))
            throw std::runtime_error("The teacher was never seen and heard");
    }
    ~RestartedMediaServer() override { TearDown(); }

    /// From nginx listening again after `outage` to the teacher's picture and sound, as far as 30 s.
    Milliseconds timeBackAfter(Seconds outage) {
        nginx.stop();
        // Destroys the ffmpeg processes of the old server; publishTeacher() starts new ones once
        // nginx listens again.
        publishers_.clear();
        // Waits out the whole outage while the client keeps running and its clock moves, so that
        // its attempts to reconnect take their usual course.
        runUntil([] { return false; }, outage);
        nginx.start();
        const Milliseconds started = now();
        publishTeacher();
        // The result is not needed: if the teacher does not come back, the time returned is about
        // 30 s, far over the limit in figures().
        runUntil([&] { return isBack(); }, 30s);
        return now() - started;
    }

private:
    // GoogleTest's fixture demands a body, but this one is driven by a benchmark, which is also
    // why the destructor calls TearDown() itself.
    void TestBody() override {}

    /// Runs the event loop, and moves the client's clock along with real time.
    bool runUntil(const std::function<bool()>& condition, Seconds limit) {
        const Milliseconds end = now() + limit;
        for (Milliseconds last = now(); !condition(); last = now()) {
            if (now() > end)
                return false;
            runFor(10ms);
            // Advances by the time that really passed, not by the nominal 10 ms: if the event loop
            // took 13 ms, the client's clock moves 13 ms.
            advance(now() - last);
        }
        return true;
    }

    void publishTeacher() {
        // The names come from the same StreamUtil function that isBack() uses through nameOf(), so
        // what ffmpeg publishes is what is looked up.
        const auto urlOf = [&](StreamMedia media) { return nginx.rtmpUrl() + "/" + nameOf(media); };
        publishers_.push_back(
            publishWithFfmpeg("-f lavfi -i color=lime -c:v libx264 -tune zerolatency", urlOf(StreamMedia::VIDEO)));
        publishers_.push_back(
            publishWithFfmpeg("-f lavfi -i sine=500 -c:a libspeex -ar 16000", urlOf(StreamMedia::AUDIO)));
    }

    QString nameOf(StreamMedia media) const {
        return StreamUtil::getStreamId(*model<IMeetingModel>().meetingVO(), TEACHER, media);
    }

    bool isBack() const {
        // Looks the stream up anew at each check and allows for there being none. Green and 500 Hz
        // match the lime picture and the sine that publishTeacher() sends.
        const auto video = model<IStreamModel>().getStream(nameOf(StreamMedia::VIDEO));
        return video && shows(video->picture(), Qt::green) && loudspeaker_.hears(500);
    }

    MixerTap loudspeaker_;
    std::vector<std::unique_ptr<ChildProcess>> publishers_;
};

/// Outages shorter and longer than the longest wait between two attempts to connect again.
void backAfterMediaServerRestart(benchmark::State& state) {
    for (auto _ : state) {
        // One client goes through all three outages, so each begins where the last recovery ended.
        RestartedMediaServer client;
        std::vector<double> delays;
        for (const Seconds outage : {1s, 10s, 25s}) {
            delays.push_back(client.timeBackAfter(outage).count());
            state.counters[concat("after_", outage.count(), "s_ms").toStdString()] = delays.back();
        }
        state.counters["slowest_ms"] = std::ranges::max(delays);
    }
}

/// The microphone hears nothing but the loudspeaker, which plays speech.
void echoCancelling(benchmark::State& state) {
    needSoundServer();
    DeviceFiles files;
    Settings::current().microphone = "default";
    const auto speech = make<Sound>();
    speech->loadFile(files.sound("flite=text='The quick brown fox jumps over the lazy dog and runs far away'", 3));
    const auto playing = speech->play({}, 1000);

    const auto sentEnergy = [](bool cancels) {
        const auto microphone = Microphone::find(Microphone::Kind::ENHANCED);
        // Everything else that could quieten the signal is turned off or set to zero, so the two
        // runs differ only in echo suppression.
        microphone->setSettings({.noiseSuppressionLevel = 0,
                                 .silenceLevel = 0,
                                 .voiceActivityDetection = false,
                                 .echoSuppression = cancels});
        const auto capture = microphone->capture();
        // The canceller has to adapt to the echo first, so its run gets a longer lead that is not
        // measured. The measured 9 s are the same for both, which makes the energies comparable.
        runFor(cancels ? 6s : 1s);
        // Starts at 1 rather than 0, so that complete silence gives neither a division by zero nor
        // a logarithm of zero. The 15 dB that figures() asks for mean that about 32 times less
        // energy gets through.
        const auto energy = std::make_shared<std::atomic<double>>(1);
        const Subscription listening = capture->channel().captured.subscribe([energy](const CapturedSound& sound) {
            *energy += std::inner_product(sound.samples.begin(), sound.samples.end(), sound.samples.begin(), 0.0);
        });
        runFor(9s);
        return energy->load();
    };
    for (auto _ : state)
        state.counters["cut_dB"] = 10 * std::log10(sentEnergy(false) / sentEnergy(true));
}

/// 20 s of 720p in a window, against ffmpeg decoding and scaling the same at the same pace.
void hlsPlayback(benchmark::State& state) {
    needSoundServer();
    const Nginx nginx;
    // The film is made once, outside the measured loop, into the folder that nginx serves.
    runFfmpeg(concat("-f lavfi -i testsrc2=1280x720:30 -f lavfi -i sine -t 20", rehearsal::HLS_OUTPUT),
              nginx.webFolder() + "/film.m3u8");
    const QString url = nginx.httpUrl("/film.m3u8");
    const auto stage = make<Stage>(QSize(1024, 768));
    Window window{stage, "HLS"};
    window.show();

    for (auto _ : state) {
        // ffmpeg scales to the same 844 by 474 as the Video below and discards the result. With
        // "-re" it reads at the film's own pace, and with an empty `pace` as fast as it can.
        const auto ffmpegSeconds = [&](const char* pace) {
            return ffmpegCpuTime(concat(pace, " -i ", url, " -vf scale=844:474:flags=bilinear,format=bgra -f null"),
                                 "-");
        };
        const Seconds paced = ffmpegSeconds("-re");
        const Seconds flatOut = ffmpegSeconds("");

        const auto player = make<HlsPlayer>();
        stage->addChild(make<Video>(QSizeF(844, 474)))->attach(player);
        bool hasEnded = false;
        player->onComplete = [&] { hasEnded = true; };
        // This clock counts the processor time of all threads of this process but not of child
        // processes, so nginx and ffmpeg stay out of `own`.
        const Seconds before = cpuTime(CLOCK_PROCESS_CPUTIME_ID);
        player->load(url);
        std::ignore = waitUntil([&] { return hasEnded; });
        const Seconds own = cpuTime(CLOCK_PROCESS_CPUTIME_ID) - before;
        state.counters["cpu_s"] = own.count();
        // With 3 s of our own against 2 s for ffmpeg this is 1.5, the most that figures() allows.
        state.counters["vs_paced_ffmpeg"] = own / paced;
        state.counters["vs_flat_out_ffmpeg"] = own / flatOut;
    }
}

// One iteration each, as the bodies set their own length in real time and the library would
// otherwise repeat them to fill its minimum time. figures() finds the results by these function
// names as strings, so a renamed function must be renamed there too.
BENCHMARK(captureToScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(firstKeyFrameToScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(captureToLoudspeakerBuffer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(recoveryFromAStall)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(echoCancelling)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(hlsPlayback)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(backAfterMediaServerRestart)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    const auto p95 = [&](const char* benchmark) { return results.counter(benchmark, "p95_ms"); };
    // The stall is over only when both are on time again, so the later one counts: 900 ms for the
    // picture and 1,300 ms for the sound give 1,300 ms.
    const double recovery = std::max(results.counter("recoveryFromAStall", "picture_ms"),
                                     results.counter("recoveryFromAStall", "sound_ms"));
    return {
        {"Live: camera to screen", p95("captureToScreen"), AT_MOST, 100, "ms"},
        {"Live: microphone to the loudspeaker's buffer", p95("captureToLoudspeakerBuffer"), AT_MOST, 120, "ms"},
        {"Live: first key frame to screen", p95("firstKeyFrameToScreen"), AT_MOST, 300, "ms"},
        {"Live: back on time after a stall of 3 s", recovery, AT_MOST, 2000, "ms"},
        {"Live: echo cut by", results.counter("echoCancelling", "cut_dB"), AT_LEAST, 15, "dB"},
        {"720p film, against ffmpeg", results.counter("hlsPlayback", "vs_paced_ffmpeg"), AT_MOST, 1.5, "×"},
        {"Live: picture and sound back after nginx is back",
         results.counter("backAfterMediaServerRestart", "slowest_ms"), AT_MOST, 5000, "ms"},
    };
}

} // namespace velquo::bench
