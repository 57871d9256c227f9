// "Cancella": the section-1 data of the activity deleted, the window
// reopened by the selector on the same activity.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/Sez1Deletion.h"
#include "consuntivo/Type82Project.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/ActivityLookups.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

using namespace sez1_consuntivo_window;

bool si(const QString& testo, const QString& titolo) {
    return kl::MsgBox(testo, kl::vbYesNo, titolo) == kl::Answer::Yes;
}

bool tipologiaPrincipale() {
    return g_TipologiaCorso == QLatin1String("PROGETTO") || g_TipologiaCorso == QLatin1String("CORSO PRINCIPALE");
}

bool tipologiaConIntervento() {
    return tipologiaPrincipale() || g_TipologiaCorso == kAccorpato || g_TipologiaCorso == kCorsoDiProgetto ||
           g_TipologiaCorso == kModulo82;
}

// The first linked intervention's dossier, Null when none qualifies; `trovato`
// says whether any did.
bool interventoCollegato(const QString& condizione, QString& pratica) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT NumPraticaPadre FROM Corsi WHERE IdCorsoPadre = ") +
                                   QString::number(g_IdAttivita) + QStringLiteral(" AND ") + condizione);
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

bool esisteAccorpato(const QString& condizione) {
    return ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE IdCorsoPrincipale = ") +
                          QString::number(g_IdAttivita) + QStringLiteral(" AND ProgrAccorp > 0 AND ") + condizione) > 0;
}

}  // namespace

void Sez1_Consuntivo::cmdCancella_Click() {
    comandoProtetto(QStringLiteral("cmdCancella_Click"), [this] {
        if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
            CancellaDatiConsuntivo();
        else if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
            CancellaDatiRiconosciuto();
    });
}

void Sez1_Consuntivo::CancellaDatiConsuntivo() {
    const QString titolo = QStringLiteral("Cancella Dati di Consuntivo");
    bool avvisato = false;
    if (tipologiaPrincipale() && esisteAccorpato(QStringLiteral("Rendicontato IN ('S', 'N')"))) {
        avvisato = true;
        if (!si(QStringLiteral(
                    "Il presente corso è un principale con uno o più accorpati per i quali è già stata "
                    "effettuata la rendicontazione. \r\nCancellando i dati di consuntivo del principale, "
                    "non sarà più possibile accedere al rendiconto dei suoi accorpati.\r\nI dati di "
                    "consuntivo inseriti per gli accorpati non saranno comunque cancellati e vi si potrà "
                    "nuovamente accedere una volta ricompilato il consuntivo per il corso principale.\n\r\n\r"
                    "Continuare con la cancellazione ?"),
                titolo))
            return;
    }
    QString pratica;
    if (tipologiaConIntervento() && interventoCollegato(QStringLiteral("Rendicontato IN ('S', 'N')"), pratica)) {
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
            return;
    }
    if (g_Autocertificato == QLatin1String("S")) {
        const kl::Variant certificato = primoValoreONull(
            QStringLiteral("SELECT Certificato FROM Corsi WHERE IdAttivita = ") + QString::number(g_IdAttivita));
        if (!certificato.isNull() && !kl::CStr(certificato).isEmpty()) {
            avvisato = true;
            if (!si(QStringLiteral("L'attività risulta già certificata. Cancellando i dati di consuntivo, verranno "
                                   "eliminati anche i dati di riconosciuto. Continuare?"),
                    QStringLiteral("Cancellazione Consuntivo")))
                return;
        }
    }
    if (!avvisato && !si(QStringLiteral("Confermi cancellazione ?"), titolo)) return;
    {
        kl::Transaction t(*g_dbKL5500);
        kl::Recordset& rs = *rsCorso;
        {
            ModificaCorso modifica(rs);
            if (ui->lblFineCorso->isHidden()) rs.setField("DataFine", kl::Variant::null());
            for (const char* campo : {"RendOre", "RendOreTeoria", "RendOrePratica", "RendOreStage", "RendAllM",
                                      "RendAllF", "RendVA", "RiconOre", "RiconOreTeoria", "RiconOrePratica",
                                      "RiconOreStage", "RiconAllM", "RiconAllF", "RiconVA"})
                rs.setField(QLatin1String(campo), kl::Variant::null());
            rs.setField("Rendicontato", kl::Variant(QString()));
            rs.setField("Certificato", kl::Variant(QString()));
            rs.setField("CommittentiGestiti", kl::Variant(QStringLiteral("N")));
            rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
            rs.update();
        }
        CancellaRigheConsuntivo(g_IdAttivita);
        t.commit();
    }
    g_RiapriConsuntivo = true;
    unload();
}

void Sez1_Consuntivo::CancellaDatiRiconosciuto() {
    const QString titolo = QStringLiteral("Cancella Dati di Riconosciuto");
    if (g_TipologiaCorso == kModulo82) {
        g_IdCorsoPrincipaleCorrente = estraiIdProgetto(g_IdAttivita);
        if (ProgettoCertificato(g_IdCorsoPrincipaleCorrente)) {
            if (!si(QStringLiteral("La cancellazione dei dati del Modulo renderà necessario ricompilare i dati del "
                                   "Progetto.\r\nConfermi la cancellazione?"),
                    QString()))
                return;
            CancellaRiconosciutoPROGETTOtipo82(g_IdCorsoPrincipaleCorrente);
        }
    }
    bool avvisato = false;
    if (tipologiaPrincipale() && esisteAccorpato(QStringLiteral("Certificato = 'S'"))) {
        avvisato = true;
        if (!si(QStringLiteral("Il presente corso è un principale con uno o più accorpati per i quali è già stata "
                               "effettuata la certificazione. \r\nCancellando i dati di riconosciuto del principale, "
                               "non sarà più possibile accedere al riconosciuto dei suoi accorpati.\r\nI dati di "
                               "riconosciuto inseriti per gli accorpati non saranno comunque cancellati e vi si potrà "
                               "nuovamente accedere una volta ricompilata la certificazione per il corso "
                               "principale.\n\r\n\rContinuare con la cancellazione ?"),
                titolo))
            return;
    }
    QString pratica;
    if (tipologiaConIntervento() && interventoCollegato(QStringLiteral("Certificato = 'S'"), pratica)) {
        avvisato = true;
        if (!si(testoIntervento({QStringLiteral(
                                     "Il presente corso presenta un intervento handicap ad esso collegato e per il "
                                     "quale è già stata effettuata la certificazione. "),
                                 QStringLiteral(
                                     "Cancellando i dati di certificazione del corso, non sarà più possibile accedere "
                                     "al riconosciuto dell'intervento handicap."),
                                 QStringLiteral(
                                     "I dati di riconosciuto inseriti per l'intervento non saranno comunque cancellati "
                                     "e vi si potrà nuovamente accedere una volta ricompilata la certificazione per il "
                                     "corso.")},
                                pratica),
                titolo))
            return;
    }
    const kl::Variant automatico = rsCorso->field("RiconosciutoAutomatico");
    const QString modoAutomatico = automatico.isNull() ? QString() : kl::CStr(automatico);
    if (modoAutomatico == QLatin1String("N") &&
        ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE IdOperazione = ") +
                       QString::number(RicavaIdOperazione(g_IdAttivita)) + QStringLiteral(" AND IdAttivita <> ") +
                       QString::number(g_IdAttivita) + QStringLiteral(" AND RiconosciutoAutomatico = 'S'")) > 0) {
        kl::MsgBox(QStringLiteral("Il presente corso fa parte del 'Campione' in base al quale sono stati compilati in "
                                  "modo automatico i dati di riconosciuto di almeno una attività appartenente alla "
                                  "stessa operazione\r\nNon è possibile cancellare i dati."),
                   kl::vbInformation, titolo);
        return;
    }
    if (modoAutomatico == QLatin1String("S")) {
        avvisato = true;
        if (!si(QStringLiteral("Per il presente corso i dati di questa sezione sono stati compilati in modo "
                               "automatico. \r\nContinuare con la cancellazione?"),
                titolo))
            return;
    }
    if (!avvisato && !si(QStringLiteral("Confermi cancellazione ?"), titolo)) return;
    // The receipts database's side first (the flat-rate share and its
    // mark), then the local deletion in one transaction.
    AnnullaRicalcoloCIF();
    {
        kl::Transaction t(*g_dbKL5500);
        kl::Recordset& rs = *rsCorso;
        {
            ModificaCorso modifica(rs);
            for (const char* campo : {"RiconOre", "RiconOreTeoria", "RiconOrePratica", "RiconOreStage", "RiconAllM",
                                      "RiconAllF", "RiconVA"})
                rs.setField(QLatin1String(campo), kl::Variant::null());
            rs.setField("Certificato", kl::Variant(QString()));
            rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
            rs.update();
        }
        CancellaRigheRiconosciuto(g_IdAttivita);
        t.commit();
    }
    g_RiapriConsuntivo = true;
    unload();
}
