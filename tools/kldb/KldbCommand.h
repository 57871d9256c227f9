#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// What one run of kldb does: open (or create) the file, run each statement
// in order, print the rows of the selects as tab-separated text with a
// header line. On the first failure it prints "Error <number>: <text>" and
// stops. Returns the process exit status (0 success, 1 database error,
// 2 wrong usage).
struct KldbCommand {
    QString file;
    QString password;
    bool exclusive = false;
    bool create = false;
    QStringList statements;

    int run(QTextStream& out, QTextStream& err) const;
};
