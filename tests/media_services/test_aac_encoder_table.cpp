// The AAC bit-rate table over the engine's real encoders.
#include <QApplication>

#include <obs.h>

#include "aac_encoder.h"
#include "testkit/sandbox.h"

// The steps depend on their order: the engine starts, the module is opened and then initialised,
// and only then is the table read.
class TestAacEncoderTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(obs_startup("en-US", nullptr, nullptr));
        // Only the module that brings "ffmpeg_aac"; the others are not needed here.
        QPair<QByteArray, QByteArray> found;
        // The callback is a plain C function pointer, so the lambda cannot capture and gets the
        // result pair through param. The paths are copied into QByteArrays to outlive the
        // callback.
        obs_find_modules2(
            [](void* param, const struct obs_module_info2* info) {
                if (QByteArray(info->name) == "obs-ffmpeg")
                    *static_cast<QPair<QByteArray, QByteArray>*>(param) = {info->bin_path, info->data_path};
            },
            &found);
        QVERIFY(!found.first.isEmpty());
        obs_module_t* module = nullptr;
        QCOMPARE(obs_open_module(&module, found.first.constData(), found.second.constData()), MODULE_SUCCESS);
        QVERIFY(obs_init_module(module));
    }

    void tableFromTheEngine() {
        const auto& map = GetAACEncoderBitrateMap();
        QVERIFY(map.size() > 2);
        for (const auto& entry : map)
            QCOMPARE(QByteArray(entry.second), QByteArray("ffmpeg_aac"));
        QCOMPARE(QByteArray(GetAACEncoderForBitrate(128)), QByteArray("ffmpeg_aac"));
        // 129 is not in the table, so the exact lookup gives null, while the closest lookup moves
        // up to the next larger entry.
        QVERIFY(GetAACEncoderForBitrate(129) == nullptr);
        QCOMPARE(FindClosestAvailableAACBitrate(128), 128);
        const int closest = FindClosestAvailableAACBitrate(129);
        QVERIFY(closest > 129 && map.count(closest));
    }

    void cleanupTestCase() { obs_shutdown(); }
};

REKORA_TEST_MAIN(TestAacEncoderTable)
#include "test_aac_encoder_table.moc"
