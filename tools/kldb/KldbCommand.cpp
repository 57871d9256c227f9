#include "KldbCommand.h"

#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/TsvWriter.h"

#include <QTextStream>

namespace {

void runStatement(kl::Database& db, const QString& sql, QTextStream& out, QTextStream& err) {
    auto query = db.createQueryDef(QString(), sql);
    if (query->type() == kl::queryType::Select) {
        auto rs = query->openRecordset(kl::RecordsetType::Snapshot);
        kl::writeTsv(*rs, out);
        return;
    }
    query->execute(kl::FailOnError);
    err << query->recordsAffected() << " row(s) affected\n";
}

}  // namespace

int KldbCommand::run(QTextStream& out, QTextStream& err) const {
    try {
        auto db = create ? kl::Database::create(file, password)
                         : kl::Database::open(file, exclusive ? kl::OpenOptions::exclusiveWith(password)
                                                              : kl::OpenOptions::sharedWith(password));
        for (const QString& sql : statements) {
            if (!sql.trimmed().isEmpty()) runStatement(*db, sql, out, err);
        }
    } catch (const kl::AppError& e) {
        out.flush();
        err << "Error " << e.number() << ": " << e.description() << '\n';
        // Maintainers run this tool: what failed, as the layer saw it.
        for (const QString& line : e.detail().split(u'\n', Qt::SkipEmptyParts)) err << "  " << line << '\n';
        return 1;
    }
    return 0;
}
