/*
 * Chooses muxer settings that keep a recording readable while it grows, and rebuilds MOV-type
 * files once they are complete. prepare() swaps the live settings into the output's settings and
 * returns a job holding the original ones; finish() takes that job after the recording has been
 * closed. It copies the streams into a hidden temporary file and renames that over the recording,
 * so a failed copy costs the temporary file and not the recording. If the first copy fails,
 * cut_torn_tail() shortens the recording and the copy is tried once more.
 */
#include "fragmented_recording.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <glog/logging.h>

#include <cstdio>

extern "C" {
#include <libavformat/avformat.h>
}

#include "ff_util.h"
#include "recording_journal.h"

namespace {

// Muxers that write their index at the end unless told to fragment.
bool is_mov_family(const QString& muxer) {
    static const QStringList names = {"mov", "mp4", "ipod", "3gp", "3g2", "psp", "ismv", "f4v"};
    return names.contains(muxer);
}

bool is_matroska(const QString& muxer) { return muxer == QLatin1String("matroska") || muxer == QLatin1String("webm"); }

// "key=value key=value", as the file output reads it.
QStringList without_key(const QString& settings, const QString& key, QString* value) {
    // For the key "movflags", "movflags=+faststart brand=mp42" leaves "brand=mp42" and sets the
    // value to "+faststart". The value is everything after the first '=', so it may contain
    // further ones; if the key is repeated, the last value wins.
    QStringList kept;
    for (const QString& pair : settings.split(' ', Qt::SkipEmptyParts)) {
        if (pair.section('=', 0, 0) == key) {
            if (value) *value = pair.section('=', 1);
            continue;
        }
        kept << pair;
    }
    return kept;
}

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// The finished file is written beside the recording, hidden, then renamed over it.
QString finishing_path(const QString& path) {
    // "/v/a.mp4" becomes "/v/.a.mp4.finishing". Staying in the same directory keeps both names on
    // one file system, which rename() needs.
    const QFileInfo info(path);
    return info.dir().filePath("." + info.fileName() + ".finishing");
}

bool remux(const QString& from, const QString& to, const QString& muxer, const QString& settings,
           QString* error) {
    AVFormatContext* in = nullptr;
    AVFormatContext* out = nullptr;
    AVDictionary* options = nullptr;
    AVPacket* packet = av_packet_alloc();
    QString problem;
    const QByteArray from_utf8 = from.toUtf8(), to_utf8 = to.toUtf8();
    int ret = avformat_open_input(&in, from_utf8.constData(), nullptr, nullptr);
    // Runs once; a break at this level jumps to the cleanup below, which copes with whatever was
    // not created yet.
    do {
        if (ret < 0) {
            problem = "cannot open the recording: " + QString::fromStdString(ff::error_text(ret));
            break;
        }
        ret = avformat_alloc_output_context2(&out, nullptr, muxer.toUtf8().constData(), to_utf8.constData());
        if (ret < 0 || !out || !packet) {
            problem = "no muxer " + muxer;
            break;
        }
        av_dict_copy(&out->metadata, in->metadata, 0);
        for (unsigned i = 0; i < in->nb_streams; ++i) {
            AVStream* source = in->streams[i];
            AVStream* copy = avformat_new_stream(out, nullptr);
            if (!copy || avcodec_parameters_copy(copy->codecpar, source->codecpar) < 0) {
                problem = "cannot copy stream " + QString::number(i);
                break;
            }
            // The source container's tag may not be valid in the target; zero lets the muxer
            // choose its own.
            copy->codecpar->codec_tag = 0;
            copy->time_base = source->time_base;
            copy->avg_frame_rate = source->avg_frame_rate;
            copy->disposition = source->disposition;
            av_dict_copy(&copy->metadata, source->metadata, 0);
        }
        // The break inside the stream loop left that loop alone, so the failure has to be checked
        // again here.
        if (!problem.isEmpty()) break;
        ret = avio_open(&out->pb, to_utf8.constData(), AVIO_FLAG_WRITE);
        if (ret < 0) {
            problem = "cannot write " + to + ": " + QString::fromStdString(ff::error_text(ret));
            break;
        }
        av_dict_parse_string(&options, settings.toUtf8().constData(), "=", " ", 0);
        ret = avformat_write_header(out, &options);
        if (ret < 0) {
            problem = "cannot write the header: " + QString::fromStdString(ff::error_text(ret));
            break;
        }
        while ((ret = av_read_frame(in, packet)) >= 0) {
            AVStream* source = in->streams[packet->stream_index];
            // Writing the header may have changed the output stream's time base, so timestamps are
            // converted to the one in force now. Streams were created in input order, so the same
            // index fits both files.
            av_packet_rescale_ts(packet, source->time_base, out->streams[packet->stream_index]->time_base);
            packet->pos = -1;
            // Takes over the packet's data and leaves the packet blank, ready for the next read.
            ret = av_interleaved_write_frame(out, packet);
            if (ret < 0) break;
        }
        // A complete copy ends with the reader's EOF; another code here is a read or write error.
        if (ret != AVERROR_EOF) {
            problem = "copying stopped: " + QString::fromStdString(ff::error_text(ret));
            break;
        }
        ret = av_write_trailer(out);
        if (ret < 0) problem = "cannot write the index: " + QString::fromStdString(ff::error_text(ret));
    } while (false);
    av_dict_free(&options);
    av_packet_free(&packet);
    ff::close_output(out);
    avformat_close_input(&in);
    return problem.isEmpty() || fail(error, problem);
}

}  // namespace

QString fragmented_recording::muxer_for(const QString& format_name, const QString& url, const QString& mime) {
    const QByteArray name = format_name.toUtf8(), file = url.toUtf8(), type = mime.toUtf8();
    // Empty strings are passed as null, so that they take no part in the match.
    const AVOutputFormat* format = av_guess_format(name.isEmpty() ? nullptr : name.constData(),
                                                   file.isEmpty() ? nullptr : file.constData(),
                                                   type.isEmpty() ? nullptr : type.constData());
    return format ? QString::fromUtf8(format->name) : QString();
}

QString fragmented_recording::live_muxer_settings(const QString& muxer, const QString& finished) {
    // For "mp4" and "movflags=+faststart+use_metadata_tags brand=mp42" the result is "brand=mp42
    // movflags=use_metadata_tags+frag_keyframe+empty_moov+default_base_moof frag_duration=2000000
    // flush_packets=1". Keys set here are first removed from the caller's settings, so that a
    // single value remains for each.
    QStringList pairs;
    if (is_mov_family(muxer)) {
        QString flags;
        pairs = without_key(finished, "movflags", &flags);
        // The index at the front needs the whole file: the stop's remux makes it.
        QStringList kept;
        for (const QString& flag : flags.split('+', Qt::SkipEmptyParts))
            if (flag != QLatin1String("faststart")) kept << flag;
        // A fragment starts at a video keyframe or when frag_duration is reached. empty_moov puts
        // an index without samples at the start, so the file can be read before it is finished.
        kept << "frag_keyframe" << "empty_moov" << "default_base_moof";
        pairs = without_key(pairs.join(' '), "frag_duration", nullptr);
        // frag_duration counts microseconds, hence the factor of 1000; the cluster limit below
        // takes milliseconds as they are.
        pairs << "movflags=" + kept.join('+') << "frag_duration=" + QString::number(fragment_ms * 1000);
    } else {
        pairs = finished.split(' ', Qt::SkipEmptyParts);
        // A cluster is written when it closes; by default it may hold 5 s.
        if (is_matroska(muxer) && !finished.contains("cluster_time_limit="))
            pairs << "cluster_time_limit=" + QString::number(fragment_ms);
    }
    // Each packet goes to the file as the muxer lets go of it, not when a
    // 32 KB buffer fills: a still screen writes that little in seconds.
    pairs = without_key(pairs.join(' '), "flush_packets", nullptr);
    pairs << "flush_packets=1";
    return pairs.join(' ');
}

fragmented_recording::finish_job fragmented_recording::prepare(obs_data_t* settings) {
    const QString url = QString::fromUtf8(obs_data_get_string(settings, "url"));
    const QString muxer = muxer_for(QString::fromUtf8(obs_data_get_string(settings, "format_name")), url,
                                    QString::fromUtf8(obs_data_get_string(settings, "format_mime_type")));
    // Copied before the setting is overwritten, since the job needs the original. A second call on
    // the same settings would take the live ones for the finished ones.
    const QString finished = QString::fromUtf8(obs_data_get_string(settings, "muxer_settings"));
    obs_data_set_string(settings, "muxer_settings", live_muxer_settings(muxer, finished).toUtf8().constData());
    finish_job job;
    // An empty path makes needed() false, and finish() then leaves the file alone.
    if (!is_mov_family(muxer)) return job;
    job.path = url;
    job.muxer = muxer;
    job.muxer_settings = finished;
    return job;
}

bool fragmented_recording::cut_torn_tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const qint64 size = file.size();
    // `at` walks from box to box and `whole` marks the last good place to cut. Take 5000 bytes:
    // ftyp and moov end at 1000, a moof and its mdat at 3000, the next moof at 3200. If the mdat
    // after it claims 2500 bytes, more than the 1800 left, the walk stops and the file is cut to
    // 3000.
    qint64 at = 0, whole = 0;
    while (at + 8 <= size && file.seek(at)) {
        const QByteArray head = file.read(16);
        if (head.size() < 8) break;
        quint64 box = qFromBigEndian<quint32>(head.constData());
        qint64 header = 8;
        // A box starts with a 32-bit big-endian size and a four-letter type. Size 1 means that the
        // real size follows as 64 bits, making the header 16 bytes long.
        if (box == 1) {
            if (head.size() < 16) break;
            box = qFromBigEndian<quint64>(head.constData() + 8);
            header = 16;
        } else if (box == 0) {
            box = quint64(size - at);  // runs to the end of the file
        }
        // A size below its own header would stall the walk or make it land inside the header. The
        // comparison is unsigned, so a huge 64-bit size cannot pass as negative.
        if (box < quint64(header) || box > quint64(size - at)) break;
        at += qint64(box);
        // A fragment counts once the data after its header is whole too.
        if (head.mid(4, 4) != "moof") whole = at;
    }
    // Zero means that no usable box was found, and the file is not emptied for that; a value equal
    // to the size means that nothing is torn.
    if (whole <= 0 || whole >= size) return false;
    if (!file.resize(whole)) return false;
    LOG(INFO) << "cut the torn tail of " << path.toStdString() << ": " << size - whole << " of " << size << " bytes";
    return true;
}

bool fragmented_recording::finish(const finish_job& job, QString* error) {
    if (!job.needed()) return true;
    QElapsedTimer clock;
    clock.start();
    const QString temp = finishing_path(job.path);
    QString problem;
    bool done = remux(job.path, temp, job.muxer, job.muxer_settings, &problem);
    // A torn last fragment stops the copy; without it the rest may go through.
    if (!done && cut_torn_tail(job.path)) {
        QFile::remove(temp);
        done = remux(job.path, temp, job.muxer, job.muxer_settings, &problem);
    }
    if (!done) {
        QFile::remove(temp);
        LOG(INFO) << "recording kept as recorded (" << job.path.toStdString() << "): " << problem.toStdString();
        return fail(error, problem);
    }
    // A run cut short from here on leaves the finished file: still the recording.
    recording_journal::replacing(job.path, temp);
    // rename() replaces the recording in one step: no moment without a file.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(job.path).constData()) != 0) {
        // The recording is still in place under its own name, so just the copy is dropped.
        QFile::remove(temp);
        LOG(INFO) << "finished recording could not replace " << job.path.toStdString();
        return fail(error, "cannot replace " + job.path);
    }
    LOG(INFO) << "recording finished (" << job.muxer_settings.toStdString() << ") in " << clock.elapsed()
              << " ms";
    return true;
}
