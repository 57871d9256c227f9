#include "receipts/CifChecks.h"

#include "core/CentsTolerance.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierState.h"
#include "core/FailedRead.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/RecognisedTotals.h"

#include <QList>
#include <cmath>
#include <functional>

namespace cif_checks {

QString importo(double valore) { return kl::CStr(kl::Variant(valore)); }

bool nonSiApplica() { return g_Autocertificato == QLatin1String("N") || RendicontoTrasmessoPratica(g_NumPratica); }

// Runs the check of the activity; a database error is told, naming the
// check and the activity, and gives False, after the "RESUME" retry in
// DEBUG.
bool conRipresa(const QString& procedura, qint32 id, const std::function<bool()>& controllo) {
    bool esito = false;
    kl::DebugRetry retry(QStringLiteral("RESUME"));
    if (retry.run([&] { esito = controllo(); })) return esito;
    MostraLetturaNonRiuscita(procedura, *retry.lastError(), QStringLiteral("attività ") + QString::number(id));
    return false;
}

bool forfait(qint32 id, const QString& modo) {
    if (nonSiApplica()) return true;
    if (EsisteQuotaParteForfaitCorso(id) && CorsoSenzaQuoteParteProprie(id)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("ATTENZIONE: Per l'attività ") + QString::number(id) +
                                       QStringLiteral(" è stata rilevata la presenza di una quota parte CIF."),
                                   QStringLiteral("La tipologia di attività non prevede quote parte sui costi "
                                                  "indiretti."),
                                   QStringLiteral("Tale quota parte verrà ora rimossa.")}),
                   kl::vbInformation, QStringLiteral("Presenza quota parte CIF non ammessa."));
        databaseAperto(g_cnVX7310)
            .execute(QStringLiteral("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND "
                                    "IdAttivita = ") +
                         QString::number(id),
                     kl::FailOnError);
    }
    const double t = LeggiTotaleRiconosciutoDaRevisorePerAttivita(id, modo);
    const double c = SommaRiconosciutoVociEQ(id);
    if (t == 0) return true;
    const double atteso = kl::roundHalfEven(t / 6, 3);
    if (CorsoSenzaQuoteParteProprie(id) || sottoCentesimi(c, atteso, 1)) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("Per l'attività ") + QString::number(id),
                               QStringLiteral("probabilmente a causa di modifiche successive al salvataggio dei dati "
                                              "nella sezione riconosciuto a livello di attività,"),
                               QStringLiteral("L'importo ammissibile della quota parte CIF ( pari ad euro ") +
                                   importo(c) +
                                   QStringLiteral(" ) non corrisponde al 20% dell'importo riconosciuto dal "
                                                  "revisore."),
                               QStringLiteral("Accedere alla sezione Riconosciuto annullare il ricalcolo CIF e "
                                              "rieseguirlo.")}),
               kl::vbInformation, QStringLiteral("Controllo Percentuali CIF a Forfait"));
    return false;
}

bool nonForfait(qint32 id, const QString& modo) {
    if (nonSiApplica()) return true;
    const double t = LeggiTotaleRiconosciutoDaRevisorePerAttivita(id, modo);
    const double c = SommaRiconosciutoVociEQ(id);
    if (t == 0) return true;
    const double massimo = kl::roundHalfEven(t * 0.2, 2);
    const QString percentuale = kl::Format(kl::Variant(kl::roundHalfEven(c / t * 100, 4)), QStringLiteral("##0.0000"));
    if (c <= massimo) return true;
    const QString n = QString::number(id);
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("Per l'attività ") + n,
                    QStringLiteral("il totale riconosciuto dei Costi Indiretti è pari ad euro ") + importo(c),
                    QStringLiteral("il totale riconosciuto è pari ad euro ") + importo(t), QString(),
                    QStringLiteral("La percentuale dei costi indiretti sul totale è pari al: ") + percentuale +
                        QLatin1Char('%'),
                    QStringLiteral("mentre il valore massimo è 20%."),
                    QStringLiteral("Se l'importo riconosciuto dei Costi Indiretti non verrà ridotto,"),
                    QStringLiteral("non sarà possibile procedere alla stampa del modello R1."), QString(),
                    QStringLiteral("(Il valore massimo ammissibile è pari a ") + importo(massimo) +
                        QStringLiteral(" euro)")}),
               kl::vbInformation, QStringLiteral("Gestione CIF NON a forfait"));
    if (AttivitaSenzaQuoteCIFMultiple(id)) {
        const auto risposta =
            kl::MsgBox(righeMessaggio(
                           {QStringLiteral("Confermando questo messaggio è possibile procedere all'aggiornamnto "
                                           "automatico dell'importo riconosciuto della quota parte dei costi "
                                           "indiretti."),
                            QStringLiteral("Procedere ora con l'aggiornamento?")}),
                       kl::vbYesNo, QStringLiteral("Scelta Aggiornamento Automatico"));
        if (risposta == kl::Answer::Yes)
            databaseAperto(g_cnVX7310)
                .execute(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = ") + sqlNumero(massimo) +
                             QStringLiteral(" WHERE ProgrGiustificativo = '000000' AND IdAttivita = ") + n,
                         kl::FailOnError);
    } else {
        kl::MsgBox(QStringLiteral("Si fa notare che per l'attività ") + n +
                   QStringLiteral(" esiste più di una quota parte CIF (su annualità CIF diverse)."));
    }
    return false;
}

QList<qint32> attivita(const QString& sql) {
    QList<qint32> elenco;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) elenco << static_cast<qint32>(kl::CLng(rs->field(0)));
    rs->close();
    return elenco;
}

}  // namespace cif_checks

bool VerificaCIFForfait(qint32 IdAttivita, const QString& modo) {
    return cif_checks::conRipresa(QStringLiteral("VerificaCIFForfait"), IdAttivita,
                                  [&] { return cif_checks::forfait(IdAttivita, modo); });
}

bool VerificaCIFNonForfait(qint32 IdAttivita, const QString& modo) {
    return cif_checks::conRipresa(QStringLiteral("VerificaCIFNonForfait"), IdAttivita,
                                  [&] { return cif_checks::nonForfait(IdAttivita, modo); });
}

bool CIFForfaitApplicabile(qint32 IdAttivita) {
    if (!DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest)) return false;
    const bool scelta = LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S");
    const bool diretta = AttivitaFormazioneDiretta(IdAttivita);
    return scelta && !diretta;
}

bool VerificaCIFPratica(const QString& NumPratica) {
    Q_UNUSED(NumPratica);  // the working dossier is the one checked
    const QString pratica = QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica);
    const QList<qint32> rendicontate = cif_checks::attivita(pratica +
                                                            QStringLiteral(" AND Rendicontato = 'S' AND "
                                                                           "TipoAttivita IN ") +
                                                            g_TipoAttRendiconto);
    bool esito = true;
    for (const qint32 id : rendicontate) {
        if (EsisteQuotaParteForfaitCorso(id) && !CIFForfaitApplicabile(id)) {
            kl::MsgBox(QStringLiteral("Per l'attività ") + QString::number(id) +
                       QStringLiteral(" è presente una quota parte CIF non ammissibile in quanto si tratta di "
                                      "formazione diretta"));
            esito = false;
            break;
        }
    }
    if (EsisteQuotaParteCIFPratica(g_NumPratica)) {
        for (const qint32 id : rendicontate) {
            if (!VerificaCIFNonForfait(id, QStringLiteral("definitivo"))) {
                esito = false;
                break;
            }
        }
    }
    if (EsisteQuotaParteForfaitPratica(g_NumPratica)) {
        const QList<qint32> elenco = DirettivaL2OperazioniP()
                                         ? cif_checks::attivita(pratica + QStringLiteral(" AND TipoAttivita = 'P'"))
                                         : rendicontate;
        for (const qint32 id : elenco) {
            if (!VerificaCIFForfait(id, QStringLiteral("definitivo"))) {
                esito = false;
                break;
            }
        }
    }
    return esito;
}
