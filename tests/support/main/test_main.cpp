#include "platform/base/ErrorLog.h"
#include "platform/base/FontFaces.h"
#include "platform/ui/widgets/ProgramStyle.h"
#include "support/ProgramEndReset.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt's own word for an exception that crossed its event dispatch: that is
// a fault of the code under test wherever it happens, never a warning to
// read past.
void failOnExceptionThroughQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("exception thrown from an event handler")))
        ADD_FAILURE() << "An exception crossed Qt's event dispatch: " << message.toStdString();
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A test that ended the program leaves the next one a program that has not
// ended.
class ForgetProgramEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { kl::test::forgetProgramEnd(); }
};

}  // namespace

// Every test program gets one QApplication on the offscreen platform, so
// window tests and event-loop waits behave as in the program. The errors
// the code under test reports are logged into a temporary folder, never
// into the user's data folder.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_qtHandler = qInstallMessageHandler(failOnExceptionThroughQt);
    // The windows are drawn and measured with the program's fonts and style
    // (a missing face is the font test's failure to report).
    kl::useProgramFonts();
    kl::useProgramStyle();
    QTemporaryDir logFolder;
    kl::setErrorLogPath(logFolder.filePath(QStringLiteral("KL5500.log")));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetProgramEnd);
    return RUN_ALL_TESTS();
}
