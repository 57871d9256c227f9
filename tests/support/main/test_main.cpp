#include "platform/base/ErrorLog.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program gets one QApplication on the offscreen platform, so
// window tests and event-loop waits behave as in the program. The errors
// the code under test reports are logged into a temporary folder, never
// into the user's data folder.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir logFolder;
    kl::setErrorLogPath(logFolder.filePath(QStringLiteral("KL5500.log")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
