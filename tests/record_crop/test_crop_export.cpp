// The trim and crop export on clips, sounds and pictures the test makes,
// checked with ffprobe: ranges, crops, FLAC, names that look like patterns,
// a missing or failing ffmpeg, cancel, progress and the library row.

#include <QJsonArray>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

#include "cjson.h"
#include "crop_export.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {

// Runs the ffprobe that sits beside the test program and parses its JSON. A timeout, a failed
// start or a non-zero exit gives an empty object, so the helpers built on this one fall through to
// their own "nothing found" values and the comparison in the test fails instead of crashing.
QJsonObject probe(const QString& path) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "error", "-of", "json", "-show_format", "-show_streams", path});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// ffprobe writes the duration as a JSON string, so it is read as text and then converted. The "-1"
// default makes a missing or unreadable file -1 s long, which lies outside the tolerance of every
// duration check here.
double duration(const QString& path) {
    return probe(path)["format"].toObject()["duration"].toString("-1").toDouble();
}

// Takes the first video stream. Without one the size is invalid (-1 x -1), which equals no
// expected size.
QSize video_size(const QString& path) {
    for (const QJsonValue s : probe(path)["streams"].toArray())
        if (s["codec_type"].toString() == "video")
            return QSize(s["width"].toInt(), s["height"].toInt());
    return QSize();
}

// Frames of the first video stream, counted by decoding them.
int frame_count(const QString& path) {
    QProcess p;
    // The -count_frames option makes ffprobe decode the stream, so the number does not rely on
    // what the container header claims. The output format is stripped down to the bare value for
    // toInt().
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames", "-of",
             "default=nokey=1:noprint_wrappers=1", path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return p.readAllStandardOutput().trimmed().toInt();
}

// Average PSNR of b's frames against a's (the same count), "inf" as 1000.
double psnr(const QString& a, const QString& b) {
    QProcess p;
    // The null output decodes both files and writes nothing. Only the summary of the psnr filter
    // matters, and ffmpeg logs it to stderr.
    p.start(QCoreApplication::applicationDirPath() + "/ffmpeg",
            {"-nostdin", "-hide_banner", "-i", a, "-i", b, "-lavfi", "[0:v][1:v]psnr", "-f", "null", "-"});
    if (!p.waitForFinished(60000))
        return -1;
    const QString text = QString::fromUtf8(p.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression("average:(inf|[0-9.]+)").match(text);
    if (!m.hasMatch())
        return -1;
    return m.captured(1) == "inf" ? 1000 : m.captured(1).toDouble();
}

// Where the sound's first silence ends, in seconds; -1 without one.
double sound_starts(const QString& path) {
    QProcess p;
    // Silence means below -40 dB for at least 0.2 s, so short gaps don't count. For sound that is
    // silent until 8 s and cut from 7 s, the first silence_end should be near 1.0.
    p.start(QCoreApplication::applicationDirPath() + "/ffmpeg",
            {"-nostdin", "-hide_banner", "-i", path, "-vn", "-af", "silencedetect=n=-40dB:d=0.2", "-f", "null", "-"});
    if (!p.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression("silence_end: ([0-9.]+)").match(QString::fromUtf8(p.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// A stand-in for ffmpeg: a shell script at path.
QString fake_ffmpeg(const QString& path, const QString& body) {
    // An empty path comes back when the script cannot be written. The body may span several lines;
    // the shebang line and the final newline are added here.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    // Closing flushes the script before anything tries to run it; the execute bit is then added to
    // the permissions it already has, since QProcess cannot start it otherwise.
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Codec name of the first audio stream. An empty string means no sound or an unreadable file, so
// the tests also use it to check that the sound survived.
QString audio_codec(const QString& path) {
    for (const QJsonValue s : probe(path)["streams"].toArray())
        if (s["codec_type"].toString() == "audio")
            return s["codec_name"].toString();
    return QString();
}

}  // namespace

// Qt Test runs the private slots in the order declared here, initTestCase() first, and feeds each
// slot the rows of its _data() partner. The tests share one folder: sources are kept and reused by
// name, while each export needs a target name of its own because an existing target is refused.
// Every run also gets a fresh crop_export object.
class CropExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void arguments_are_safe_data();
    void arguments_are_safe();
    void progress_data();
    void progress();
    void clamp();
    void trim_and_crop_data();
    void trim_and_crop();
    void same_frames_as_seeking_after_the_input_data();
    void same_frames_as_seeking_after_the_input();
    void silent_ffmpeg_is_ended_talking_one_is_not();
    void picture_cropped_and_copied();
    void pattern_names_stay_names();
    void sound_trimmed_and_flac();
    void existing_target_is_refused();
    void missing_or_failing_ffmpeg();
    void cancel_mid_run_leaves_nothing();
    void cancel_before_start();
    void library_row();

private:
    // Folder for the source clips, with the exports in its "out" subfolder. It is empty until
    // initTestCase() sets it, so clip() and out() depend on that.
    QString m_dir;
    QString clip(const QString& name, int w, int h, double seconds, bool video = true, bool audio = true);
    // Only builds the path. The folder is made once in initTestCase(), and the file must not exist
    // before the export runs.
    QString out(const QString& name) const { return m_dir + "/out/" + name; }
};

// Points the database and the record folder into the sandbox before any test runs, so that
// library_row() writes its row and its cover there.
void CropExportTest::initTestCase() {
    m_dir = testkit::sandboxHome() + "/crop";
    // mkpath creates the missing parents too, so this one call makes both m_dir and its "out"
    // folder.
    QDir().mkpath(m_dir + "/out");
    sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db");
    record_config::instance()->record_path = testkit::sandboxHome() + "/Rekora";
    QDir().mkpath(record_config::instance()->record_path + "/cover");
}

// Makes a clip on first use and hands out the same file afterwards. The name alone is the key:
// asking for "v.mp4" with another size or length would return the old 160x120 clip of 3 s, so a
// new shape needs a new name.
QString CropExportTest::clip(const QString& name, int w, int h, double seconds, bool video, bool audio) {
    const QString path = m_dir + "/" + name;
    if (QFile::exists(path))
        return path;
    testkit::ClipSpec clip_spec;
    clip_spec.width = w;
    clip_spec.height = h;
    clip_spec.seconds = seconds;
    clip_spec.video = video;
    clip_spec.audio = audio;
    // A low frame rate keeps the clips cheap to make: 10 s are only 100 frames.
    clip_spec.fps = 10;
    // An empty path reports the failure; callers that check it stop there instead of exporting
    // from nothing.
    return testkit::makeClip(path, clip_spec) ? path : QString();
}

void CropExportTest::kinds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Two dots and capitals in one name: only the part after the last dot may decide, and case
    // must not matter.
    QTest::newRow("MOV upper case") << "movie.final.MOV" << int(crop_export::kind_video);
    QTest::newRow("mkv") << "a.mkv" << int(crop_export::kind_video);
    QTest::newRow("flac") << "a.flac" << int(crop_export::kind_sound);
    QTest::newRow("m4a is sound") << "a.m4a" << int(crop_export::kind_sound);
    QTest::newRow("jpeg is a picture") << "a.jpeg" << int(crop_export::kind_picture);
    QTest::newRow("png") << "a.png" << int(crop_export::kind_picture);
}

void CropExportTest::kinds() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(crop_export::kind_of(name)), kind);
}

void CropExportTest::arguments_are_safe_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("applied");
    // An empty list stands for "no ffmpeg command at all", not for a command without options.
    QTest::addColumn<QStringList>("expected_tail");
    const QRect r(10, 20, 100, 50);
    // Videos seek before their input (same frames, see same_frames_as_seeking_after_the_input).
    QTest::newRow("video uncropped") << "/m/a.mp4" << false
                                     << QStringList{"-ss", "2", "-i", "/m/a.mp4", "-ss", "0", "-t", "3", "-c:a", "copy", "/o/x"};
    // The crop filter takes width:height:x:y, while QRect(10, 20, 100, 50) is x, y, width, height;
    // hence 100:50:10:20. The length is 5 - 2 = 3, given with -t rather than as an end time.
    QTest::newRow("video cropped") << "/m/a.mp4" << true
                                   << QStringList{"-ss", "2", "-i", "/m/a.mp4", "-ss", "0", "-t", "3", "-vf",
                                                  "crop=100:50:10:20", "-c:a", "copy", "/o/x"};
    // The crop flag is set here on purpose: sound has no picture, so no -vf may appear.
    QTest::newRow("sound") << "/m/a.wav" << true
                           << QStringList{"-i", "/m/a.wav", "-ss", "2", "-t", "3", "-c:a", "copy", "/o/x"};
    // "-pattern_type none" makes ffmpeg read %03d as part of the name instead of as a numbered
    // sequence, and "-update 1" does the same for the single picture it writes.
    QTest::newRow("picture cropped") << "/m/%03d.png" << true
                                     << QStringList{"-f", "image2", "-pattern_type", "none", "-i", "/m/%03d.png",
                                                    "-vf", "crop=100:50:10:20", "-frames:v", "1", "-f", "image2",
                                                    "-update", "1", "/o/x"};
    QTest::newRow("picture not cropped is copied") << "/m/a.png" << false << QStringList{};
    Q_UNUSED(r);
}

void CropExportTest::arguments_are_safe() {
    QFETCH(QString, source);
    QFETCH(bool, applied);
    QFETCH(QStringList, expected_tail);
    // The same range, 2 to 5, and the same rectangle serve all rows, so differences in the
    // arguments come only from the kind of source and the crop flag.
    crop_export_request req{source, "/o/x", 2, 5, applied, QRect(10, 20, 100, 50)};
    const QStringList args = crop_export::arguments(req);
    if (expected_tail.isEmpty()) {
        QVERIFY(args.isEmpty());
        return;
    }
    // These three lead every command: -nostdin keeps ffmpeg from reading the terminal, and -n
    // makes it refuse an existing output instead of overwriting it.
    QCOMPARE(args.mid(0, 3), QStringList({"-nostdin", "-hide_banner", "-n"}));
    QCOMPARE(args.mid(3), expected_tail);
}

void CropExportTest::progress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("percent");
    // The fraction of a second is dropped: the range is 30 - 10 = 20 s, and 7 of 20 is 35 percent,
    // where 7.48 would give 37.
    QTest::newRow("7.48 s of 20") << "frame=  74 fps=0.0 q=-1.0 size=  256kB time=00:00:07.48 bitrate=" << 10 << 30
                                  << 35;
    // With several reports in one piece of text the first counts: 2 of 10 s is 20 percent, not the
    // 90 of the later one.
    QTest::newRow("first of several") << "time=00:00:02.00 x\rtime=00:00:09.00" << 0 << 10 << 20;
    // -1 means "nothing to report" and differs from 0, which is a real position.
    QTest::newRow("none") << "Press [q] to stop" << 0 << 10 << -1;
    // 25 hours are 90000 s, and 90000 of 100000 is 90 percent. The hours must not wrap around at a
    // day.
    QTest::newRow("24 h and more stays positive") << "time=25:00:00.00" << 0 << 100000 << 90;
    // The range is 5 - 5 = 0 s long, so a percentage would divide by zero; the answer is -1.
    QTest::newRow("empty range") << "time=00:00:01.00" << 5 << 5 << -1;
}

void CropExportTest::progress() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, percent);
    QCOMPARE(crop_export::calculate_crop_progress(text, start, end), percent);
}

void CropExportTest::clamp() {
    // A QRect made from two points includes both, so a right edge of 1920 means 1921 columns. The
    // last column of a 1920 wide frame is 1919.
    QCOMPARE(crop_export::clamp_crop(QRect(QPoint(0, 0), QPoint(1920, 1079)), 1920, 1080),
             QRect(QPoint(0, 0), QPoint(1919, 1079)));
    // Corners outside the frame on both sides are pulled in to 0,0 and 639,479, which is the whole
    // frame.
    QCOMPARE(crop_export::clamp_crop(QRect(QPoint(-4, -2), QPoint(2000, 2000)), 640, 480),
             QRect(QPoint(0, 0), QPoint(639, 479)));
    // A null rectangle stays null and does not grow into a full-frame crop.
    QVERIFY(crop_export::clamp_crop(QRect(), 640, 480).isNull());
}

void CropExportTest::trim_and_crop_data() {
    QTest::addColumn<bool>("crop");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QSize>("size");
    // A 4:3 640x480 clip of 10 s; 16:9 inside it is 640x360.
    QTest::newRow("trim 2-5") << false << 2 << 5 << 3.0 << QSize(640, 480);
    // 640 * 9 / 16 = 360 rows, centred in 480 by starting at (480 - 360) / 2 = 60, the y used in
    // the request.
    QTest::newRow("crop to 16:9") << true << 0 << 10 << 10.0 << QSize(640, 360);
    QTest::newRow("both") << true << 2 << 5 << 3.0 << QSize(640, 360);
}

void CropExportTest::trim_and_crop() {
    QFETCH(bool, crop);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(double, seconds);
    QFETCH(QSize, size);
    const QString source = clip("four_three.mp4", 640, 480, 10);
    QVERIFY(!source.isEmpty());
    // The row's values go into the name (tc_1_2_5.mp4, for example), so no row meets the target of
    // another.
    const QString target = out(QString("tc_%1_%2_%3.mp4").arg(crop).arg(start).arg(end));
    crop_export job;
    // The spy must be connected before run(), which emits its progress while it works and returns
    // only at the end.
    QSignalSpy progress(&job, &crop_export::sig_progress);
    // The rectangle is passed in every row. The trim-only row still expects 640x480, which shows
    // that the flag decides and not the rectangle.
    crop_export_request req{source, target, start, end, crop, QRect(0, 60, 640, 360)};
    QCOMPARE(job.run(req), crop_export::done);
    // Half a second of slack, because copied sound can only be cut at packet borders.
    QVERIFY(qAbs(duration(target) - seconds) < 0.5);
    QCOMPARE(video_size(target), size);
    QVERIFY(!audio_codec(target).isEmpty());
    QVERIFY(progress.count() > 0);
    for (const auto& p : progress)
        QVERIFY(p.at(0).toInt() >= 0 && p.at(0).toInt() <= 100);
}

// The export seeks before its input; seeking after it (which decodes
// everything up to the start) is the reference. The result must be the same:
// as many frames, the same pictures, and the copied sound cut at the same
// place (the clip is silent until 8 s), in every container the export writes,
// for a start between two keyframes.
void CropExportTest::same_frames_as_seeking_after_the_input_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("crop");
    // At 25 fps, 50 frames are 2 s, so the nearest keyframes around the start are at 6 s and 8 s.
    const QStringList gop{"-g", "50"};  // keyframes every 2 s; the start, 7 s, lies between
    QTest::newRow("mp4") << "seek.mp4" << gop << false;
    QTest::newRow("mp4, cropped") << "seek_crop.mp4" << gop << true;
    QTest::newRow("fragmented mp4") << "seek_frag.mp4" << (gop + QStringList{"-movflags", "frag_keyframe+empty_moov"})
                                    << false;
    QTest::newRow("mkv") << "seek.mkv" << gop << false;
    QTest::newRow("mov") << "seek.mov" << gop << false;
    QTest::newRow("flv") << "seek.flv" << gop << false;
    QTest::newRow("avi") << "seek.avi" << gop << false;
    QTest::newRow("wmv") << "seek.wmv" << gop << false;
}

void CropExportTest::same_frames_as_seeking_after_the_input() {
    QFETCH(QString, name);
    QFETCH(QStringList, extra);
    QFETCH(bool, crop);
    const QString source = m_dir + "/" + name;
    QVERIFY(QFile::exists(source) ||
            testkit::runFfmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-f", "lavfi", "-i",
                                           "aevalsrc='if(gte(t,8),sin(2*PI*440*t),0)':s=44100", "-t", "12",
                                           "-pix_fmt", "yuv420p"} +
                                   extra + QStringList{source},
                               source));
    // Both corners belong to the rectangle: 279 - 40 + 1 = 240 wide and 209 - 30 + 1 = 180 high,
    // the same area as crop=240:180:40:30 in the reference command.
    crop_export_request req{source, out("ours_" + name), 7, 10, crop, QRect(QPoint(40, 30), QPoint(279, 209))};
    crop_export job;
    QCOMPARE(job.run(req), crop_export::done);

    // The reference differs from the export in one point: -ss stands after -i, so ffmpeg decodes
    // from the beginning and drops what comes before 7 s.
    QStringList seek_after{"-nostdin", "-hide_banner", "-n", "-i", source, "-ss", "7", "-t", "3"};
    if (crop)
        seek_after << "-vf" << "crop=240:180:40:30";
    seek_after << "-c:a" << "copy" << out("after_" + name);
    // mid(3) leaves out the three leading flags and passes on the arguments from -i onwards.
    QVERIFY(testkit::runFfmpeg(seek_after.mid(3), out("after_" + name)));

    const int frames = frame_count(out("after_" + name));
    // Checks the reference itself first. A failed count is -1, and two failures would otherwise
    // compare as equal.
    QVERIFY2(frames >= 70, qPrintable(QString::number(frames)));  // about 3 s at 25 fps
    QCOMPARE(frame_count(out("ours_" + name)), frames);
    // psnr() pairs the frames in order, so this is meaningful only after the counts have matched.
    // A shift by one frame of the moving test picture would lower the value clearly.
    const double db = psnr(out("after_" + name), out("ours_" + name));
    QVERIFY2(db >= 50, qPrintable(QString("PSNR %1 dB").arg(db)));
    // The tone starts at 8 s and the cut at 7 s, so 1.0 s of silence should remain at the front.
    const double sound = sound_starts(out("after_" + name));
    QVERIFY2(qAbs(sound - 1.0) < 0.1, qPrintable(QString::number(sound)));
    QVERIFY2(qAbs(sound_starts(out("ours_" + name)) - sound) < 0.03,
             qPrintable(QString("%1 against %2").arg(sound_starts(out("ours_" + name))).arg(sound)));
}

// The export has no time limit of its own; an ffmpeg that reports nothing
// for the stall limit is ended, one that keeps reporting runs to its end.
void CropExportTest::silent_ffmpeg_is_ended_talking_one_is_not() {
    const QString source = clip("v.mp4", 160, 120, 3);
    // exec replaces the shell with sleep, so ending the started process ends the sleep itself and
    // leaves no child behind.
    crop_export silent(fake_ffmpeg(m_dir + "/silent-ffmpeg", "exec sleep 600"));
    silent.set_stall_limit(1500);
    crop_export_request req{source, out("silent.mp4"), 0, 2, false, QRect()};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(silent.run(req), crop_export::failed);
    // The script would sleep for 600 s, so returning within 60 s shows that the stall limit ended
    // it and not the script.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!QFile::exists(out("silent.mp4")));

    // Reports for 4 s (longer than the stall limit), then writes its output.
    const QString talking = fake_ffmpeg(m_dir + "/talking-ffmpeg",
                                        "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13; do\n"
                                        "  printf 'frame=%d time=00:00:0%d.00 bitrate=1\\r' $i $((i / 7)) >&2\n"
                                        "  sleep 0.3\n"
                                        "done\n"
                                        "for last; do :; done\n"
                                        "printf 'made' > \"$last\"");
    // The script reports 13 times, 0.3 s apart: about 3.9 s in all, yet each gap is far below the
    // 1.5 s limit. Its "for last" loop leaves the final argument, the output path, in $last.
    crop_export slow(talking);
    slow.set_stall_limit(1500);
    QSignalSpy progress(&slow, &crop_export::sig_progress);
    crop_export_request talk{source, out("talking.mp4"), 0, 2, false, QRect()};
    QCOMPARE(slow.run(talk), crop_export::done);
    QVERIFY(QFile::exists(out("talking.mp4")));
    // 13 reports were sent; asking for only more than 5 leaves room for several arriving in one
    // read.
    QVERIFY(progress.count() > 5);
}

void CropExportTest::picture_cropped_and_copied() {
    const QString source = m_dir + "/pic.png";
    QVERIFY(testkit::makePicture(source, 200, 100, "red"));
    crop_export job;
    crop_export_request req{source, out("pic_crop.png"), 0, 0, true, QRect(50, 25, 100, 50)};
    QCOMPARE(job.run(req), crop_export::done);
    // A missing or unreadable file loads as a null image of size 0x0, so this also checks that the
    // picture exists.
    QCOMPARE(QImage(out("pic_crop.png")).size(), QSize(100, 50));
    // Never confirmed: a plain copy, even with a rectangle left from earlier.
    crop_export copy;
    crop_export_request plain{source, out("pic_copy.png"), 0, 0, false, QRect(50, 25, 100, 50)};
    QCOMPARE(copy.run(plain), crop_export::done);
    QCOMPARE(QImage(out("pic_copy.png")).size(), QSize(200, 100));
}

void CropExportTest::pattern_names_stay_names() {
    // The source really has %03d in its name, and pat_001.png beside it is what that name would
    // match as a pattern. Only with both present can a wrong reading go through unnoticed by
    // ffmpeg.
    const QString source = m_dir + "/pat_%03d.png";
    QVERIFY(testkit::makePicture(m_dir + "/pat_001.png", 64, 64, "blue"));
    QVERIFY(QFile::copy(m_dir + "/pat_001.png", source));
    crop_export job;
    crop_export_request req{source, out("shot_%03d.png"), 0, 0, true, QRect(0, 0, 32, 32)};
    QCOMPARE(job.run(req), crop_export::done);
    QVERIFY(QFile::exists(out("shot_%03d.png")));
    // shot_001.png is what ffmpeg would write if it took the target name as a pattern.
    QVERIFY(!QFile::exists(out("shot_001.png")));
    QCOMPARE(QImage(out("shot_%03d.png")).size(), QSize(32, 32));

    const QString video = clip("v.mp4", 160, 120, 3);
    crop_export vjob;
    crop_export_request vreq{video, out("clip_%03d.mp4"), 0, 2, false, QRect()};
    QCOMPARE(vjob.run(vreq), crop_export::done);
    QVERIFY(QFile::exists(out("clip_%03d.mp4")));
}

void CropExportTest::sound_trimmed_and_flac() {
    const QString wav = clip("tone.wav", 0, 0, 10, false, true);
    crop_export job;
    // Start 2 and end 5 leave 3 s, for the WAV here and for the FLAC below.
    crop_export_request req{wav, out("tone_edit.wav"), 2, 5, false, QRect()};
    QCOMPARE(job.run(req), crop_export::done);
    QVERIFY(qAbs(duration(out("tone_edit.wav")) - 3.0) < 0.3);

    const QString flac = m_dir + "/tone.flac";
    QVERIFY(testkit::runFfmpeg({"-i", wav, "-c:a", "flac", flac}, flac));
    crop_export fjob;
    crop_export_request freq{flac, out("tone_edit.flac"), 2, 5, false, QRect()};
    QCOMPARE(fjob.run(freq), crop_export::done);
    // The file name alone proves nothing about the content, so the codec is read from the stream.
    QCOMPARE(audio_codec(out("tone_edit.flac")), QString("flac"));
    QVERIFY(qAbs(duration(out("tone_edit.flac")) - 3.0) < 0.3);
    // Looks for leftovers of the export beside the target. The underscore in the filter keeps
    // tone_edit.wav and tone_edit.flac themselves from matching.
    const QStringList left = QDir(m_dir + "/out").entryList({"tone_edit_*"});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
}

void CropExportTest::existing_target_is_refused() {
    const QString source = clip("v.mp4", 160, 120, 3);
    const QString target = out("taken.mp4");
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Known content makes it possible to tell an untouched file from one that was emptied or
    // replaced.
    f.write("mine");
    f.close();
    crop_export job;
    crop_export_request req{source, target, 0, 2, false, QRect()};
    QCOMPARE(job.run(req), crop_export::failed);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The result alone is not enough: a run could fail after it had already truncated the user's
    // file.
    QCOMPARE(f.readAll(), QByteArray("mine"));
}

void CropExportTest::missing_or_failing_ffmpeg() {
    const QString source = clip("v.mp4", 160, 120, 3);
    // Nothing exists at this path, so the process cannot even start; that must end as failed, not
    // as a hang or as done.
    crop_export missing(m_dir + "/no-such-ffmpeg");
    crop_export_request req{source, out("missing.mp4"), 0, 2, false, QRect()};
    QCOMPARE(missing.run(req), crop_export::failed);
    QVERIFY(!QFile::exists(out("missing.mp4")));

    // A run that ffmpeg refuses (a crop larger than any frame left unclamped
    // because the source cannot be probed) leaves nothing either.
    const QString broken = m_dir + "/broken.mp4";
    QFile b(broken);
    QVERIFY(b.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' have a video's file name but no readable container, so here ffmpeg does
    // start and then gives up.
    b.write(QByteArray(4096, 'x'));
    b.close();
    crop_export failing;
    crop_export_request bad{broken, out("failing.mp4"), 0, 2, true, QRect(0, 0, 64, 64)};
    QCOMPARE(failing.run(bad), crop_export::failed);
    QVERIFY(!QFile::exists(out("failing.mp4")));
}

void CropExportTest::cancel_mid_run_leaves_nothing() {
    // Large and long, so that encoding the crop is still going on when the cancel arrives.
    const QString source = clip("long.mp4", 1280, 720, 30);
    QVERIFY(!source.isEmpty());
    crop_export job;
    QSignalSpy progress(&job, &crop_export::sig_progress);
    crop_export_request req{source, out("cancelled.mp4"), 0, 30, true, QRect(0, 0, 640, 360)};
    // run() blocks until the export ends, so it goes to a worker thread and the test thread stays
    // free to cancel. The lambda holds references to job and req, which must outlive it;
    // waitForFinished() below sees to that.
    QFuture<crop_export::result> f = QtConcurrent::run([&job, &req]() { return job.run(req); });
    // Waiting for the first progress signal makes sure ffmpeg is really at work. The isFinished()
    // part ends the wait early when the export is already over.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0 || f.isFinished(), 20000);
    // If the export had finished by now, the cancel would test nothing.
    QVERIFY(!f.isFinished());
    job.cancel();
    f.waitForFinished();
    QCOMPARE(f.result(), crop_export::cancelled);
    QVERIFY(!QFile::exists(out("cancelled.mp4")));
}

void CropExportTest::cancel_before_start() {
    const QString source = clip("v.mp4", 160, 120, 3);
    crop_export job;
    // The request must be remembered: a run() that cleared the flag on entry would lose a cancel
    // made between creating the job and starting it.
    job.cancel();
    crop_export_request req{source, out("never.mp4"), 0, 2, false, QRect()};
    QCOMPARE(job.run(req), crop_export::cancelled);
    QVERIFY(!QFile::exists(out("never.mp4")));
}

void CropExportTest::library_row() {
    const QString source = clip("v.mp4", 160, 120, 3);
    crop_export job;
    crop_export_request req{source, out("row_edit.mp4"), 0, 2, false, QRect()};
    QCOMPARE(job.run(req), crop_export::done);
    // Called after the export, since the row and its cover picture are made from the finished
    // file.
    const QJsonObject row = crop_export::crop_file_save_db(out("row_edit.mp4"));
    QCOMPARE(row["record_path"].toString(), out("row_edit.mp4"));
    // The extend column holds JSON as text, so it has to be parsed a second time before its fields
    // can be read.
    const QJsonObject extend = cjson::string_to_json(row["extend"].toString());
    QCOMPARE(extend["type"].toInt(), 0);
    // Whole seconds of the exported file, 2 - 0 = 2, not the 3 s of the source.
    QCOMPARE(extend["duration"].toInt(), 2);
    // The cover keeps the full file name, extension included, before ".png", so row_edit.mp4 and
    // row_edit.mov would not share one.
    const QString cover = record_config::instance()->record_path + "/cover/row_edit.mp4.png";
    QCOMPARE(extend["cover"].toString(), cover);
    QVERIFY(QFile::exists(cover));
    QStringList paths, extends;
    // Reads the table back, so the check covers what was stored and not only the object that was
    // returned. The new file must come first in the list.
    sqlite::instance()->output_media_table(paths, extends);
    QCOMPARE(paths.first(), out("row_edit.mp4"));
}

REKORA_TEST_MAIN(CropExportTest)
#include "test_crop_export.moc"
