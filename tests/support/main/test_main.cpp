#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets one QApplication on the offscreen platform, so
// window tests and event-loop waits behave as in the program.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
