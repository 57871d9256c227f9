#include "rendiconto/review/ReviewCifRules.h"

#include "core/DatabaseHandles.h"
#include "core/DossierState.h"
#include "core/FailedRead.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/CifLimit.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/RealisationPercentages.h"
#include "receipts/RecognisedTotals.h"

#include <QStringList>

namespace review_cif_rules {

// An amount as the messages write it: plain, with the decimal comma.
QString importo(double valore) { return kl::CStr(valore); }

QString numeroAttivita(qint32 IdAttivita) { return QString::number(IdAttivita); }

void eseguiInTransazione(const QString& sql) {
    kl::Database& vx = databaseAperto(g_cnVX7310);
    kl::Transaction transazione(vx);
    vx.execute(sql, kl::FailOnError);
    transazione.commit();
}

QString quoteCIF(qint32 IdAttivita) {
    return QStringLiteral(" FROM GiustifCorsi WHERE IdAttivita = ") + QString::number(IdAttivita) +
           QStringLiteral(" AND ProgrGiustificativo = '000000'");
}

// The four lines that open the messages A, B and C.
QStringList apertura(qint32 IdAttivita, double C, double D) {
    return {QStringLiteral("Per l'attività ") + numeroAttivita(IdAttivita),
            QStringLiteral("il totale riconosciuto dei Costi Indiretti è pari ad euro ") + importo(C),
            QStringLiteral("il totale dei costi diretti è pari ad euro ") + importo(D), QString()};
}

std::optional<double> percentuale(double parte, double base) {
    if (base == 0) return std::nullopt;
    return kl::roundHalfEven(parte / base * 100, 4);
}

bool forfait(qint32 IdAttivita, double T, double D, double C) {
    const double L = T > 0 ? kl::roundHalfEven(T / 6, 2) : LimiteCIF(D);
    const std::optional<double> P = T > 0 ? percentuale(C, T - C) : percentuale(C, D);
    if (CorsoSenzaQuoteParteProprie(IdAttivita) || CIFAllineatoAlLimite(C, L)) return true;
    if (g_Provenienza == QLatin1String("Rendicon")) return true;
    QStringList righe = apertura(IdAttivita, C, D);
    righe << QStringLiteral("La percentuale dei costi indiretti sui Costi Diretti è pari al: ") +
                 TestoPercentualeCIF(P) + QStringLiteral("%")
          << QStringLiteral("mentre il valore previsto è il 20%.")
          << QStringLiteral("Se l'importo riconosciuto dei Costi Indiretti non verrà allineato,")
          << QStringLiteral("non sarà possibile procedere alla stampa del modello R1.")
          << QStringLiteral("Il valore corretto calcolato è pari a ") + importo(L) + QStringLiteral(" euro")
          << QString()
          << QStringLiteral(
                 "(Utilizzare la funzione Verifica Compilazione presente nella sezione Riconosciuto Quote "
                 "Parte)");
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, QStringLiteral("Gestione CIF a FORFAIT"));
    return false;
}

bool costiReali(qint32 IdAttivita, double T, double D, double C) {
    const QString titolo = QStringLiteral("Gestione CIF a Costi Reali");
    // A fifth of the recognised total, or 20 per hundred of direct plus
    // indirect costs: the two divisions round differently at a half.
    const double L = T > 0 ? kl::roundHalfEven(T / 5, 2) : LimiteCIF(D + C);
    const std::optional<double> P = T > 0 ? percentuale(C, T) : percentuale(C, D + C);
    if (C <= L) return true;
    const QString riga = QStringLiteral("La percentuale dei costi indiretti sul totale è pari al: ") +
                         TestoPercentualeCIF(P) + QStringLiteral("%");
    if (g_Provenienza != QLatin1String("Rendicon")) {
        QStringList righe = apertura(IdAttivita, C, D);
        righe << riga << QStringLiteral("mentre il valore massimo è 20%.")
              << QStringLiteral("Se l'importo riconosciuto dei Costi Indiretti non verrà ridotto,")
              << QStringLiteral("non sarà possibile procedere alla stampa del modello R1.")
              << QStringLiteral("Il valore corretto calcolato è pari a ") + importo(L) + QStringLiteral(" euro");
        kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
        return false;
    }
    quint8 quoteCIF = 0;
    try {
        quoteCIF = ContaQuoteParteCIF(IdAttivita);
    } catch (const kl::AppError& e) {
        // Without the count neither the lowering nor the refusal of several
        // shares can be told: the rule does not pass.
        MostraLetturaNonRiuscita(QStringLiteral("ContaQuoteParteCIF"), e,
                                 QStringLiteral("quote parte CIF dell'attività ") + numeroAttivita(IdAttivita));
        return false;
    }
    if (quoteCIF != 1) {
        QStringList righe = apertura(IdAttivita, C, D);
        righe << riga << QStringLiteral("(il valore massimo è il 20%).")
              << QStringLiteral(
                     "Esiste più di una quota parte CIF pertanto non è possibile procedere ad un "
                     "aggiornamento automatico dell'importo,")
              << QStringLiteral("non sarà possibile procedere alla stampa del modello R1.")
              << QStringLiteral(
                     "Occorre correggere 'manualmente' l'importo riconosciuto delle quote parte dei costi "
                     "indiretti.")
              << QStringLiteral("ponendole complessivamente pari ad euro ") + importo(L) + QStringLiteral(")")
              << QString();
        kl::MsgBox(righeMessaggio(righe), kl::vbInformation, QStringLiteral("Esistono più quote parte CIF."));
        return false;
    }
    if (T <= 0) return true;
    const QStringList
        offerta{QStringLiteral("Per l'attività ") + numeroAttivita(IdAttivita) +
                    QStringLiteral(" il totale riconosciuto dei Costi Indiretti è pari ad euro ") + importo(C),
                QStringLiteral("il totale dei costi riconosciuti (nella sezione Dati Certificato Riconosciuto) "),
                QStringLiteral("è pari ad euro ") + importo(T),
                QString(),
                riga,
                QStringLiteral("(il valore massimo è il 20%)."),
                QStringLiteral("Se l'importo riconosciuto dei Costi Indiretti non verrà aggiornato al 20% ,"),
                QStringLiteral("non sarà possibile procedere alla stampa del modello R1."),
                QString(),
                QStringLiteral("Rispondendo  'Sì'  l'importo riconosciuto dei costi indiretti verrà aggiornato al 20%"),
                QStringLiteral("(pari ad euro ") + importo(L) + QStringLiteral(")"),
                QStringLiteral("Procedere con la correzione?")};
    if (kl::MsgBox(righeMessaggio(offerta), kl::vbYesNo, titolo) != kl::Answer::Yes) return false;
    eseguiInTransazione(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = ") +
                        VirgolaInPunto(kl::CStr(L)) + QStringLiteral(" WHERE IdAttivita = ") +
                        QString::number(IdAttivita) + QStringLiteral(" AND ProgrGiustificativo = '000000'"));
    return true;
}

}  // namespace review_cif_rules

quint8 ContaQuoteParteCIF(qint32 IdAttivita) {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Count(*) AS numRec") +
                                                   review_cif_rules::quoteCIF(IdAttivita));
    const double conta = CampoInNumero(rs->field(0));
    rs->close();
    return static_cast<quint8>(qBound(0.0, conta, 255.0));
}

QString TestoPercentualeCIF(const std::optional<double>& percentuale) {
    return percentuale ? kl::Format(*percentuale, QStringLiteral("##0.0000")) : QStringLiteral("n.d.");
}

bool ControllaPercentualeCIFAttivita(qint32 IdAttivita) {
    namespace rcr = review_cif_rules;
    if (g_Autocertificato == QLatin1String("N")) return true;
    if (RendicontoTrasmessoPratica(g_NumPratica)) return true;
    if (EsisteQuotaParteForfaitCorso(IdAttivita) && AttivitaFormazioneDiretta(IdAttivita)) {
        const QString domanda = righeMessaggio(
            {QStringLiteral("ATTENZIONE: Per l'attività ") + rcr::numeroAttivita(IdAttivita) +
                 QStringLiteral(" è stata rilevata la presenza di una quota parte CIF."),
             QStringLiteral("Questo rappresenta una anomalia perchè si tratta di formazione diretta. La quota parte "
                            "deve essere rimossa."),
             QStringLiteral("Rimuovere ora tale quota parte?")});
        if (kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Presenza quota parte CIF non ammessa.")) ==
            kl::Answer::Yes) {
            rcr::eseguiInTransazione(QStringLiteral("DELETE") + rcr::quoteCIF(IdAttivita));
            return false;
        }
    }
    if (!DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest)) return true;
    const bool forfait = LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S");
    double T = 0;
    try {
        T = LeggiTotaleRiconosciutoDaRevisorePerAttivita(IdAttivita, QStringLiteral("definitivo"));
    } catch (const kl::AppError& e) {
        // The rule cannot be applied without the auditor's total: told, and
        // not passed (the share window's save stays, the dossier check stops).
        MostraLetturaNonRiuscita(QStringLiteral("ControllaPercentualeCIFAttivita"), e,
                                 QStringLiteral("attività ") + QString::number(IdAttivita));
        return false;
    }
    const double D = SommaRiconosciutoSenzaVociEQ(IdAttivita);
    const double C = SommaRiconosciutoVociEQ(IdAttivita);
    if (D == 0) return true;
    return forfait ? rcr::forfait(IdAttivita, T, D, C) : rcr::costiReali(IdAttivita, T, D, C);
}

bool ControllaPercentualiCIFPraticaRendicon() {
    QList<qint32> attivita;
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                           QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita IN ") + g_TipoAttRendiconto);
    for (; !rs->eof(); rs->moveNext()) attivita.append(static_cast<qint32>(kl::CLng(rs->field(0))));
    rs->close();
    for (const qint32 id : attivita)
        if (!ControllaPercentualeCIFAttivita(id)) return false;
    return true;
}

std::optional<double> CalcolaPercentualeCostiIndiretti(qint32 IdAttivita) {
    const double T = LeggiTotaleRiconosciutoDaRevisorePerAttivita(IdAttivita, QStringLiteral("definitivo"));
    const double I = SommaRiconosciutoVociEQ(IdAttivita);
    const double divisore = T == 0 ? 1 : T;
    if (LeggiSceltaForfaitCIFDirettiva() != QLatin1String("S")) return kl::roundHalfEven(I / divisore * 100, 2);
    if (T == 0) return 0.0;
    if (divisore - I == 0) return std::nullopt;
    return kl::roundHalfEven(I / (divisore - I) * 100, 2);
}

double CalcolaPercentualeRealizzazione(qint32 IdAttivita) {
    const QString voce = VoceRealizzazioneDirettiva();
    if (voce.isEmpty()) return 0;
    const double T = LeggiTotaleRiconosciutoDaRevisorePerAttivita(IdAttivita, QStringLiteral("definitivo"));
    if (T == 0) return 0;
    const double R = kl::CDbl(SommaQuoteVoce(IdAttivita, voce)) +
                     kl::CDbl(SommaQuoteVoceSottovoce(IdAttivita, QStringLiteral("r"), 1));
    return kl::roundHalfEven(R / T * 100, 2);
}

bool IsCIFaForfait(const QString& ProgrGiustificativo) {
    if (!DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest)) return false;
    return LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S") && ProgrGiustificativo == QLatin1String("000000");
}

QString leggiDataQuietanzaCIF() {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT DataQuietanza FROM ElencoGiustif WHERE "
                                                              "ProgrGiustificativo = '000000'"));
    const QString data = rs->eof() ? QString() : CampoInStringa(rs->field(0), QStringLiteral("date"));
    rs->close();
    return data;
}
