#include "DbTestSupport.h"

#include "platform/base/AppError.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kltest {

void DbTest::SetUp() { ASSERT_TRUE(dir_.isValid()); }

std::shared_ptr<kl::Database> DbTest::createDb(const QString& name, const QString& password) {
    return kl::Database::create(path(name), password);
}

void DbTest::makeCorsi(kl::Database& db) {
    db.execute(
        "CREATE TABLE Corsi (IdAttivita LONG CONSTRAINT PrimaryKey PRIMARY KEY, NumPratica TEXT(20) NOT NULL, "
        "DenCorso TEXT(50), Ore SHORT, Importo DOUBLE, DataInizio DATETIME)",
        kl::FailOnError);
}

QStringList rowTexts(kl::Database& db, const QString& sql) {
    QStringList out;
    for (auto rs = db.openRecordset(sql, kl::RecordsetType::Snapshot); !rs->eof(); rs->moveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i)
            cells << (rs->field(i).isNull() ? QStringLiteral("Null") : rs->field(i).debugString());
        out << cells.join(u'|');
    }
    return out;
}

int inChildProcess(const std::function<int()>& child) {
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 255;
        try {
            code = child();
        } catch (...) {
            code = 254;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kltest
