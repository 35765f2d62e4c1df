// The screen's pixels to NV12 as the screen feed converts them, against
// FFmpeg's own BT.709 conversion (swscale, as `scale=out_color_matrix=bt709:
// out_range=tv` runs it, bicubic) of the same frames: the time a frame takes
// each way in CPU time (median and spread over the rounds, rounds interleaved), and how
// near our planes come to swscale's (PSNR of Y, U, V and of all three planes;
// the files' PSNR is taken against swscale's conversion of the source).
// Pictures at 1920x1080: FFmpeg's test picture, fine detail, colour bars.
//
//   bench_colour_conversion [rounds] [frames a round] [WxH]
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "bgrx_to_nv12.h"

namespace {

std::vector<uint8_t> picture(const QString& source, int width, int height) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffmpeg",
            {"-nostdin", "-v", "error", "-f", "lavfi", "-i", source + (source.contains('=') ? ":" : "=") + QString("size=%1x%2").arg(width).arg(height),
             "-frames:v", "1", "-pix_fmt", "bgr0", "-f", "rawvideo", "-"});
    p.waitForFinished(60000);
    const QByteArray bytes = p.readAllStandardOutput();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

QString spread(std::vector<double> v, const char* format) {
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    return QString::asprintf(format, median) + " (" + QString::asprintf(format, v.front()) + "-" +
           QString::asprintf(format, v.back()) + ")";
}

// This thread's CPU time: what a busy shared machine takes from it is not counted.
double cpu_ms() {
    timespec t = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double psnr(const uint8_t* a, const uint8_t* b, size_t n, size_t step = 1) {
    double sse = 0;
    size_t count = 0;
    for (size_t i = 0; i < n; i += step, ++count) sse += double((int(a[i]) - int(b[i])) * (int(a[i]) - int(b[i])));
    return sse > 0 ? 10 * std::log10(255.0 * 255.0 * double(count) / sse) : 99;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int frames = argc > 2 ? std::max(1, atoi(argv[2])) : 60;
    int width = 1920, height = 1080;
    if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);
    const size_t luma = size_t(width) * size_t(height);
    std::printf("%dx%d, %d rounds of %d conversions a side, sides interleaved\n", width, height, rounds, frames);
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_NV12, SWS_BICUBIC,
                                     nullptr, nullptr, nullptr);
    sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU709), 1, sws_getCoefficients(SWS_CS_ITU709), 0, 0,
                             1 << 16, 1 << 16);
    for (const char* source : {"testsrc2", "mandelbrot", "smptehdbars"}) {
        const std::vector<uint8_t> bgrx = picture(source, width, height);
        if (bgrx.size() != luma * 4) {
            std::printf("%s: no picture\n", source);
            continue;
        }
        std::vector<uint8_t> ours(luma * 3 / 2), theirs(luma * 3 / 2);
        auto run_ours = [&] {
            bgrx_to_nv12_709(bgrx.data(), width * 4, ours.data(), width, ours.data() + luma, width, width, height);
        };
        auto run_theirs = [&] {
            const uint8_t* in[] = {bgrx.data()};
            const int in_stride[] = {width * 4};
            uint8_t* out[] = {theirs.data(), theirs.data() + luma};
            const int out_stride[] = {width, width};
            sws_scale(sws, in, in_stride, 0, height, out, out_stride);
        };
        std::vector<double> ours_ms, theirs_ms;
        for (int round = 0; round < rounds; ++round)
            for (int side = 0; side < 2; ++side) {
                const bool mine = (side + round) % 2 == 0;
                const double before = cpu_ms();
                for (int i = 0; i < frames; ++i) mine ? run_ours() : run_theirs();
                (mine ? ours_ms : theirs_ms).push_back((cpu_ms() - before) / frames);
            }
        const double y = psnr(ours.data(), theirs.data(), luma);
        const double u = psnr(ours.data() + luma, theirs.data() + luma, luma / 2, 2);
        const double v = psnr(ours.data() + luma + 1, theirs.data() + luma + 1, luma / 2, 2);
        const double all = psnr(ours.data(), theirs.data(), luma * 3 / 2);
        std::printf("  %-10s ours %s ms a frame, swscale %s ms; ours against swscale: Y %.2f U %.2f V %.2f "
                    "all %.2f dB\n",
                    source, qPrintable(spread(ours_ms, "%.2f")), qPrintable(spread(theirs_ms, "%.2f")), y, u, v, all);
    }
    sws_freeContext(sws);
    return 0;
}
