#include "r1print/control/MaturatiPrint.h"

#include "calc/PartialMaturati.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "core/PeriodRegisters.h"
#include "core/ReportPrinting.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr int kSlotMacroVoci = 4;
constexpr int kGruppoContributoPrivato = 17;

// The activities the print takes, by the directive's structure.
QList<qint32> attivitaDaStampare(const OpzioniStampaMaturati& opzioni) {
    QString accorpamento;
    if ((opzioni.accorpatiSeL2Operazioni && DirettivaL2OperazioniP()) || g_StrutturaProgetto == QLatin1String("S"))
        accorpamento = QStringLiteral(" AND ProgrAccorp > 0");
    else if (g_StrutturaProgetto == QLatin1String("N"))
        accorpamento = QStringLiteral(" AND ProgrAccorp = 0");
    else
        strutturaDirettivaNonGestita();
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                       QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                       QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND NumPratica = ") +
                       sqlTesto(g_NumPratica.trimmed()) + accorpamento + QStringLiteral(" ORDER BY IdAttivita"));
    QList<qint32> attivita;
    for (; !rs->eof(); rs->moveNext()) attivita << kl::CLng(rs->field(QStringLiteral("IdAttivita")));
    rs->close();
    return attivita;
}

struct MacroVoce {
    QString descrizione;
    double euro = 0;
};

// The dossier's macro-items in code order with their euro totals.
QList<MacroVoce> macroVociPratica() {
    const auto rs = snapshotLocale(QStringLiteral(
        "SELECT Cod_Gruppo_M, Cod_Spesa_M, Descrizione, Sum(Tot_Spesa_Euro) AS Totale FROM Qry_TblStMaturati "
        "GROUP BY Cod_Gruppo_M, Cod_Spesa_M, Descrizione ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    QList<MacroVoce> voci;
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant descrizione = rs->field(QStringLiteral("Descrizione"));
        const kl::Variant totale = rs->field(QStringLiteral("Totale"));
        voci.append(
            {descrizione.isNull() ? QString() : kl::CStr(descrizione), totale.isNull() ? 0.0 : kl::CDbl(totale)});
    }
    rs->close();
    return voci;
}

void parametriMacroVoci(const QList<MacroVoce>& voci) {
    g_ParametriReport.clear();
    for (int k = 1; k <= kSlotMacroVoci; ++k) {
        const bool presente = k <= voci.size();
        g_ParametriReport.push_back(
            {QStringLiteral("DesMacroVoce%1").arg(k), presente ? voci.at(k - 1).descrizione : QString()});
        g_ParametriReport.push_back(
            {QStringLiteral("ImportoMV%1").arg(k), presente ? ImportoParametroReport(voci.at(k - 1).euro) : QString()});
    }
}

void maturatiNonDisponibili(const QString& testo) {
    kl::MsgBox(testo, kl::vbCritical, QStringLiteral("Stampa Maturati non disponibile"));
}

// Refills both work tables for the chosen activities; false when an
// activity's maturato could not be loaded (the transaction then undoes the
// refill).
bool riempiTabelle(const OpzioniStampaMaturati& opzioni, AttesaStampa& finestra) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM TblStMaturati"), kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
    const QList<qint32> attivita = attivitaDaStampare(opzioni);
    finestra.Clessidra(true);
    kl::yieldToMessageLoop();
    const auto carica = opzioni.caricaMaturati ? opzioni.caricaMaturati : std::function<bool()>(CaricaMaturatiParziali);
    for (const qint32 id : attivita) {
        g_IdAttivita = id;
        if (!carica()) {
            maturatiNonDisponibili(QStringLiteral("Non è possibile produrre la stampa dei maturati."));
            return false;
        }
        CaricaStMaturati(opzioni);
    }
    transazione.commit();
    return true;
}

}  // namespace

OpzioniStampaMaturati OpzioniMaturatiCertificazione() {
    OpzioniStampaMaturati opzioni;
    opzioni.accorpatiSeL2Operazioni = true;
    opzioni.rimuovi17SoloAttivita = true;
    opzioni.ripristinaTipologiaCorso = true;
    return opzioni;
}

OpzioniStampaMaturati OpzioniMaturatiStTrasm() {
    OpzioniStampaMaturati opzioni;
    opzioni.accorpatiSeL2Operazioni = false;
    opzioni.rimuovi17SoloAttivita = false;
    opzioni.ripristinaTipologiaCorso = false;
    return opzioni;
}

void StampaMaturatiRideterminati(kl::ReportControl& crStampa, AttesaStampa& finestra,
                                 const OpzioniStampaMaturati& opzioni) {
    if (!EsisteStampaPeriodo(QStringLiteral("C"))) {
        kl::MsgBox(QStringLiteral("Per poter stampare l'elenco dei maturati pubblici rideterminati per le attività "
                                  "della pratica selezionata, è necessario compilare e stampare la certificazione "
                                  "di chiusura."),
                   kl::vbExclamation, QStringLiteral("Stampa non disponibile"));
        return;
    }
    struct Ripristino {
        AttesaStampa& finestra;
        const OpzioniStampaMaturati& opzioni;
        qint32 idAttivita = g_IdAttivita;
        QString tipologiaCorso = g_TipologiaCorso;
        ~Ripristino() {
            finestra.Clessidra(false);
            g_IdAttivita = idAttivita;
            if (opzioni.ripristinaTipologiaCorso) g_TipologiaCorso = tipologiaCorso;
        }
    } ripristino{finestra, opzioni};

    if (!riempiTabelle(opzioni, finestra)) return;
    const QList<MacroVoce> voci = macroVociPratica();
    if (voci.size() > kSlotMacroVoci) {
        maturatiNonDisponibili(QStringLiteral("Le attività della pratica hanno %1 macrovoci di spesa: la stampa dei "
                                              "maturati ne riporta al più %2. Non è possibile produrre la stampa "
                                              "dei maturati.")
                                   .arg(voci.size())
                                   .arg(kSlotMacroVoci));
        return;
    }
    g_StampaInCorso = true;
    parametriMacroVoci(voci);
    StampaReportCampi(QStringLiteral("StampaRendMaturati"), QString(), crStampa, true);
}

void CaricaStMaturati(const OpzioniStampaMaturati& opzioni) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        const QString attivita = QString::number(g_IdAttivita);
        const auto rs = snapshotLocale(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS Somma "
                                                      "FROM TblMaturatiParziali WHERE IdAttivita = ") +
                                       attivita + QStringLiteral(" GROUP BY Cod_Gruppo_M, Cod_Spesa_M"));
        for (; !rs->eof(); rs->moveNext()) {
            const kl::Variant somma = rs->field(QStringLiteral("Somma"));
            const double euro = somma.isNull() ? 0.0 : kl::CDbl(somma);
            db.execute(QStringLiteral("INSERT INTO TblStMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa, "
                                      "Tot_Spesa_Euro) VALUES (") +
                           attivita + u',' + kl::CStr(rs->field(QStringLiteral("Cod_Gruppo_M"))) + u',' +
                           kl::CStr(rs->field(QStringLiteral("Cod_Spesa_M"))) + u',' +
                           importoSql(kl::roundHalfEven(euro * kLirePerEuro)) + u',' + centesimiSql(euro) + u')',
                       kl::FailOnError);
        }
        rs->close();
        if (contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE IdAttivita = ") + attivita +
                       QStringLiteral(" AND Cod_Gruppo = ") + QString::number(kGruppoContributoPrivato)) > 0)
            db.execute(QStringLiteral("DELETE * FROM TblStMaturati WHERE Cod_Gruppo_M = ") +
                           QString::number(kGruppoContributoPrivato) + QStringLiteral(" AND Cod_Spesa_M = 0") +
                           (opzioni.rimuovi17SoloAttivita ? QStringLiteral(" AND IdAttivita = ") + attivita
                                                          : QString()),
                       kl::FailOnError);
    } catch (const kl::AppError& errore) {
        kl::MsgBox(QStringLiteral("Errore in CaricaStMaturati ") + errore.description(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
    }
}
