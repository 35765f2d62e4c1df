// The engine's teardown undoes only what its start-up did.

#include <QtTest>

#include "obs_manage.h"
#include "testkit/sandbox.h"

class test_engine_teardown : public QObject {
    Q_OBJECT
private slots:
    void teardown_without_start_is_harmless() {
        // Offscreen there is no X display: the engine never comes up.
        obs_manage* engine = obs_manage::instance();
        engine->uninit();
        engine->uninit();
        QVERIFY(!engine->is_recording());
    }
};

REKORA_TEST_MAIN(test_engine_teardown)
#include "test_engine_teardown.moc"
