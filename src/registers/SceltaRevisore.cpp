#include "registers/SceltaRevisore.h"

#include "core/FieldProcedures.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/DatiFrontespizio.h"

QString IdRevisoreAssegnato(kl::Database& db) {
    const auto rs = db.openRecordset(SqlRendicontoPratica(), kl::RecordsetType::Snapshot);
    return rs->eof() ? QString() : CampoInStringa(rs->field("IdRevisore"), QStringLiteral("str"));
}

std::unique_ptr<kl::Recordset> RevisoreAssegnato(kl::Database& db) {
    return db.openRecordset(QStringLiteral("SELECT * FROM QryRevAnag WHERE IdRevisore = ") +
                                sqlTesto(IdRevisoreAssegnato(db)),
                            kl::RecordsetType::Snapshot);
}

bool AssegnaRevisore(kl::Database& db, const QString& idRevisore) {
    const auto rs = db.openRecordset(SqlRendicontoPratica(), kl::RecordsetType::Dynaset);
    if (rs->eof()) return false;
    rs->edit();
    rs->setField("IdRevisore", idRevisore);
    rs->update();
    return true;
}
