#include <QtTest>
#include "testkit/sandbox.h"
class TestControls : public QObject { Q_OBJECT };
REKORA_TEST_MAIN(TestControls)
#include "test_controls.moc"
