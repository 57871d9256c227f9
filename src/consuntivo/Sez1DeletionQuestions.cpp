#include "consuntivo/Sez1DeletionQuestions.h"

#include "core/ActivityLookups.h"
#include "core/FailedRead.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

bool si(const QString& testo, const QString& titolo) {
    return kl::MsgBox(testo, kl::vbYesNo, titolo) == kl::Answer::Yes;
}

// Whether a linked intervention qualifies; `pratica` gets the first one's
// dossier (empty for Null).
bool interventoCollegato(qint32 id, const QString& condizione, QString& pratica) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT NumPraticaPadre FROM Corsi WHERE IdCorsoPadre = ") +
                                   QString::number(id) + QStringLiteral(" AND ") + condizione);
    const bool trovato = !rs->eof();
    if (trovato) pratica = rs->field(0).isNull() ? QString() : kl::CStr(rs->field(0));
    rs->close();
    return trovato;
}

QString testoIntervento(const QStringList& frasi, const QString& pratica) {
    if (!pratica.isEmpty())
        return frasi.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n(L'intervento appartiene alla pratica ") +
               pratica + QStringLiteral(").\r\n\r\nContinuare con la cancellazione ?");
    return frasi.join(QStringLiteral("\r\n")) + QStringLiteral("\n\r\n\rContinuare con la cancellazione ?");
}

bool esisteAccorpato(qint32 id, const QString& condizione) {
    return ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE IdCorsoPrincipale = ") +
                          QString::number(id) + QStringLiteral(" AND ProgrAccorp > 0 AND ") + condizione) > 0;
}

}  // namespace

DomandeCancellazioneSez1 DomandeCancellazioneTipologiaSez1(const QString& tipologia, bool interventoDatiRiconosciuto) {
    DomandeCancellazioneSez1 d;
    d.principale = tipologia == QLatin1String("CORSO PRINCIPALE");
    d.conIntervento = d.principale || tipologia == QLatin1String("CORSO ACCORPATO") ||
                      tipologia == QLatin1String("CORSO DI PROGETTO");
    d.interventoDatiRiconosciuto = interventoDatiRiconosciuto;
    return d;
}

bool ConfermaCancellazioneConsuntivoSez1(qint32 IdAttivita, const DomandeCancellazioneSez1& domande) {
    const QString titolo = QStringLiteral("Cancella Dati di Consuntivo");
    bool avvisato = false;
    if (domande.principale && esisteAccorpato(IdAttivita, QStringLiteral("Rendicontato IN ('S', 'N')"))) {
        avvisato = true;
        if (!si(QStringLiteral(
                    "Il presente corso è un principale con uno o più accorpati per i quali è già stata "
                    "effettuata la rendicontazione. \r\nCancellando i dati di consuntivo del principale, "
                    "non sarà più possibile accedere al rendiconto dei suoi accorpati.\r\nI dati di "
                    "consuntivo inseriti per gli accorpati non saranno comunque cancellati e vi si potrà "
                    "nuovamente accedere una volta ricompilato il consuntivo per il corso principale.\n\r\n\r"
                    "Continuare con la cancellazione ?"),
                titolo))
            return false;
    }
    QString pratica;
    if (domande.conIntervento &&
        interventoCollegato(IdAttivita, QStringLiteral("Rendicontato IN ('S', 'N')"), pratica)) {
        avvisato = true;
        if (!si(testoIntervento({QStringLiteral(
                                     "Il presente corso presenta un intervento handicap ad esso collegato e per il "
                                     "quale è già stata effettuata la rendicontazione. "),
                                 QStringLiteral(
                                     "Cancellando i dati di consuntivo del corso, non sarà più possibile accedere al "
                                     "rendiconto dell'intervento handicap."),
                                 QStringLiteral(
                                     "I dati di consuntivo inseriti per l'intervento non saranno comunque cancellati "
                                     "e vi si potrà nuovamente accedere una volta ricompilato il consuntivo per il "
                                     "corso.")},
                                pratica),
                titolo))
            return false;
    }
    if (g_Autocertificato == QLatin1String("S")) {
        const kl::Variant certificato = primoValoreONull(
            QStringLiteral("SELECT Certificato FROM Corsi WHERE IdAttivita = ") + QString::number(IdAttivita));
        if (!certificato.isNull() && !kl::CStr(certificato).isEmpty()) {
            avvisato = true;
            if (!si(QStringLiteral("L'attività risulta già certificata. Cancellando i dati di consuntivo, verranno "
                                   "eliminati anche i dati di riconosciuto. Continuare?"),
                    QStringLiteral("Cancellazione Consuntivo")))
                return false;
        }
    }
    return avvisato || si(QStringLiteral("Confermi cancellazione ?"), titolo);
}

bool ConfermaCancellazioneRiconosciutoSez1(qint32 IdAttivita, const kl::Variant& riconosciutoAutomatico,
                                           const DomandeCancellazioneSez1& domande) {
    const QString titolo = QStringLiteral("Cancella Dati di Riconosciuto");
    bool avvisato = false;
    if (domande.principale && esisteAccorpato(IdAttivita, QStringLiteral("Certificato = 'S'"))) {
        avvisato = true;
        if (!si(QStringLiteral("Il presente corso è un principale con uno o più accorpati per i quali è già stata "
                               "effettuata la certificazione. \r\nCancellando i dati di riconosciuto del principale, "
                               "non sarà più possibile accedere al riconosciuto dei suoi accorpati.\r\nI dati di "
                               "riconosciuto inseriti per gli accorpati non saranno comunque cancellati e vi si potrà "
                               "nuovamente accedere una volta ricompilata la certificazione per il corso "
                               "principale.\n\r\n\rContinuare con la cancellazione ?"),
                titolo))
            return false;
    }
    QString pratica;
    if (domande.conIntervento && interventoCollegato(IdAttivita, QStringLiteral("Certificato = 'S'"), pratica)) {
        avvisato = true;
        const QString dati =
            domande.interventoDatiRiconosciuto ? QStringLiteral("riconosciuto") : QStringLiteral("certificazione");
        if (!si(testoIntervento({QStringLiteral(
                                     "Il presente corso presenta un intervento handicap ad esso collegato e per il "
                                     "quale è già stata effettuata la certificazione. "),
                                 QStringLiteral("Cancellando i dati di ") + dati +
                                     QStringLiteral(" del corso, non sarà più possibile accedere "
                                                    "al riconosciuto dell'intervento handicap."),
                                 QStringLiteral(
                                     "I dati di riconosciuto inseriti per l'intervento non saranno comunque cancellati "
                                     "e vi si potrà nuovamente accedere una volta ricompilata la certificazione per il "
                                     "corso.")},
                                pratica),
                titolo))
            return false;
    }
    const QString modoAutomatico = riconosciutoAutomatico.isNull() ? QString() : kl::CStr(riconosciutoAutomatico);
    qint32 idOperazione = 0;
    if (modoAutomatico == QLatin1String("N")) {
        try {
            idOperazione = LeggiIdOperazione(IdAttivita);
        } catch (const kl::AppError& e) {
            // Without the operation it cannot be told whether the course is
            // another's sample: nothing is deleted.
            MostraLetturaNonRiuscita(QStringLiteral("ConfermaCancellazioneRiconosciutoSez1"), e,
                                     QStringLiteral("operazione dell'attività ") + QString::number(IdAttivita));
            return false;
        }
    }
    if (modoAutomatico == QLatin1String("N") &&
        ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE IdOperazione = ") +
                       QString::number(idOperazione) + QStringLiteral(" AND IdAttivita <> ") +
                       QString::number(IdAttivita) + QStringLiteral(" AND RiconosciutoAutomatico = 'S'")) > 0) {
        kl::MsgBox(QStringLiteral("Il presente corso fa parte del 'Campione' in base al quale sono stati compilati in "
                                  "modo automatico i dati di riconosciuto di almeno una attività appartenente alla "
                                  "stessa operazione\r\nNon è possibile cancellare i dati."),
                   kl::vbInformation, titolo);
        return false;
    }
    if (modoAutomatico == QLatin1String("S")) {
        avvisato = true;
        if (!si(QStringLiteral("Per il presente corso i dati di questa sezione sono stati compilati in modo "
                               "automatico. \r\nContinuare con la cancellazione?"),
                titolo))
            return false;
    }
    return avvisato || si(QStringLiteral("Confermi cancellazione ?"), titolo);
}
