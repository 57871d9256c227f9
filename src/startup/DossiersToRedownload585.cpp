#include "startup/DossiersToRedownload585.h"

#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace dossiers_to_redownload_585_detail {

const QString kSenzaAggiornamento = QStringLiteral(
    "Se tale aggiornamento non verrà effettuato non sarà possibile procedere alla stampa del modello R1.");

void avvisaRicalcoloRivisto() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Il meccanismo di ricalcolo dei parametri, dovuto alla riduzione dei "
                                              "costi di certificazione,"),
                               QStringLiteral("effettuato in occasione dell'aggiornamento alle versioni '5.8.0' e  "
                                              "'5.8.2.', è stato ULTERIORMENTE rivisto."),
                               QStringLiteral("La modifica interessa tutte le pratiche soggette alla decurtazione "
                                              "ovvero quelle rientranti nelle direttive"),
                               QStringLiteral(" 1-2006, 33-2006, 2-2005 e 5-2004."),
                               QStringLiteral("Per poter effettuare il ricalcolo è necessario procedere "
                                              "all'aggiornamento dei dati."),
                               QStringLiteral("Il messaggio successivo fornirà l'elenco delle pratiche "
                                              "interessate.")}),
               kl::vbInformation, QStringLiteral("AVVISO IMPORTANTE - versione ") + testoVersione(versioneProgramma()));
}

void avvisaElenco(const QString& elenco) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Le pratiche sotto elencate appartengono alle direttive che "
                                              "prevedono la decurtazione dei costi di revisione."),
                               QStringLiteral("Non è possibile però procedere al nuovo calcolo a causa "
                                              "dell'assenza di alcune informazioni."),
                               QStringLiteral("Al fine di acquisire i parametri indispensabili per il ricalcolo è "
                                              "necessario procedere nuovamente allo scarico tramite la funzione "),
                               QStringLiteral("'Scarica pratiche da Internet' del menù principale:"),
                               kSenzaAggiornamento,
                               QStringLiteral("(l'elenco potrebbe risultare troncato nel caso in cui fosse "
                                              "particolarmente lungo.)"),
                               QString()}) +
                   kACapo + elenco,
               kl::vbOKOnly);
}

bool promemoriaRichiesto() {
    return kl::MsgBox(QStringLiteral("Si desidera visualizzare il promemoria con l'elenco delle pratiche appena "
                                     "evidenziate in modo da poterlo stampare?"),
                      kl::vbYesNo,
                      QStringLiteral("Elenco delle pratiche che è necessario riscaricare.")) == kl::Answer::Yes;
}

void scriviPromemoria(const QString& percorso, const QString& elenco) {
    QStringList righe{QStringLiteral("Le pratiche sotto elencate prevedono la decurtazione dei costi di revisione."),
                      QStringLiteral("Al fine di acquisire i parametri indispensabili per il ricalcolo è necessario "
                                     "procedere nuovamente allo scarico "),
                      QStringLiteral("(tramite la funzione 'Scarica pratiche da Internet' del menù principale):"),
                      QString(), QString()};
    // The list opens with a line break: one entry on each line after it.
    righe += elenco.split(kACapo).mid(1);
    righe << QString() << kSenzaAggiornamento;
    kl::textfile::writeLines(percorso, righe);
}

void eliminaPromemoria(const QString& percorso) {
    if (QFileInfo(percorso).isFile() && !QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied);
}

}  // namespace dossiers_to_redownload_585_detail

QString ElencoPraticheDaAggiornare585() {
    QString elenco;
    const auto rs = snapshotLocale(QStringLiteral(
        "SELECT CodDiret, AnnGest, NumPratica FROM Corsi WHERE RendicontoTrasmesso = False AND "
        "DecurtazioneParametro = 'S' AND (RegoleDecurtParam <> '5.8.5.' OR RegoleDecurtParam Is Null) GROUP BY "
        "CodDiret, AnnGest, NumPratica ORDER BY CodDiret, AnnGest, NumPratica"));
    for (; !rs->eof(); rs->moveNext())
        elenco += kACapo + CampoInStringa(rs->field(u"CodDiret"), QStringLiteral("str")) + QStringLiteral(" - ") +
                  CampoInStringa(rs->field(u"AnnGest"), QStringLiteral("str")) + QStringLiteral(" - ") +
                  CampoInStringa(rs->field(u"NumPratica"), QStringLiteral("str"));
    rs->close();
    return elenco;
}

QString fileElencoPratiche585() {
    return kl::inProgramFolder(QStringLiteral("ElencoPratiche") + testoVersione(versioneProgramma()) +
                               QStringLiteral(".txt"));
}

void AvvisaPraticheDaAggiornare585(const QString& elenco) {
    dossiers_to_redownload_585_detail::avvisaRicalcoloRivisto();
    dossiers_to_redownload_585_detail::avvisaElenco(elenco);
    if (!dossiers_to_redownload_585_detail::promemoriaRichiesto()) return;
    const QString percorso = fileElencoPratiche585();
    dossiers_to_redownload_585_detail::scriviPromemoria(percorso, elenco);
    try {
        kl::showTextFile(percorso, QFileInfo(percorso).fileName());
    } catch (...) {
        QFile::remove(percorso);
        throw;
    }
    dossiers_to_redownload_585_detail::eliminaPromemoria(percorso);
}
