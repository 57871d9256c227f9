#include "services/Apprenticeship2005Check.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReplyFieldRefusal.h"
#include "core/SqlLiterals.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kNomeElenco = QStringLiteral("ElencoPraticheApprendistatoDaAggiornare.txt");

QStringList righeIntestazione() {
    return {QStringLiteral("E' stato effettuato un controllo sulle pratiche rientranti nella direttiva 13-2005"),
            QStringLiteral("presenti nella base dati."),
            QStringLiteral("Le pratiche sottoelencate sono state 'ribaltate' sull'anno gestione 2007 e devono "),
            QStringLiteral("essere aggiornate (riscaricandole dal menù principale):")};
}

const QString kRibaltamentiFuturi =
    QStringLiteral("Le operazioni di ribaltamento in futuro potrebbero interessare altre pratiche di altre province.");
const QString kDubbio = QStringLiteral("In caso di dubbio contattare i propri referenti provinciali.");

QString praticheDaAggiornare(FinestraCaricamento& finestra, const QString& percorso) {
    auto corsi = g_dbKL5500->openRecordset(QStringLiteral("Corsi"), kl::RecordsetType::Dynaset);
    const QStringList linee = caricamento::righe(percorso);
    finestra.impostaValoreBarra(0);
    finestra.mostraFile(QStringLiteral("Verifica Pratiche Apprendistato 2005"));
    finestra.mostraTabella(QString());
    finestra.mostraRecord(QStringLiteral("0"));
    QString elenco;
    qint64 conta = 0;
    for (const QString& linea : linee) {
        ScomponiRecordScarico(finestra, senzaSpaziAgliEstremi(linea));
        // A dossier number as Corsi holds one, read before it is looked for:
        // a refused one ends the check before anything is listed.
        const QString& campo = finestra.CampiScarico[0];
        const QString pratica =
            ValoreDiRisposta(TestoRichiestoDiRisposta(campo, 20),
                             {QStringLiteral("DATIPRATICHE"),
                              QStringLiteral("NumPratica di ") + QFileInfo(percorso).fileName(), campo});
        corsi->findFirst(QStringLiteral("NumPratica=") + sqlTesto(pratica) +
                         QStringLiteral(" And AnnGest='2005' and not RendicontoTrasmesso"));
        if (!corsi->noMatch()) elenco += pratica + kACapo;
        ++conta;
        finestra.mostraRecord(QString::number(conta));
        caricamento::avanzaBarra(finestra);
    }
    return elenco;
}

}  // namespace

void VerificaPraticheApprendistato2005(FinestraCaricamento& finestra, const QString& nomeFile) {
    const QString percorso = kl::inProgramFolder(nomeFile);
    if (!QFileInfo::exists(kl::programpath::resolve(percorso))) return;
    kl::DebugRetry retry(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    RifiutoTrattenuto rifiuto;
    retry.onError([&rifiuto](const kl::AppError& e) { rifiuto.annota(e); });
    const bool completato = retry.run([&] {
        const QString elenco = praticheDaAggiornare(finestra, percorso);
        if (elenco.isEmpty()) return;
        const QString intestazione = righeMessaggio(righeIntestazione());
        kl::MsgBox(intestazione + kACapo + elenco + kACapo, kl::vbInformation,
                   QStringLiteral("Controllo pratiche apprendistato 2005"));
        const QString file = intestazione + kACapo + kACapo + elenco + kACapo + kRibaltamentiFuturi + kACapo + kDubbio;
        kl::textfile::writeAll(kl::inProgramFolder(kNomeElenco), file + kACapo);
        kl::MsgBox(QStringLiteral("Nella cartella ") + QDir::toNativeSeparators(kl::programFolder()) +
                       QStringLiteral(" è stato creato il file ElencoPraticheApprendistatoDaAggiornare.txt ") + kACapo +
                       QStringLiteral("contenente l'elenco delle pratiche che devono essere aggiornate.") + kACapo +
                       kRibaltamentiFuturi + QStringLiteral(" ") + kDubbio,
                   kl::vbInformation, QStringLiteral("Elenco Pratiche da aggiornare"));
    });
    if (completato) return;
    // Any other error ends the check silently; a refused field is told.
    try {
        rifiuto.solleva();
    } catch (const ErroreCampoDiRisposta& e) {
        kl::MsgBox(e.description(), kl::vbCritical, QStringLiteral("Controllo pratiche apprendistato 2005"));
    }
}
