#include "services/DebugAidsFineCorso.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace debug_aids_fine_corso {

const QString kAllievo = QStringLiteral("XXXYYY00A00A999A");
const QString kDocente = QStringLiteral("ZZZXXX00A00A999A");

bool esistePersona(const QString& tabella, const QString& codiceFiscale) {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT CodFiscale FROM ") + tabella +
                                                  QStringLiteral(" WHERE CodFiscale = ") + sqlTesto(codiceFiscale),
                                              kl::RecordsetType::Snapshot);
    return !rs->eof();
}

// The activities of type "C" of the dossier with no row in the table, with
// their TotOreIter as an SQL value.
QList<QPair<qint32, QString>> corsiSenzaRighe(const QString& tabella) {
    QList<QPair<qint32, QString>> corsi;
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, TotOreIter FROM Corsi WHERE NumPratica = ") +
                                      sqlTesto(g_NumPratica) +
                                      QStringLiteral(
                                          " AND TipoAttivita = 'C' AND IdAttivita NOT IN (SELECT IdAttivita FROM ") +
                                      tabella + QStringLiteral(")"),
                                  kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant ore = rs->field(1);
        corsi.append({static_cast<qint32>(CampoInNumero(rs->field(0))),
                      ore.isNull() ? QStringLiteral("Null") : sqlNumero(CampoInNumero(ore))});
    }
    return corsi;
}

}  // namespace debug_aids_fine_corso

bool EsistonoAttivitaSottoStato35() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT Count(*) FROM Corsi WHERE NumPratica = ") +
                                                  sqlTesto(g_NumPratica) + QStringLiteral(" AND StatoAvanzamento < 35"),
                                              kl::RecordsetType::Snapshot);
    return CampoInNumero(rs->field(0)) > 0;
}

void ForzaStatoAvanzamento35() {
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET StatoAvanzamento = 35, DataInizio = #01/04/2012#, "
                                       "DataFine = #01/05/2012#, FineCorso = True WHERE NumPratica = ") +
                        sqlTesto(g_NumPratica) + QStringLiteral(" AND FineCorso = False"));
}

void InserisciAllievoFittizio() {
    using namespace debug_aids_fine_corso;
    if (!esistePersona(QStringLiteral("AllieviAnagrafica"), kAllievo))
        g_dbKL5500->execute(QStringLiteral("INSERT INTO AllieviAnagrafica VALUES ('") + kAllievo +
                                QStringLiteral("', '") + kAllievo +
                                QStringLiteral("', False, False, 'GIL', 'ROVELLO', '01', '01', '1631', '004599', "
                                               "Null, Null, 'M', 1, 'ITA', '004599', Null, Null, '12953', "
                                               "'VIA MULINI', 0, 0, False)"),
                            kl::FailOnError);
    for (const auto& [IdAttivita, ore] : corsiSenzaRighe(QStringLiteral("AllieviIscrizioni")))
        g_dbKL5500->execute(QStringLiteral("INSERT INTO AllieviIscrizioni VALUES (") + QString::number(IdAttivita) +
                                QStringLiteral(", '") + kAllievo +
                                QStringLiteral("', False, 'S', 'IDONEO', False, Null, 16, 22015, 11.37, Null, Null, "
                                               "Null, 0, 0, 0, ") +
                                ore + QStringLiteral(", Null)"),
                            kl::FailOnError);
}

void InserisciDocenteFittizio() {
    using namespace debug_aids_fine_corso;
    if (!esistePersona(QStringLiteral("DocentiAnagrafica"), kDocente))
        g_dbKL5500->execute(QStringLiteral("INSERT INTO DocentiAnagrafica VALUES ('") + kDocente +
                                QStringLiteral("', '") + kDocente +
                                QStringLiteral("', False, False, 'ALBINO', 'TORBA', '01', '01', '1631', '004599', "
                                               "Null, Null, 'M', '004599', Null, Null, '12953', 'VIA MULINI', "
                                               "'0123', '456789', 80, 'ESPERIENZE MISTICHE', Null, Null)"),
                            kl::FailOnError);
    for (const auto& [IdAttivita, ore] : corsiSenzaRighe(QStringLiteral("DocentiCorsi")))
        g_dbKL5500->execute(QStringLiteral("INSERT INTO DocentiCorsi VALUES (") + QString::number(IdAttivita) +
                                QStringLiteral(", '") + kDocente + QStringLiteral("', ") + ore +
                                QStringLiteral(", 193627, 100, 2)"),
                            kl::FailOnError);
}

void ForzaFineCorsoPerDebug() {
    kl::Transaction transazione(*g_dbKL5500);
    ForzaStatoAvanzamento35();
    InserisciAllievoFittizio();
    InserisciDocenteFittizio();
    transazione.commit();
}
