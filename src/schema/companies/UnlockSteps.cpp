#include "schema/companies/UnlockSteps.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "schema/companies/ControlLayouts.h"
#include "schema/companies/TrappedCreation.h"

using namespace kl::schema::companies;

namespace unlock_steps_detail {

bool createOnOpenDatabase(const kl::schema::TableDef& table) {
    try {
        return createReportingResult(databaseAperto(g_dbKL5500), table);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Crea_") + table.name);
        return false;
    }
}

void writeFixedRows(kl::Database& db, const QString& table, const QString& codeField,
                    const QList<QPair<QString, QString>>& rows) {
    kl::Transaction transaction(db);
    auto rs = db.openRecordset(table, kl::RecordsetType::Table);
    if (rs->recordCount() == 0) {
        for (const auto& [code, description] : rows) {
            rs->addNew();
            rs->setField(codeField, code);
            rs->setField(QStringLiteral("Descrizione"), description);
            rs->update();
        }
    }
    rs->close();
    transaction.commit();
}

// Removes the table when it holds no row: the decoding table the failed
// fill was given, so that the next start creates and fills it again.
void removeIfEmpty(kl::Database& db, const QString& table) {
    auto rs = db.openRecordset(table, kl::RecordsetType::Snapshot);
    const bool empty = rs->recordCount() == 0;
    rs->close();
    if (empty) db.tableDefs().remove(table);
}

bool fill(const QString& table, const QString& codeField, const QList<QPair<QString, QString>>& rows) {
    kl::Database* db = nullptr;
    try {
        db = &databaseAperto(g_dbKL5500);
        writeFixedRows(*db, table, codeField, rows);
        return true;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Carica_") + table);
    }
    if (db) {
        try {
            removeIfEmpty(*db, table);
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("Carica_") + table);
        }
    }
    return false;
}

}  // namespace unlock_steps_detail

bool Crea_SbloccoPratica() { return unlock_steps_detail::createOnOpenDatabase(sbloccoPratica()); }

bool Crea_SbloccoTipologia() { return unlock_steps_detail::createOnOpenDatabase(sbloccoTipologia()); }

bool Carica_SbloccoTipologia() {
    return unlock_steps_detail::fill("SbloccoTipologia", "TipologiaSblocco", sbloccoTipologiaRows());
}

bool Crea_SbloccoStato() { return unlock_steps_detail::createOnOpenDatabase(sbloccoStato()); }

bool Crea_SbloccoDaApplicare() { return unlock_steps_detail::createOnOpenDatabase(sbloccoDaApplicare()); }

bool Carica_SbloccoStato() { return unlock_steps_detail::fill("SbloccoStato", "StatoSblocco", sbloccoStatoRows()); }
