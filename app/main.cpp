#include <QApplication>
#include <QTextStream>

// The start-up sequence is not built yet: the program says so and exits.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream(stdout) << "KL5500: the start-up sequence is not built yet; nothing to run.\n";
    return 0;
}
