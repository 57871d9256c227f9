#include "KldbCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kldb"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs SQL in the original dialect against a database file and prints the rows as tab-separated "
                       "text with a header line. Without statements on the command line, reads one statement per line "
                       "from the standard input."));
    parser.addHelpOption();
    const QCommandLineOption password({QStringLiteral("p"), QStringLiteral("password")},
                                      QStringLiteral("The database password."), QStringLiteral("password"));
    const QCommandLineOption exclusive({QStringLiteral("x"), QStringLiteral("exclusive")},
                                       QStringLiteral("Open the file exclusively."));
    const QCommandLineOption create({QStringLiteral("c"), QStringLiteral("create")},
                                    QStringLiteral("Create a new database file."));
    parser.addOptions({password, exclusive, create});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The database file."));
    parser.addPositionalArgument(QStringLiteral("sql"), QStringLiteral("Statements to run, in order."),
                                 QStringLiteral("[sql...]"));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err << parser.helpText();
        return 2;
    }
    KldbCommand command;
    command.file = args.first();
    command.password = parser.value(password);
    command.exclusive = parser.isSet(exclusive);
    command.create = parser.isSet(create);
    command.statements = args.mid(1);
    if (command.statements.isEmpty()) {
        QTextStream in(stdin);
        for (QString line; in.readLineInto(&line);) command.statements << line;
    }
    return command.run(out, err);
}
