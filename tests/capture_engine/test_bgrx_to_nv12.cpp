// The screen's and the webcam's pixels to NV12: the same numbers FFmpeg gives
// for BT.709 in limited range, the same planes as FFmpeg's own conversion
// makes of a picture, as faithful to it, greys without a tint, and the wide
// and narrow code paths in agreement to the byte.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bgrx_to_nv12.h"
#include "testkit/clipmaker.h"

namespace {

// A picture as two tightly packed planes: y has one byte a pixel, uv has one U, V byte pair for
// each block of two by two pixels, so both planes have rows of `width` bytes.
struct nv12 {
    std::vector<uint8_t> y, uv;
};

// Width and height must be even, as each chroma pair covers two columns and two rows. The source
// rows are taken as width * 4 bytes with no padding between them.
nv12 convert(const std::vector<uint8_t>& pixels, int width, int height, bool rgbx = false) {
    // For 640 x 360 this makes 230400 bytes of Y and 115200 of UV.
    nv12 out{std::vector<uint8_t>(size_t(width) * size_t(height)), std::vector<uint8_t>(size_t(width) * size_t(height) / 2)};
    (rgbx ? rgbx_to_nv12_709 : bgrx_to_nv12_709)(pixels.data(), width * 4, out.y.data(), width, out.uv.data(), width,
                                                 width, height);
    return out;
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_all(const QString& path, const void* data, size_t size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(static_cast<const char*>(data), qint64(size)) == qint64(size);
}

// NV12 back to 32-bit pixels the way a player does (FFmpeg at BT.709, limited range).
QByteArray nv12_to_bgr0(const QString& nv12_file, int width, int height, const QString& out) {
    if (!testkit::runFfmpeg({"-f", "rawvideo", "-pix_fmt", "nv12", "-s", QString("%1x%2").arg(width).arg(height),
                             "-i", nv12_file, "-vf", "scale=in_color_matrix=bt709:in_range=tv", "-pix_fmt", "bgr0",
                             "-f", "rawvideo", out},
                            out))
        return {};
    return read_all(out);
}

// Peak signal-to-noise ratio of the colour channels, in dB.
double psnr(const QByteArray& a, const QByteArray& b) {
    double sum = 0;
    qint64 n = 0;
    // Steps over whole pixels and leaves out the fourth byte, which is padding and would otherwise
    // dilute the error.
    for (int i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        for (int c = 0; c < 3; ++c) {
            const double d = double(uint8_t(a[i + c])) - double(uint8_t(b[i + c]));
            sum += d * d;
            ++n;
        }
    // With every channel off by one, sum equals n and the result is 10 * log10(65025), about 48.1
    // dB. Identical pictures have no error to divide by, so 99 stands for a perfect match.
    return n && sum > 0 ? 10 * std::log10(255.0 * 255.0 * double(n) / sum) : 99;
}

std::vector<uint8_t> noise(int width, int height, uint32_t seed) {
    std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 4);
    for (auto& b : bytes) {
        // The unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same picture
        // on every machine and a failure can be repeated. The byte is taken from bits 16 to 23
        // because the low bits of such a generator repeat after short periods. Seed 64 gives 147
        // as its first byte.
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    return bytes;
}

}  // namespace

// Each test passes 32-bit pixels through convert and judges the planes that come back. Three of
// them make FFmpeg convert the same pixels and compare with its result: on flat tiles, by the
// picture after a round trip, and plane by plane on detailed pictures. The other two need no
// outside reference: greys have known values, and a narrow picture must give the bytes of the same
// columns in a wide one.
class test_bgrx_to_nv12 : public QObject {
    Q_OBJECT

private slots:
    void matches_ffmpeg_data() {
        QTest::addColumn<bool>("rgbx");
        QTest::newRow("BGRX, the screen's") << false;
        QTest::newRow("RGBX, the webcam's") << true;
    }

    // Tiles of one colour each, so that chroma filters cannot mix them inside.
    void matches_ffmpeg() {
        QFETCH(bool, rgbx);
        // The picture is 128 x 64 with 32 tiles, more than the 14 colours, so each colour is
        // tested at two places or more.
        const int tile = 16, columns = 8, rows = 4, width = tile * columns, height = tile * rows;
        const QColor colours[] = {Qt::white, Qt::black,   Qt::red,      Qt::green,       Qt::blue,
                                  Qt::cyan,  Qt::magenta, Qt::yellow,   QColor(200, 40, 160), QColor(128, 128, 128),
                                  QColor(12, 200, 90), QColor(250, 250, 5), QColor(1, 2, 3), QColor(90, 60, 30)};
        std::vector<uint8_t> bgrx(size_t(width) * size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The tile's number in reading order picks the colour and wraps round the list.
                // The pixel at 20,35 lies in tile 2 * 8 + 1 = 17, and 17 % 14 = 3 is green.
                const QColor c = colours[(y / tile * columns + x / tile) % std::size(colours)];
                uint8_t* p = &bgrx[(size_t(y) * width + x) * 4];
                // Only the first and third bytes trade places between the layouts. The pix_fmt
                // given to FFmpeg below must follow the same flag, or red and blue would be
                // swapped in the reference.
                p[0] = uint8_t(rgbx ? c.red() : c.blue());
                p[1] = uint8_t(c.green());
                p[2] = uint8_t(rgbx ? c.blue() : c.red());
                p[3] = 0;
            }
        QTemporaryDir dir;
        QFile raw(dir.filePath("in.raw"));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(reinterpret_cast<const char*>(bgrx.data()), qint64(bgrx.size()));
        // Closing flushes QFile's buffer; FFmpeg, a separate process, could otherwise read a file
        // that is cut short.
        raw.close();
        const QString out = dir.filePath("out.raw");
        QVERIFY(testkit::runFfmpeg({"-f", "rawvideo", "-pix_fmt", rgbx ? "rgb0" : "bgr0", "-s", QString("%1x%2").arg(width).arg(height),
                                    "-i", raw.fileName(), "-vf", "scale=out_color_matrix=bt709:out_range=tv",
                                    "-pix_fmt", "nv12", "-f", "rawvideo", out},
                                   out));
        QFile ref(out);
        QVERIFY(ref.open(QIODevice::ReadOnly));
        const QByteArray expected = ref.readAll();
        QCOMPARE(expected.size(), width * height * 3 / 2);

        const nv12 ours = convert(bgrx, width, height, rgbx);
        // The four pixels skipped on each side leave columns and rows 4 to 11 of every tile, where
        // the filters see a single colour and only the arithmetic is compared.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Inside each tile, away from its edges.
                if (x % tile < 4 || x % tile > tile - 5 || y % tile < 4 || y % tile > tile - 5) continue;
                // QByteArray holds char, which may be signed: without the cast a luma of 235 would
                // read as -21.
                const int want = uint8_t(expected[y * width + x]);
                QVERIFY2(std::abs(ours.y[size_t(y) * width + x] - want) <= 1,
                         qPrintable(QString("Y at %1,%2: %3, FFmpeg %4").arg(x).arg(y).arg(ours.y[size_t(y) * width + x]).arg(want)));
                // Chroma rows are half as many but as long as luma rows, with U at even bytes and
                // V at odd ones. Pixel 21,7 gives 3 * 128 + 20 + 1 = 405, the V of its pair, while
                // pixel 20,7 checks the U at 404.
                const int at = y / 2 * width + x / 2 * 2 + x % 2;
                const int want_c = uint8_t(expected[width * height + at]);
                QVERIFY2(std::abs(ours.uv[size_t(at)] - want_c) <= 1,
                         qPrintable(QString("%1 at %2,%3: %4, FFmpeg %5")
                                        .arg(x % 2 ? "V" : "U").arg(x).arg(y).arg(ours.uv[size_t(at)]).arg(want_c)));
            }
    }

    void as_faithful_as_ffmpeg_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("test picture") << "testsrc2=size=640x360";
        QTest::newRow("fine detail") << "mandelbrot=size=640x360";
        QTest::newRow("smooth colours") << "gradients=size=640x360:c0=red:c1=blue:n=2";
    }

    // Converted by FFmpeg (swscale, BT.709) and by ours, each played back the
    // same way: ours is no further from the source picture than FFmpeg's.
    void as_faithful_as_ffmpeg() {
        QFETCH(QString, source);
        const int width = 640, height = 360;
        QTemporaryDir dir;
        const QString in = dir.filePath("in.bgr0");
        QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", source, "-frames:v", "1", "-pix_fmt", "bgr0", "-f",
                                    "rawvideo", in},
                                   in));
        const QByteArray original = read_all(in);
        // A full frame is 921600 bytes. convert reads width * height * 4 bytes through a bare
        // pointer, so a shorter buffer must not get past this point.
        QCOMPARE(original.size(), width * height * 4);
        const QString theirs = dir.filePath("ffmpeg.nv12");
        QVERIFY(testkit::runFfmpeg({"-f", "rawvideo", "-pix_fmt", "bgr0", "-s", "640x360", "-i", in, "-vf",
                                    "scale=out_color_matrix=bt709:out_range=tv", "-pix_fmt", "nv12", "-f", "rawvideo",
                                    theirs},
                                   theirs));
        const std::vector<uint8_t> pixels(original.begin(), original.end());
        const nv12 ours = convert(pixels, width, height);
        const QString mine = dir.filePath("ours.nv12");
        // FFmpeg's raw nv12 input is one stream, the whole Y plane followed directly by the UV
        // plane, so the two vectors are joined in that order.
        std::vector<uint8_t> planes = ours.y;
        planes.insert(planes.end(), ours.uv.begin(), ours.uv.end());
        QVERIFY(write_all(mine, planes.data(), planes.size()));
        // Both files go back through the same decoder, so the loss that step adds is common to
        // both and the difference comes from the conversion to NV12.
        const double ffmpeg_db = psnr(original, nv12_to_bgr0(theirs, width, height, dir.filePath("ffmpeg.bgr0")));
        const double ours_db = psnr(original, nv12_to_bgr0(mine, width, height, dir.filePath("ours.bgr0")));
        // The 0.3 dB leaves room for rounding: if FFmpeg reaches 40 dB, 39.7 passes and 39.6
        // fails.
        QVERIFY2(ours_db >= ffmpeg_db - 0.3, qPrintable(QString("ours %1 dB, FFmpeg %2 dB").arg(ours_db).arg(ffmpeg_db)));
    }

    void planes_match_swscale_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("rgbx");
        QTest::newRow("test picture") << "testsrc2=size=640x360" << false;
        QTest::newRow("fine detail") << "mandelbrot=size=640x360" << false;
        QTest::newRow("colour bars") << "smptehdbars=size=640x360" << false;
        QTest::newRow("test picture, the webcam's pixels") << "testsrc2=size=640x360" << true;
    }

    // The planes FFmpeg's own BT.709 conversion (swscale, as a recording of the
    // screen by FFmpeg converts) makes of the same frame, to within rounding:
    // the files are judged against that conversion of the source, and chroma
    // taken more roughly cost them 0.6 dB.
    void planes_match_swscale() {
        QFETCH(QString, source);
        QFETCH(bool, rgbx);
        const int width = 640, height = 360;
        QTemporaryDir dir;
        const QString in = dir.filePath("in.raw");
        // Used for both the generated source and the reference conversion, so that FFmpeg and
        // convert read the same bytes in the same order.
        const char* layout = rgbx ? "rgb0" : "bgr0";
        QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", source, "-frames:v", "1", "-pix_fmt", layout, "-f",
                                    "rawvideo", in},
                                   in));
        const QByteArray original = read_all(in);
        QCOMPARE(original.size(), width * height * 4);
        const QString theirs = dir.filePath("swscale.nv12");
        QVERIFY(testkit::runFfmpeg({"-f", "rawvideo", "-pix_fmt", layout, "-s", "640x360", "-i", in, "-vf",
                                    "scale=out_color_matrix=bt709:out_range=tv", "-pix_fmt", "nv12", "-f", "rawvideo",
                                    theirs},
                                   theirs));
        const QByteArray expected = read_all(theirs);
        QCOMPARE(expected.size(), width * height * 3 / 2);
        const nv12 ours = convert(std::vector<uint8_t>(original.begin(), original.end()), width, height, rgbx);
        // Per plane: the PSNR against swscale's and the largest difference.
        struct plane {
            // offset is where the plane starts in FFmpeg's single buffer, while ours already
            // points at its first sample. U and V share one interleaved plane, so each is walked
            // with a step of 2, V starting one byte later. At 640 x 360, U starts at 230400, V at
            // 230401, and each has 57600 samples.
            const char* name;
            const uint8_t* ours;
            int offset, count, step;
        } planes[] = {{"Y", ours.y.data(), 0, width * height, 1},
                      {"U", ours.uv.data(), width * height, width * height / 4, 2},
                      {"V", ours.uv.data() + 1, width * height + 1, width * height / 4, 2}};
        for (const plane& p : planes) {
            double sse = 0;
            int worst = 0;
            for (int i = 0; i < p.count; ++i) {
                const int d = int(p.ours[size_t(i) * size_t(p.step)]) - int(uint8_t(expected[p.offset + i * p.step]));
                sse += double(d * d);
                worst = std::max(worst, std::abs(d));
            }
            const double db = sse > 0 ? 10 * std::log10(255.0 * 255.0 * p.count / sse) : 99;
            // 60 dB allows a mean squared error of about 0.065, so roughly one sample in fifteen
            // may be off by one. The average could hide a few badly wrong samples, hence the
            // separate limit of 2 on the largest difference.
            QVERIFY2(db >= 60 && worst <= 2,
                     qPrintable(QString("%1: %2 dB against swscale's, off by up to %3").arg(p.name).arg(db).arg(worst)));
        }
    }

    void greys_have_no_tint() {
        std::vector<uint8_t> bgrx(256 * 2 * 4);
        // Column i holds grey i in both rows, since the height must be even. The fourth byte stays
        // 0.
        for (int i = 0; i < 256 * 2; ++i) std::fill_n(&bgrx[size_t(i) * 4], 3, uint8_t(i % 256));
        const nv12 out = convert(bgrx, 256, 2);
        for (int i = 0; i < 256; ++i) {
            // The single chroma row has 256 bytes, U and V in turn, and 128 is neutral for both.
            // Averaging neighbouring greys gives another grey, so the value must be exact.
            QCOMPARE(int(out.uv[size_t(i)]), 128);
        }
        // Limited range puts black at 16 and white at 235, not at 0 and 255.
        QCOMPARE(int(out.y[0]), 16);
        QCOMPARE(int(out.y[255]), 235);
    }

    // The eight-pixel path against the two-pixel one on the same pixels.
    void wide_and_narrow_paths_agree_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("multiple of eight") << 64;
        // 70 is 8 * 8 + 6, so a row ends with pixels that do not fill a group of eight.
        QTest::newRow("six left over") << 70;
    }

    void wide_and_narrow_paths_agree() {
        QFETCH(int, width);
        const int height = 6;
        const std::vector<uint8_t> bgrx = noise(width, height, uint32_t(width));
        const nv12 whole = convert(bgrx, width, height);
        const nv12 whole_rgbx = convert(bgrx, width, height, true);
        // Each pair of columns is cut out and converted as a picture two pixels wide. Such a
        // picture has no neighbours, so agreement also requires that a pair's result does not
        // depend on the columns beside it. x moves by two to keep the chroma pairs whole.
        for (int x = 0; x < width; x += 2) {
            std::vector<uint8_t> slice(size_t(2) * height * 4);
            // Eight bytes are two pixels, which is also the whole row length of the slice.
            for (int y = 0; y < height; ++y)
                std::copy_n(&bgrx[(size_t(y) * width + x) * 4], 8, &slice[size_t(y) * 8]);
            for (bool rgbx : {false, true}) {
                const nv12& wide = rgbx ? whole_rgbx : whole;
                const nv12 narrow = convert(slice, 2, height, rgbx);
                for (int y = 0; y < height; ++y) {
                    // The same pixel is found with a row length of `width` in the wide planes and
                    // 2 in the narrow ones. The comparison is exact, as both results come from the
                    // same pixels and no rounding difference is allowed.
                    QCOMPARE(wide.y[size_t(y) * width + x], narrow.y[size_t(y) * 2]);
                    QCOMPARE(wide.y[size_t(y) * width + x + 1], narrow.y[size_t(y) * 2 + 1]);
                }
                // Six rows of pixels make three rows of chroma.
                for (int y = 0; y < height / 2; ++y) {
                    QCOMPARE(wide.uv[size_t(y) * width + x], narrow.uv[size_t(y) * 2]);
                    QCOMPARE(wide.uv[size_t(y) * width + x + 1], narrow.uv[size_t(y) * 2 + 1]);
                }
            }
        }
    }
};

// Runs without a display: QColor is a plain value type and needs no GUI application object.
QTEST_GUILESS_MAIN(test_bgrx_to_nv12)
#include "test_bgrx_to_nv12.moc"
