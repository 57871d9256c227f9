#include "receipts/RealisationPercentages.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/FailedRead.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/RecognisedTotals.h"

#include <QList>
#include <functional>
#include <optional>

namespace realisation_percentages {

const QString kTitolo = QStringLiteral("Percentuale minima dei Costi di Realizzazione Riconosciuti.");

QString numero(double valore) { return kl::CStr(kl::Variant(valore)); }

kl::Variant campoDirettiva(const QString& campo, quint8 codDiret, const QString& annGest) {
    return primoValore(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Direttiva WHERE CodDiret = ") +
                           QString::number(codDiret) + QStringLiteral(" AND AnnGest = ") + sqlTesto(annGest),
                       campo);
}

void avvisaNonAggiornata() {
    kl::MsgBox(QStringLiteral("Fino a quando la tabella delle Direttive non verrà aggiornata il controllo non puo' "
                              "essere considerato superato."),
               kl::vbInformation, QStringLiteral("Controllo non effettuabile."));
}

// The minimum to check with, or the answer when there is nothing to check.
struct Applicabilita {
    std::optional<bool> esito;
    double minimo = 0;
};

Applicabilita applicabilita() {
    const QString flag = DirettivaFlagPercReal(g_CodDiret, g_AnnGest);
    if (flag == QLatin1String("N")) return {true};
    if (flag == QLatin1String("S")) {
        const double p = DirettivaPercMinReal(g_CodDiret, g_AnnGest);
        if (p == -1) {
            avvisaNonAggiornata();
            return {false};
        }
        if (p == 0) return {true};
        return {std::nullopt, p};
    }
    if (flag.isEmpty()) {
        if (kl::rawCommandLine() == QLatin1String("DEBUG")) {
            const auto risposta =
                kl::MsgBox(QStringLiteral("La tabella delle direttive non è aggiornata. Vuoi forzare FlagPercReal a "
                                          "'S'?"),
                           kl::vbYesNo, QStringLiteral("Scelta DEBUG"));
            if (risposta == kl::Answer::Yes) return {std::nullopt, 0};
            return {false};
        }
        avvisaNonAggiornata();
        return {false};
    }
    return {std::nullopt, 0};
}

double numeroDaTesto(const QString& testo) { return kl::CDbl(kl::Variant(testo)); }

bool regola(qint32 id, double p, const QString& voce, const QString& modo) {
    const double t = LeggiTotaleRiconosciutoDaRevisorePerAttivita(id, modo);
    const double r = numeroDaTesto(SommaQuoteVoce(id, voce));
    const double mr = numeroDaTesto(SommaQuoteVoceSottovoce(id, QStringLiteral("r"), 1));
    if (!(p / 100 * t > r + mr)) return true;
    const double minimo = kl::roundHalfEven(p / 100 * t, 2);
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("Per l'attività ") + QString::number(id),
                    QStringLiteral("l'importo riconosciuto legato ai costi di realizzazione (voce di spesa '") + voce +
                        (mr > 0 ? QStringLiteral("' più Mancato Reddito),") : QStringLiteral("'),")),
                    QStringLiteral(" deve rappresentare almeno il ") + numero(p) +
                        QStringLiteral("% dei costi complessivi riconosciuti."),
                    QStringLiteral("La situazione è invece la seguente:"), QString(),
                    QStringLiteral(" Importo riconosciuto Realizzazione = euro ") + numero(r + mr),
                    QStringLiteral(" Importo riconosciuto Complessivo = euro ") + numero(t),
                    QStringLiteral(" Quota minima Realizzazione Prevista = euro ") + numero(minimo)}),
               kl::vbInformation, kTitolo);
    return false;
}

// A database error is told, naming the check (and the activity), and gives
// False; the "DEBUG" command line offers to run the check again.
bool conErroreDetto(const QString& procedura, const QString& oggetto, const std::function<bool()>& controllo) {
    bool esito = false;
    kl::DebugRetry retry;
    if (retry.run([&] { esito = controllo(); })) return esito;
    MostraLetturaNonRiuscita(procedura, *retry.lastError(), oggetto);
    return false;
}

QList<qint32> elenco(const std::shared_ptr<kl::Database>& db, const QString& sql) {
    QList<qint32> attivita;
    const auto rs = snapshotAperto(db, sql);
    for (; !rs->eof(); rs->moveNext()) attivita << static_cast<qint32>(kl::CLng(rs->field(0)));
    rs->close();
    return attivita;
}

}  // namespace realisation_percentages

QString VoceRealizzazioneDirettiva() {
    const auto rs =
        snapshotAperto(g_cnVX7310,
                       QStringLiteral(
                           "SELECT VociSpesa.CodVoceSpesa FROM VociSpesa INNER JOIN VociSpesaDirettiva ON "
                           "VociSpesa.CodVoceSpesa = VociSpesaDirettiva.CodVoceSpesa WHERE "
                           "VociSpesa.Descrizione = 'realizzazione' AND VociSpesaDirettiva.CodDocumento = ") +
                           QString::number(g_CodDiret) + QStringLiteral(" AND VociSpesaDirettiva.AnnoGestione = ") +
                           sqlTesto(g_AnnGest));
    const QString voce = rs->eof() ? QString() : CampoInStringa(rs->field(0), QStringLiteral("str"));
    rs->close();
    return voce;
}

QString DirettivaFlagPercReal(quint8 CodDiret, const QString& AnnGest) {
    return CampoInStringa(realisation_percentages::campoDirettiva(QStringLiteral("FlagPercReal"), CodDiret, AnnGest),
                          QStringLiteral("str"));
}

double DirettivaPercMinReal(quint8 CodDiret, const QString& AnnGest) {
    return kl::CDbl(realisation_percentages::campoDirettiva(QStringLiteral("PercMinReal"), CodDiret, AnnGest));
}

// serves: CalcolaRiconosciutoRealizzazione
double RiconosciutoRealizzazione(qint32 IdAttivita) {
    const QString voce = VoceRealizzazioneDirettiva();
    if (voce.isEmpty()) return 0;
    return realisation_percentages::numeroDaTesto(SommaQuoteVoce(IdAttivita, voce));
}

bool VerificaPercentualiRealizzazioneAttivita(qint32 IdAttivita, const QString& modo) {
    namespace rp = realisation_percentages;
    return rp::conErroreDetto(QStringLiteral("VerificaPercentualiRealizzazioneAttivita"),
                              QStringLiteral("attività ") + QString::number(IdAttivita), [&] {
                                  if (AttivitaAzioneEsclusa(IdAttivita)) return true;
                                  const rp::Applicabilita a = rp::applicabilita();
                                  if (a.esito) return *a.esito;
                                  const QString voce = VoceRealizzazioneDirettiva();
                                  if (voce.isEmpty()) return true;
                                  return rp::regola(IdAttivita, a.minimo, voce, modo);
                              });
}

bool VerificaPercentualiRealizzazionePratica() {
    namespace rp = realisation_percentages;
    return rp::conErroreDetto(QStringLiteral("VerificaPercentualiRealizzazionePratica"), QString(), [&] {
        const rp::Applicabilita a = rp::applicabilita();
        if (a.esito) return *a.esito;
        const QString voce = VoceRealizzazioneDirettiva();
        if (voce.isEmpty()) return true;
        const QString tipi = DirettivaL2OperazioniP() ? QStringLiteral("('P')") : g_TipoAttRendiconto;
        const QList<qint32> attivita =
            rp::elenco(g_cnVX7310, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                       sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita IN ") + tipi);
        bool esito = false;
        for (const qint32 id : attivita) {
            if (!AttivitaAzioneEsclusa(id) && !rp::regola(id, a.minimo, voce, QStringLiteral("Definitivo")))
                return false;
            esito = true;
        }
        return esito;
    });
}

QString VerificaPercentualiRealizzazioneAuto(qint32 IdOperazione) {
    namespace rp = realisation_percentages;
    try {
        const double p = DirettivaPercMinReal(g_CodDiret, g_AnnGest);
        const QString voce = VoceRealizzazioneDirettiva();
        if (voce.isEmpty()) {
            kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile individuare la voce di spesa relativa "
                                                      "alla Realizzazione."),
                                       QStringLiteral("Questo rappresenta una grave anomalia.Occorre contattare "
                                                      "l'assistenza tecnica riportando questo messaggio."),
                                       QStringLiteral("Al fine di garantire la correttezza dei dati, l'esecuzione del "
                                                      "programma verrà sospesa.")}),
                       kl::vbCritical, QStringLiteral("Voce Spesa 'Realizzazione' non individuata."));
            kl::EndProgram();
        }
        const QList<qint32> attivita =
            rp::elenco(g_dbKL5500,
                       QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                           QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                           QStringLiteral(" AND Rendicontato = 'S' AND (Certificato <> 'S' OR Certificato IS NULL) "
                                          "AND IdOperazione = ") +
                           QString::number(IdOperazione));
        for (const qint32 id : attivita) {
            const bool riconosciute = TutteQuoteParteRiconosciute(id);
            const double base =
                rp::numeroDaTesto(riconosciute ? SommaQuoteAttivita(id) : SommaQuoteAttivitaConsuntivo(id));
            const double realizzazione =
                rp::numeroDaTesto(riconosciute ? SommaQuoteVoce(id, voce) : SommaQuoteVoceConsuntivo(id, voce));
            if (!(p / 100 * base > realizzazione)) continue;
            kl::MsgBox(righeMessaggio(
                           {QStringLiteral("Per l'attività ") + QString::number(id),
                            QStringLiteral("non è possibile procedere alla compilazione automatica del "
                                           "Riconosciuto."),
                            QStringLiteral("Le quote parte riconosciute legate ai costi di realizzazione (voce di "
                                           "spesa ") +
                                voce + QStringLiteral("),"),
                            QStringLiteral(" non rappresenterebbero il ") + rp::numero(p) +
                                QStringLiteral("% dei costi complessivi riconosciuti."),
                            QStringLiteral("La situazione risulterebbe la seguente:"), QString(),
                            QStringLiteral(" Importo riconosciuto Realizzazione = euro ") + rp::numero(realizzazione),
                            QStringLiteral(" Importo riconosciuto Complessivo = euro ") + rp::numero(base),
                            QStringLiteral(" Quota minima Realizzazione Prevista = euro ") +
                                rp::numero(kl::roundHalfEven(p / 100 * base, 2))}),
                       kl::vbInformation, rp::kTitolo);
            return kACapo + QString::number(id);
        }
        return QString();
    } catch (const kl::AppError&) {
        kl::MsgBox(righeMessaggio({QStringLiteral("A causa di un errore imprevisto non è stato possibile completare "
                                                  "le operazioni di verifica."),
                                   QStringLiteral("Il controllo non puo' essere considerato superato.")}),
                   kl::vbInformation, QStringLiteral("Errore in VerificaPercentualiRealizzazioneAuto"));
        return QStringLiteral("(Elenco corsi non determinabile a causa di anomalia). ");
    }
}

bool TutteQuoteParteRiconosciute(qint32 IdAttivita) {
    const auto rs =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Count(*) AS NumRec FROM GiustifCorsi WHERE IdAttivita = ") +
                                       QString::number(IdAttivita) +
                                       QStringLiteral(" AND RiconosciutoQuotaParte IS NULL"));
    const bool tutte = CampoInNumero(rs->field(0)) == 0;
    rs->close();
    return tutte;
}
