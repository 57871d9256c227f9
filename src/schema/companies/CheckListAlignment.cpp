#include "schema/companies/CheckListAlignment.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

namespace check_list_alignment_detail {

const QString kTitle = QStringLiteral("Allineamento Check List - Operazioni");

// The fields of an operation's item, in the order of OperazioneCheckList.
const char* const kItemFields[] = {
    "IdOperazione",   "Periodo",        "CodItem",          "DescControllo",      "NumSequenzaItem",
    "IdIndice",       "CodIndice",      "DescIndice",       "IdIndicatore",       "CodIndicatore",
    "DescIndicatore", "NumCheckList",   "CodTipoCheckList", "FlagLuogoControllo", "DataCreazione",
    "MatrUtente",     "Id_Convenzione", "TipoRata",         "ProgrRata",          "Verifica",
    "Esito",          "Motivazione",    "Raccomandazioni",  "FlagStampata",       "DataStampa",
    "FlagBloccante",  "VoceCompleta",   "SchedaCompleta",
};

bool operationsLackItems(kl::Database& db) {
    auto rs = db.openRecordset(QStringLiteral("SELECT Count(*) AS NumRec FROM CorsiCheckList WHERE IdOperazione NOT IN "
                                              "(SELECT IdOperazione FROM OperazioneCheckList)"),
                               kl::RecordsetType::Snapshot);
    return rs->field(QStringLiteral("NumRec")).numberValue() > 0;
}

// Every activity with check-list rows takes the lowest operation they name.
void setActivityOperations(kl::Database& db) {
    auto rs = db.openRecordset(QStringLiteral("SELECT IdAttivita, Min(IdOperazione) AS IdOp FROM CorsiCheckList "
                                              "GROUP BY IdAttivita"),
                               kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        db.execute(QStringLiteral("UPDATE Corsi SET IdOperazione = %1 WHERE IdAttivita = %2")
                       .arg(qint64(rs->field(QStringLiteral("IdOp")).numberValue()))
                       .arg(qint64(rs->field(QStringLiteral("IdAttivita")).numberValue())),
                   kl::FailOnError);
    }
}

void addHeadings(kl::Database& db) {
    auto source =
        db.openRecordset(QStringLiteral(
                             "SELECT IdOperazione, NumCheckList, Id_Convenzione FROM CorsiCheckList WHERE IdOperazione "
                             "NOT IN "
                             "(SELECT IdOperazione FROM OperazioneNumCheckList) ORDER BY IdAttivita, Periodo, CodItem"),
                         kl::RecordsetType::Snapshot);
    auto target = db.openRecordset(QStringLiteral("OperazioneNumCheckList"), kl::RecordsetType::Table);
    QSet<qint64> written;
    for (; !source->eof(); source->moveNext()) {
        const kl::Variant operation = source->field(QStringLiteral("IdOperazione"));
        if (written.contains(qint64(operation.numberValue()))) continue;
        written.insert(qint64(operation.numberValue()));
        target->addNew();
        target->setField(QStringLiteral("IdOperazione"), operation);
        target->setField(QStringLiteral("Periodo"), QStringLiteral("R"));
        target->setField(QStringLiteral("NumCheckList"), source->field(QStringLiteral("NumCheckList")));
        target->setField(QStringLiteral("AssePor4"), QStringLiteral("vuoto"));
        target->setField(QStringLiteral("IdConvenzione"), source->field(QStringLiteral("Id_Convenzione")));
        target->setField(QStringLiteral("Denominazione"), QStringLiteral("vuoto"));
        target->setField(QStringLiteral("ImportoApprovato"), 0);
        target->update();
    }
}

void addItems(kl::Database& db) {
    auto source =
        db.openRecordset(QStringLiteral(
                             "SELECT * FROM CorsiCheckList WHERE IdOperazione & '-' & Periodo & '-' & CodItem NOT IN "
                             "(SELECT IdOperazione & '-' & Periodo & '-' & CodItem FROM OperazioneCheckList) "
                             "ORDER BY IdAttivita, Periodo, CodItem"),
                         kl::RecordsetType::Snapshot);
    auto target = db.openRecordset(QStringLiteral("OperazioneCheckList"), kl::RecordsetType::Table);
    // Keys compare as the table's key does: texts without regard to case.
    QSet<QString> written;
    for (; !source->eof(); source->moveNext()) {
        const QString key = QString::number(qint64(source->field(QStringLiteral("IdOperazione")).numberValue())) +
                            QLatin1Char('-') + source->field(QStringLiteral("Periodo")).stringValue().toUpper() +
                            QLatin1Char('-') +
                            QString::number(qint64(source->field(QStringLiteral("CodItem")).numberValue()));
        if (written.contains(key)) continue;
        written.insert(key);
        target->addNew();
        for (const char* name : kItemFields) {
            const QString field = QString::fromLatin1(name);
            target->setField(field, source->field(field));
        }
        target->update();
    }
}

}  // namespace check_list_alignment_detail

using namespace check_list_alignment_detail;

void AllineaCheckList() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    if (!operationsLackItems(db)) return;
    kl::MsgBox(righeMessaggio(
                   {"Verrà ora effettuata una operazione di aggiornamento dei dati relativi alle check list.",
                    "Questa operazione puo' richiedere molto tempo.", "Attendere l'esecuzione dell'aggiornamento."}),
               kl::vbInformation | kl::vbOKOnly, kTitle);
    kl::Transaction transaction(db);
    setActivityOperations(db);
    addHeadings(db);
    addItems(db);
    transaction.commit();
    kl::MsgBox(QStringLiteral("Operazione di allineamento Conclusa.") + kACapo + kACapo,
               kl::vbInformation | kl::vbOKOnly, kTitle);
}
