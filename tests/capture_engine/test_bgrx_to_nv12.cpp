// The screen's pixels to NV12: the same numbers FFmpeg gives for BT.709 in
// limited range, greys without a tint, and the wide and narrow code paths in
// agreement to the byte.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <vector>

#include "bgrx_to_nv12.h"
#include "testkit/clipmaker.h"

namespace {

struct nv12 {
    std::vector<uint8_t> y, uv;
};

nv12 convert(const std::vector<uint8_t>& bgrx, int width, int height) {
    nv12 out{std::vector<uint8_t>(size_t(width) * size_t(height)), std::vector<uint8_t>(size_t(width) * size_t(height) / 2)};
    bgrx_to_nv12_709(bgrx.data(), width * 4, out.y.data(), width, out.uv.data(), width, width, height);
    return out;
}

std::vector<uint8_t> noise(int width, int height, uint32_t seed) {
    std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 4);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    return bytes;
}

}  // namespace

class test_bgrx_to_nv12 : public QObject {
    Q_OBJECT

private slots:
    // Tiles of one colour each, so that chroma filters cannot mix them inside.
    void matches_ffmpeg() {
        const int tile = 16, columns = 8, rows = 4, width = tile * columns, height = tile * rows;
        const QColor colours[] = {Qt::white, Qt::black,   Qt::red,      Qt::green,       Qt::blue,
                                  Qt::cyan,  Qt::magenta, Qt::yellow,   QColor(200, 40, 160), QColor(128, 128, 128),
                                  QColor(12, 200, 90), QColor(250, 250, 5), QColor(1, 2, 3), QColor(90, 60, 30)};
        std::vector<uint8_t> bgrx(size_t(width) * size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QColor c = colours[(y / tile * columns + x / tile) % std::size(colours)];
                uint8_t* p = &bgrx[(size_t(y) * width + x) * 4];
                p[0] = uint8_t(c.blue());
                p[1] = uint8_t(c.green());
                p[2] = uint8_t(c.red());
                p[3] = 0;
            }
        QTemporaryDir dir;
        QFile raw(dir.filePath("in.raw"));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(reinterpret_cast<const char*>(bgrx.data()), qint64(bgrx.size()));
        raw.close();
        const QString out = dir.filePath("out.raw");
        QVERIFY(testkit::runFfmpeg({"-f", "rawvideo", "-pix_fmt", "bgr0", "-s", QString("%1x%2").arg(width).arg(height),
                                    "-i", raw.fileName(), "-vf", "scale=out_color_matrix=bt709:out_range=tv",
                                    "-pix_fmt", "nv12", "-f", "rawvideo", out},
                                   out));
        QFile ref(out);
        QVERIFY(ref.open(QIODevice::ReadOnly));
        const QByteArray expected = ref.readAll();
        QCOMPARE(expected.size(), width * height * 3 / 2);

        const nv12 ours = convert(bgrx, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Inside each tile, away from its edges.
                if (x % tile < 4 || x % tile > tile - 5 || y % tile < 4 || y % tile > tile - 5) continue;
                const int want = uint8_t(expected[y * width + x]);
                QVERIFY2(std::abs(ours.y[size_t(y) * width + x] - want) <= 1,
                         qPrintable(QString("Y at %1,%2: %3, FFmpeg %4").arg(x).arg(y).arg(ours.y[size_t(y) * width + x]).arg(want)));
                const int at = y / 2 * width + x / 2 * 2 + x % 2;
                const int want_c = uint8_t(expected[width * height + at]);
                QVERIFY2(std::abs(ours.uv[size_t(at)] - want_c) <= 2,
                         qPrintable(QString("%1 at %2,%3: %4, FFmpeg %5")
                                        .arg(x % 2 ? "V" : "U").arg(x).arg(y).arg(ours.uv[size_t(at)]).arg(want_c)));
            }
    }

    void greys_have_no_tint() {
        std::vector<uint8_t> bgrx(256 * 2 * 4);
        for (int i = 0; i < 256 * 2; ++i) std::fill_n(&bgrx[size_t(i) * 4], 3, uint8_t(i % 256));
        const nv12 out = convert(bgrx, 256, 2);
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(int(out.uv[size_t(i)]), 128);
        }
        QCOMPARE(int(out.y[0]), 16);
        QCOMPARE(int(out.y[255]), 235);
    }

    // The eight-pixel path against the two-pixel one on the same pixels.
    void wide_and_narrow_paths_agree_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("multiple of eight") << 64;
        QTest::newRow("six left over") << 70;
    }

    void wide_and_narrow_paths_agree() {
        QFETCH(int, width);
        const int height = 6;
        const std::vector<uint8_t> bgrx = noise(width, height, uint32_t(width));
        const nv12 whole = convert(bgrx, width, height);
        for (int x = 0; x < width; x += 2) {
            std::vector<uint8_t> slice(size_t(2) * height * 4);
            for (int y = 0; y < height; ++y)
                std::copy_n(&bgrx[(size_t(y) * width + x) * 4], 8, &slice[size_t(y) * 8]);
            const nv12 narrow = convert(slice, 2, height);
            for (int y = 0; y < height; ++y) {
                QCOMPARE(whole.y[size_t(y) * width + x], narrow.y[size_t(y) * 2]);
                QCOMPARE(whole.y[size_t(y) * width + x + 1], narrow.y[size_t(y) * 2 + 1]);
            }
            for (int y = 0; y < height / 2; ++y) {
                QCOMPARE(whole.uv[size_t(y) * width + x], narrow.uv[size_t(y) * 2]);
                QCOMPARE(whole.uv[size_t(y) * width + x + 1], narrow.uv[size_t(y) * 2 + 1]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(test_bgrx_to_nv12)
#include "test_bgrx_to_nv12.moc"
