#include "SampleServices.h"

#include "CertificationForm.h"
#include "ClosingDeclaration.h"
#include "CofinancingServices.h"
#include "OfficeVerdicts.h"
#include "ReleaseReportPdf.h"
#include "SampleRecordLines.h"
#include "TransmittedConsuntivo.h"
#include "UnlockRequests.h"

#include "core/ProgramVersion.h"
#include "core/ValueConversions.h"
#include "platform/base/TextFile.h"
#include "platform/ini/IniFile.h"
#include "support/ServiceStandIn.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/InstallationIni.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/recognition/BalanceInstalments.h"
#include "selection/FlatRateCifRealignment.h"
#include "maintenance/ApprovedExpenseLine.h"
#include "services/ClientCompanyLoader.h"
#include "services/CourseLoader.h"
#include "services/CupCodeLoader.h"
#include "services/OperatorLoaders.h"

#include <QDate>
#include <QDir>
#include <QUrl>

namespace sample_services {

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;
namespace fixture = kl::test::fixture;

// The client companies of the sample dossier's activities, each once with
// its approved figures (its stage-18 row of AziendeCorsi), as a FROM clause.
QString aziendeApprovate() {
    return QStringLiteral("AziendeCorsi WHERE StatoAvanzamento = 18 AND IdAttivita IN ") + kCorsiPratica +
           QStringLiteral(" ORDER BY IdAttivita, AzCodice");
}

// The path of a service URL of the [CONNESSIONE] section.
QString pathOf(const QString& iniPath, const QString& key) {
    return QUrl(kl::IniFile(iniPath).read(QStringLiteral("CONNESSIONE"), key, QString()).trimmed()).path();
}

// Hosts that a stand-in may take over: the installation's placeholders and
// this machine.
bool standInHost(const QUrl& url) {
    const QString host = url.host();
    return host == QUrl(kl::test::placeholderServicesHost()).host() ||
           host == QUrl(kl::test::placeholderUploadHost()).host() || host == QLatin1String("127.0.0.1") ||
           host == QLatin1String("localhost");
}

// Every "key=http..." line of the file, with its section.
QList<Setting> serviceUrls(const QString& iniPath) {
    QList<Setting> found;
    QString section;
    for (const QString& line : kl::textfile::readLines(iniPath)) {
        const QString text = line.trimmed();
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            section = text.mid(1, text.size() - 2);
            continue;
        }
        const qsizetype equals = text.indexOf(u'=');
        if (section.isEmpty() || equals <= 0 || text.startsWith(u';')) continue;
        const QString value = text.mid(equals + 1).trimmed();
        if (value.startsWith(QLatin1String("http://")) || value.startsWith(QLatin1String("https://")))
            found.append({section, text.left(equals).trimmed(), value});
    }
    return found;
}

// The dossier download as the services send it for the sample dossier: the
// count line, then the operator, its components, the dossier's activities
// and their approved expenses as KL5500.mdb holds them, so that the check of
// the approved expenses finds them all and the load at the next start
// finds the dossier as it is.
QByteArray dossierDownload(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    // The approved expenses with their amounts in euro ("*E").
    QStringList colonneSpese;
    for (const char16_t* c : kTracciatoSpese) colonneSpese << (c ? QString::fromUtf16(c) : QString());
    colonneSpese[kCampoValutaSpese - 1] = QStringLiteral("'*E'");
    const QList<QByteArray> spese =
        lineeColonne(*db, colonneSpese,
                     QStringLiteral("Corsi_Spese_Approvate WHERE IdAttivita IN ") + kCorsiPratica +
                         QStringLiteral(" ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa"));
    // The operator, its components and the dossier's activities, as the
    // sample holds them.
    const QString operatore =
        QStringLiteral(" WHERE GrupOpe = '%1' AND Operatore = %2").arg(fixture::kGrupOpe).arg(fixture::kOperatore);
    const QList<QByteArray> oper = lineeTracciato(*db, kTracciatoOperatore, QStringLiteral("Operatore") + operatore);
    const QList<QByteArray> compo =
        lineeTracciato(*db, kTracciatoComponenti,
                       QStringLiteral("Componenti") + operatore + QStringLiteral(" ORDER BY Componente"));
    const QList<QByteArray> corsi =
        lineeTracciato(*db, kTracciatoCorsi, QStringLiteral("Corsi WHERE NumPratica = '%1' ORDER BY IdAttivita"),
                       {{QStringLiteral("FineCorso"), QStringLiteral("IIf(FineCorso, 'S', 'N')")},
                        // The archive always has the hours: a duration the
                        // sample does not split is all theory.
                        {QStringLiteral("OreTeoria"),
                         QStringLiteral("IIf(OreTeoria IS NULL, DurataAnnOre - "
                                        "Nz(OrePratica, 0) - Nz(OreStage, 0), OreTeoria)")},
                        {QStringLiteral("OrePratica"), QStringLiteral("Nz(OrePratica, 0)")},
                        {QStringLiteral("OreStage"), QStringLiteral("Nz(OreStage, 0)")}});
    const QList<QByteArray> aziende = lineeTracciato(*db, kTracciatoAziendeCorsi, aziendeApprovate());
    const QList<QByteArray> cup =
        lineeTracciato(*db, kTracciatoCodiciCUP,
                       QStringLiteral("Corsi WHERE NumPratica = '%1' AND CodiceCUP IS NOT NULL ORDER BY IdAttivita"));
    return "0#\r\n" + kl::test::replyContainer(
                          {ContainerFile{"kl_oper.txt", oper}, ContainerFile{"kl_compo.txt", compo},
                           ContainerFile{"kl_corsi.txt", corsi}, ContainerFile{"kl_spese.txt", spese},
                           ContainerFile{"kl_AziendeCorsi.txt", aziende}, ContainerFile{"kl_CodiceCUP.txt", cup}});
}

// The partners and delegable items of the sample dossier's activities as
// the receipts database holds them: the region's list is the one the
// operator already has, so nothing has changed.
QByteArray partnersAndDelegations(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openReceipts();
    const auto lines = [&](const QString& sql) {
        QList<QByteArray> righe;
        const auto rs = db->openRecordset(sql.arg(fixture::kNumPratica));
        for (; !rs->eof(); rs->moveNext()) {
            QList<QByteArray> campi;
            for (int i = 0; i < 3; ++i) campi << kl::CStr(rs->field(i)).toLatin1();
            righe << ScriptedReply::record(campi).body;
        }
        return righe;
    };
    const QList<QByteArray> partner = lines(QStringLiteral(
        "SELECT CorsiPartner.IdAttivita, CorsiPartner.CodFiscale, CorsiPartner.Denominazione FROM CorsiPartner "
        "INNER JOIN Corsi ON CorsiPartner.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = '%1'"));
    const QList<QByteArray> deleghe = lines(QStringLiteral(
        "SELECT CorsiVociDelega.IdAttivita, CorsiVociDelega.CodVoceSpesa, CorsiVociDelega.CodSottoVoceSpesa FROM "
        "CorsiVociDelega INNER JOIN Corsi ON CorsiVociDelega.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = "
        "'%1'"));
    return "0#\r\n" + kl::test::replyContainer(
                          {ContainerFile{"CorsiPartner.txt", partner}, ContainerFile{"CorsiVociDelega.txt", deleghe}});
}

// The operator's dossiers as the sample folder holds them, one record line
// each (directive, management year, dossier number), as the dossier list
// shows them.
QByteArray dossierList(const QString& folder) {
    QByteArray righe;
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const auto rs = db->openRecordset(
        QStringLiteral("SELECT DISTINCT CodDiret, AnnGest, NumPratica FROM Corsi WHERE GrupOpe = '%1' AND "
                       "Operatore = %2 ORDER BY AnnGest, NumPratica")
            .arg(fixture::kGrupOpe)
            .arg(fixture::kOperatore));
    for (; !rs->eof(); rs->moveNext()) {
        QList<QByteArray> campi;
        for (int i = 0; i < 3; ++i) campi << kl::CStr(rs->field(i)).toLatin1();
        righe += ScriptedReply::record(campi).body + "\r\n";
    }
    return righe + "EOF\r\n";
}

// Whether the dossier's directive manages client companies or asks for an
// auditor: the final report then downloads its client companies too and
// loads the files that only such a directive uses.
bool caricamentoCompleto(kl::Database& db) {
    const auto rs = db.openRecordset(QStringLiteral("SELECT Count(*) FROM Direttiva WHERE CodDiret IN (SELECT "
                                                    "CodDiret FROM Corsi WHERE NumPratica = '%1') AND "
                                                    "(GestioneCommittenti = 'S' OR Autocertificato = 'S')")
                                         .arg(fixture::kNumPratica));
    return kl::CLng(rs->field(0)) > 0;
}

// A reply that holds one file of that layout: the rows of `daDove` (as for
// lineeTracciato) in the sample's KL5500.mdb.
template <std::size_t N>
QByteArray rispostaUnFile(const QString& folder, const QByteArray& nome,
                          const std::array<const char16_t*, N>& tracciato, const QString& daDove) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    return "0#\r\n" + kl::test::replyContainer({ContainerFile{nome, lineeTracciato(*db, tracciato, daDove)}});
}

// The offices' verdicts on the sample dossier's receipts (OfficeVerdicts.h).
QByteArray officeVerdictsReply(const QString& folder) {
    const OfficeVerdicts verdicts = officeVerdicts();
    const auto db = kl::test::ProgramFolderBuilder(folder).openReceipts();
    return kl::test::replyContainer(
        {ContainerFile{verdicts.file.toLatin1(), lineeTracciato(*db, verdicts.columns, verdicts.from)}});
}

// The client companies of the sample dossier as the client-company service
// gives them back: each company of an activity once, with its approved
// amounts and trainees (its stage-18 row), as AziendeCorsi holds them.
QByteArray clientCompanies(const QString& folder) {
    return rispostaUnFile(folder, "AziendeCorsi.txt", kTracciatoAziendeCorsi, aziendeApprovate());
}

}  // namespace

QList<ContainerFile> finalReportFiles(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const QString& corsi = kCorsiPratica;
    const QList<QByteArray> attivita =
        recordLines(*db,
                    QStringLiteral("SELECT IdAttivita, TipoAttivita, StatoAvanzamento, CausaleSoppressione, "
                                   "Format(DataInizio, 'dd/mm/yyyy'), Format(DataFine, 'dd/mm/yyyy'), AllieviPrevisti, "
                                   "IIf(FineCorso, 'S', 'N') FROM Corsi WHERE NumPratica = '%1' ORDER BY IdAttivita"));
    const QList<QByteArray> allievi =
        recordLines(*db, QStringLiteral(
                             "SELECT CodFiscale, Cognome, Nome, Format(DataNascGG, '00') & Format(DataNascMM, '00') "
                             "& DataNascAAAA, ComuneNasc, EsteroNasc, CittaEsteraNasc, Sesso, Nazionalita, "
                             "Cittadinanza, ComuneRes, EsteroRes, CittaEsteraRes, IndirRes, CAPRes, PrefRes, TelRes, "
                             "IIf(ConsensoInternet, 'S', 'N') FROM AllieviAnagrafica WHERE CodFiscale IN (SELECT "
                             "CodFiscale FROM AllieviIscrizioni WHERE IdAttivita IN ") +
                             corsi + QStringLiteral(") ORDER BY CodFiscale"));
    // The outcome as its one-letter code; hours never entered as none (the
    // archive always has a number); the article of a reduction is not kept
    // locally, nor a withdrawal mark apart from Ritirato.
    const QList<QByteArray> iscrizioni =
        recordLines(*db, QStringLiteral(
                             "SELECT IdAttivita, CodFiscale, IIf(Ritirato, 'S', 'N'), Ammesso, IIf(EsitoFinale = "
                             "'IDONEO', 'I', IIf(EsitoFinale = 'NON IDONEO', 'N', IIf(EsitoFinale = 'ASSENTE', 'A', "
                             "IIf(EsitoFinale = 'ATTESTATO DI FREQUENZA', 'H', '')))), IIf(Uditore, 'S', 'N'), "
                             "IIf(OreAssenzaAnnue IS NULL, 0, OreAssenzaAnnue), IIf(OreCredForm IS NULL, 0, "
                             "OreCredForm), IIf(OreRiduzione IS NULL, 0, OreRiduzione), '', '', '' FROM "
                             "AllieviIscrizioni WHERE "
                             "IdAttivita IN ") +
                             corsi + QStringLiteral(" ORDER BY IdAttivita, CodFiscale"));
    const QList<QByteArray> cup =
        recordLines(*db, QStringLiteral(
                             "SELECT IdAttivita, '', '', CodiceCUP FROM Corsi WHERE NumPratica = '%1' AND CodiceCUP "
                             "IS NOT NULL ORDER BY IdAttivita"));
    const QList<QByteArray> moduli =
        recordLines(*db, QStringLiteral("SELECT IdAttivita, '', '', CodFiscale, OreModulo FROM AllieviIscrizioni WHERE "
                                        "OreModulo IS NOT NULL AND IdAttivita IN ") +
                             corsi + QStringLiteral(" ORDER BY IdAttivita, CodFiscale"));
    const QList<QByteArray> docenti =
        recordLines(*db, QStringLiteral(
                             "SELECT CodFiscale, Cognome, Nome, Format(DataNascGG, '00') & Format(DataNascMM, '00') & "
                             "DataNascAAAA, ComuneNasc, EsteroNasc, CittaEsteraNasc, Sesso, ComuneRes, EsteroRes, "
                             "CittaEsteraRes, IndirRes, CAPRes, PrefRes, TelRes, TitoloStudio, EsperienzeProf1 & "
                             "EsperienzeProf2 & EsperienzeProf3 FROM DocentiAnagrafica WHERE CodFiscale IN (SELECT "
                             "CodFiscale FROM DocentiCorsi WHERE IdAttivita IN ") +
                             corsi + QStringLiteral(") ORDER BY CodFiscale"));
    const QList<QByteArray> docenze =
        recordLines(*db, QStringLiteral(
                             "SELECT IdAttivita, CodFiscale, '', OreDocenza FROM DocentiCorsi WHERE IdAttivita IN ") +
                             corsi + QStringLiteral(" ORDER BY IdAttivita, CodFiscale"));
    QList<ContainerFile> files{ContainerFile{"RenCorsi.tx1", attivita},        ContainerFile{"RenAnag.tx1", allievi},
                               ContainerFile{"RenIscri.tx1", iscrizioni},      ContainerFile{"RenCodiceCUP.tx1", cup},
                               ContainerFile{"OrePresenzaModuli.tx1", moduli}, ContainerFile{"RenDOCENTI.tx1", docenti},
                               ContainerFile{"RenDOCENZE.tx1", docenze}};
    if (caricamentoCompleto(*db)) {
        namespace t = rendiconto::tracciato;
        files << ContainerFile{"RenIscriAZ.tx1",
                               lineeTracciato(*db, t::kIscrizioniAziende,
                                              QStringLiteral("AllieviIscrizioni WHERE IdAttivita IN ") + corsi +
                                                  QStringLiteral(" ORDER BY IdAttivita, CodFiscale"))}
              << ContainerFile{"CorsiCodPercorso.txt",
                               lineeTracciato(*db, t::kCorsiCodPercorso,
                                              QStringLiteral("Corsi WHERE NumPratica = '%1' AND CodPercorso IS NOT "
                                                             "NULL ORDER BY IdAttivita"))}
              << ContainerFile{"Caratteristiche.txt",
                               lineeTracciato(*db, t::kCaratteristiche,
                                              QStringLiteral("Caratteristiche WHERE IdAttivita IN ") + corsi +
                                                  QStringLiteral(" ORDER BY IdAttivita, CodArgomento, "
                                                                 "CodCaratteristica"))}
              << ContainerFile{"Verbali.txt",
                               lineeTracciato(*db, t::kVerbali,
                                              QStringLiteral("Verbali WHERE NumPratica = '%1' ORDER BY NumVerbale"))};
    }
    return files;
}

namespace {

// The final report's data of the sample dossier as the central archive
// gives them back: its activities, the trainees and enrolments of its
// courses, the CUP codes, the modules' hours and its teachers, as
// KL5500.mdb holds them; under a directive that manages client companies
// or asks for an auditor also the enrolments' companies, the courses'
// paths, the activities' characteristics and the inspection reports.
QByteArray finalReportData(const QString& folder) {
    return "0#\r\n" + kl::test::replyContainer(finalReportFiles(folder));
}

// The dossier's final report as the sample left it on the central archives.
struct StatoCentrale {
    QByteArray dataRichiesta;       // the auditor request's date, dd/mm/yyyy; empty: none
    bool revisore = false;          // the directive asks for an auditor
    QString servizioRichiesta;      // the paths of the auditor request and of
    QString servizioRegistrazione;  // the transmissions' registration
};

StatoCentrale statoCentrale(const QString& folder, const QString& iniPath) {
    StatoCentrale stato;
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const auto direttiva = db->openRecordset(
        QStringLiteral("SELECT Autocertificato FROM Direttiva WHERE CodDiret IN (SELECT CodDiret FROM Corsi WHERE "
                       "NumPratica = '%1')")
            .arg(fixture::kNumPratica));
    stato.revisore = !direttiva->eof() && VarianteInStringa(direttiva->field(0)) == QLatin1String("S");
    const auto rendiconto =
        db->openRecordset(QStringLiteral("SELECT DataRichiestaRevisore FROM Rendiconti WHERE NumPratica = '%1'")
                              .arg(fixture::kNumPratica));
    if (!rendiconto->eof()) stato.dataRichiesta = VarianteInStringa(rendiconto->field(0)).trimmed().toLatin1();
    stato.servizioRichiesta = pathOf(iniPath, QStringLiteral("RICHIESTAREVISORE"));
    stato.servizioRegistrazione = pathOf(iniPath, QStringLiteral("REGISTRATRASMISSIONE"));
    return stato;
}

// The dossier's central-state record (group, the auditor request's date,
// the server's date, the adhesion act, the highest stage of its
// activities), as the sample left it and as the requests since then changed
// it: an auditor request sent records its date; the consuntivo reaches the
// central archives with the request the sample recorded or with a
// consuntivo registered since ("R1_40"). Under a directive that asks for no
// auditor the final report stands at stage 40 (the auditor's verdict in).
ScriptedReply recordCentrale(const StatoCentrale& stato, const QList<kl::test::ReceivedRequest>& prima) {
    QByteArray data = stato.dataRichiesta;
    bool consuntivo = !data.isEmpty();
    for (const kl::test::ReceivedRequest& r : prima) {
        if (QString::fromLatin1(r.servicePath) == stato.servizioRichiesta) data = dataDaRichiesta(r.value("data"));
        if (QString::fromLatin1(r.servicePath) == stato.servizioRegistrazione &&
            r.value("v_TipoTX") == QLatin1String("R1_40"))
            consuntivo = true;
    }
    const QByteArray oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
    return ScriptedReply::text(
        ScriptedReply::record({fixture::kGrupOpe.toLatin1(), data, oggi, fixture::kNumPratica.toLatin1(),
                               !stato.revisore || consuntivo ? "40" : "30"})
            .body +
        "\r\n");
}

// The instalments the region paid on the sample dossier, as Pratica_Rata
// holds them.
QByteArray balanceInstalments(const QString& folder) {
    return rispostaUnFile(folder, "Pratica_Rata.txt", kTracciatoPraticaRata,
                          QStringLiteral("Pratica_Rata WHERE NumPratica = '%1' ORDER BY TipoRata, ProgrRata"));
}

// The report's central data as the sample holds them.
VerbaleCentrale verbaleCentrale(const QString& folder, const QString& iniPath, const StatoCentrale& stato) {
    VerbaleCentrale verbale;
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const auto corsi = db->openRecordset(
        QStringLiteral("SELECT Sum(AllieviPrevisti), Sum(DurataAnnOre) FROM Corsi WHERE NumPratica = '%1'")
            .arg(fixture::kNumPratica));
    verbale.allieviPrevisti = campoScritto(corsi->field(0));
    verbale.orePreviste = campoScritto(corsi->field(1));
    const auto spese =
        db->openRecordset(QStringLiteral("SELECT Sum(TotEuro) FROM Corsi_Spese_Approvate WHERE IdAttivita IN ") +
                          kCorsiPratica.arg(fixture::kNumPratica));
    verbale.preventivo = campoScritto(spese->field(0));
    if (verbale.preventivo.isEmpty()) verbale.preventivo = "0";
    const auto rendiconto = db->openRecordset(
        QStringLiteral("SELECT TotaleAnticipiEuro FROM Rendiconti WHERE NumPratica = '%1'").arg(fixture::kNumPratica));
    if (!rendiconto->eof()) verbale.anticipi = campoScritto(rendiconto->field(0));
    verbale.dataRiferimento = stato.dataRichiesta.isEmpty()
                                  ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1()
                                  : stato.dataRichiesta;
    // The report's print, whoever asks for it (the officials' mode at the
    // service's "F" page), is recorded as the report file's is.
    const QString stampa = pathOf(iniPath, QStringLiteral("STAMPAVERBALE"));
    verbale.servizi = {pathOf(iniPath, QStringLiteral("SCRIVIDATAVERBALE")), stampa,
                       stampa.chopped(4) + QStringLiteral("F.jsp")};
    return verbale;
}

// The number of the dossier's release-of-balance report, as the central
// archive assigns it: the one the sample's final report holds, else the
// next after the operator's other reports.
QByteArray numeroVerbale(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const auto proprio = db->openRecordset(
        QStringLiteral("SELECT NumVerbale FROM Rendiconti WHERE NumPratica = '%1' AND NumVerbale IS NOT NULL")
            .arg(fixture::kNumPratica));
    if (!proprio->eof()) return campoScritto(proprio->field(0));
    const auto altri = db->openRecordset(QStringLiteral("SELECT Max(NumVerbale) FROM Rendiconti"));
    return QByteArray::number(altri->field(0).isNull() ? 1 : kl::CLng(altri->field(0)) + 1);
}

// The day the report was printed, as the central archive recorded it: the
// day of the first print request received; empty when none.
QByteArray dataStampaVerbale(const VerbaleCentrale& verbale, const QList<kl::test::ReceivedRequest>& prima) {
    for (const kl::test::ReceivedRequest& r : prima)
        if (verbale.servizi.contains(QString::fromLatin1(r.servicePath)))
            return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
    return {};
}

// The operations of the sample dossier's check lists: each activity is an
// operation of its own, numbered as the activity.
QByteArray operationIds(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    return kl::test::replyContainer(
        {ContainerFile{"IIDDoperazioni.tx1",
                       recordLines(*db, QStringLiteral(
                                            "SELECT IdAttivita, IdAttivita FROM Corsi WHERE NumPratica = '%1'"))}});
}

// An operation's data as its service answers: the operation asked for,
// named after it, its period the management year.
ScriptedReply operationData(const kl::test::ReceivedRequest& request) {
    const QByteArray operazione = request.value("idoperaz").toLatin1();
    return ScriptedReply::record(
        {operazione, "1", "Operazione " + operazione, "10000.00", "01/01/2009", "31/12/2009", "1"});
}

// The check list of an operation: two items of the kind and the place the
// request names.
ScriptedReply checkListItems(const kl::test::ReceivedRequest& request) {
    const QByteArray tipo = request.value("v_tipolista").toLatin1();
    const QByteArray luogo = request.value("v_luogo").toLatin1();
    const QByteArray operazione = request.value("v_idOperaz").toLatin1();
    QList<QByteArray> voci;
    for (const QByteArray& item : {QByteArray("1"), QByteArray("2")})
        voci << ScriptedReply::record({"01/01/2009", tipo, item, item, "Verifica del registro " + item, "C", "1", "",
                                       "C1", "2", "Indicatore", "N", luogo, "", operazione, "0"})
                    .body;
    return ScriptedReply::container({ContainerFile{"ListaCheck.txt", voci}});
}

// The flat-rate CIF shares of the sample dossier's activities as the
// receipts database holds them, as the central archive gives back those
// transmitted with the consuntivo (CANCELLATI_QQPP_CIF.txt).
QByteArray flatRateCifShares(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openReceipts();
    return "0#\r\n" +
           kl::test::replyContainer(
               {ContainerFile{kFileQuoteCIFCancellate.toLatin1(),
                              lineeTracciato(*db, kTracciatoQuoteCIFCancellate,
                                             QStringLiteral("GiustifCorsi WHERE ProgrGiustificativo = '000000' AND "
                                                            "AnnualitaCif = '0000' AND IDAttivita IN ") +
                                                 kCorsiPratica + QStringLiteral(" ORDER BY IDAttivita"))}});
}

// The management year the central archive holds for the sample dossier, as
// the apprenticeship-year service answers it ("#2009#").
QByteArray apprenticeshipYear(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const auto rs = db->openRecordset(
        QStringLiteral("SELECT AnnGest FROM Corsi WHERE NumPratica = '%1'").arg(fixture::kNumPratica));
    return "#" + (rs->eof() ? QByteArray() : campoScritto(rs->field(0))) + "#";
}

// The assistance service's acknowledgement of a request, naming its
// operator and subject as they came.
ScriptedReply assistanceReply(const kl::test::ReceivedRequest& r) {
    return ScriptedReply::text(QStringLiteral("Richiesta di assistenza dell'operatore %1 %2 ricevuta: %3")
                                   .arg(r.value("g"), r.value("c"), r.value("su"))
                                   .toLatin1());
}

}  // namespace

void script(kl::test::ServiceStandIn& services, const QString& folder) {
    const QString iniPath = QDir(folder).filePath(QStringLiteral("KL5500.ini"));
    const auto at = [&](const char* key, const ScriptedReply& reply) {
        services.script(pathOf(iniPath, QString::fromLatin1(key)), reply);
    };
    const QByteArray versione = testoVersione(versioneProgramma(), u'.').toLatin1();

    at("VERSIONE", ScriptedReply::fields({versione, versione}));
    at("BRINA", ScriptedReply::text("RISPOSTA: OK;12345678901"));
    at("CTRLCAMBIOCODICE", ScriptedReply::text("OK"));
    // The central state of the dossier, which the auditor request and the
    // consuntivo's send change.
    const StatoCentrale stato = statoCentrale(folder, iniPath);
    const auto centrale = [stato](const kl::test::ReceivedRequest&, const QList<kl::test::ReceivedRequest>& prima) {
        return recordCentrale(stato, prima);
    };
    services.respond(pathOf(iniPath, QStringLiteral("DATASISTEMA")), centrale);
    services.respond(pathOf(iniPath, QStringLiteral("ESTRAIDATAREVISORE")), centrale);
    // The auditor request is taken.
    at("RICHIESTAREVISORE", ScriptedReply::text("OK"));
    // The release-of-balance report's data and the record of its print.
    const VerbaleCentrale verbale = verbaleCentrale(folder, iniPath, stato);
    services.respond(pathOf(iniPath, QStringLiteral("CTRLDATIVERBALE")),
                     [verbale](const kl::test::ReceivedRequest&, const QList<kl::test::ReceivedRequest>& prima) {
                         return ScriptedReply::record({verbale.dataRiferimento, dataStampaVerbale(verbale, prima),
                                                       verbale.allieviPrevisti, verbale.orePreviste, verbale.preventivo,
                                                       verbale.anticipi, "", "", ""});
                     });
    at("SCRIVIDATAVERBALE", ScriptedReply::text("OK"));
    at("NUMVERBALE", ScriptedReply::text("#" + numeroVerbale(folder) + "#"));
    // The report's PDF, made from the same central data on the day asked;
    // the officials' mode asks for it at the service's "F" page.
    const auto pdfVerbale = [verbale, numero = numeroVerbale(folder)](const kl::test::ReceivedRequest&,
                                                                      const QList<kl::test::ReceivedRequest>&) {
        return ScriptedReply::pdf(verbalePdf(verbale, numero, QDate::currentDate()));
    };
    const QString stampaVerbale = pathOf(iniPath, QStringLiteral("STAMPAVERBALE"));
    services.respond(stampaVerbale, pdfVerbale);
    services.respond(stampaVerbale.chopped(4) + QStringLiteral("F.jsp"), pdfVerbale);
    at("RATASALDO", ScriptedReply::text(balanceInstalments(folder)));
    services.respond(pathOf(iniPath, QStringLiteral("LEGGIDATAVERBALE")),
                     [verbale](const kl::test::ReceivedRequest&, const QList<kl::test::ReceivedRequest>& prima) {
                         return ScriptedReply::text(dataStampaVerbale(verbale, prima));
                     });
    // The period of the declaration has not been sent yet; no course of
    // the dossier lacks its end.
    at("DPS_INVIATE", ScriptedReply::text("PERIODO NON TRASMESSO"));
    at("NO_FINE_CORSO", ScriptedReply::container({ContainerFile{"SenzaFineCorso.txt", {}}}));
    at("LISTAPRATICHE", ScriptedReply::text(dossierList(folder)));
    at("DATIPRATICHE", ScriptedReply::text(dossierDownload(folder)));
    at("RENDICONTO", ScriptedReply::text(finalReportData(folder)));
    at("DATICOMMITTENTI", ScriptedReply::text(clientCompanies(folder)));
    at("SCARICOPRATICAVX7310", ScriptedReply::text(partnersAndDelegations(folder)));
    // The client companies' co-financing: their minimum private percentages,
    // those the directive allows; the trainees hired after a course.
    services.respond(pathOf(iniPath, QStringLiteral("CALCOLACOFINANZIAMENTO")), cofinancingPercentages(folder));
    services.respond(pathOf(iniPath, QStringLiteral("PERC_MIN_PRIV")), allowedMinimumPercentages(folder));
    services.respond(pathOf(iniPath, QStringLiteral("DATIASSUNZIONI")), hiredTrainees(folder));
    // The decoding tables are those the folder holds: nothing to update.
    at("AGGIORNATABELLE", ScriptedReply::text("0#\r\n" + kl::test::replyContainer({})));
    // The dossier's unlock requests, as the sample recorded the latest and
    // as the requests written since change it.
    services.respond(pathOf(iniPath, QStringLiteral("SBLOCCOR1LEGGI")),
                     unlockRequestRead(folder, pathOf(iniPath, QStringLiteral("SBLOCCOR1SCRIVI"))));
    at("SBLOCCOR1SCRIVI", ScriptedReply::text("Scrittura effettuata"));
    // The flat-rate CIF shares transmitted with the consuntivo; the
    // dossier's management year, which no move of apprenticeship dossiers
    // changed; the installation's registration and the assistance requests
    // are taken.
    at("SCARICAR140QQPPcifFORFAIT", ScriptedReply::text(flatRateCifShares(folder)));
    at("RIBALTAPP", ScriptedReply::text(apprenticeshipYear(folder)));
    at("NREG", ScriptedReply::text("OK"));
    services.respond(pathOf(iniPath, QStringLiteral("ASSISTENZA")),
                     [](const kl::test::ReceivedRequest& r, const QList<kl::test::ReceivedRequest>&) {
                         return assistanceReply(r);
                     });
    // The consuntivo the sample last sent, as the central archive gives it
    // back to a re-download.
    const DatiTrasmessi consuntivo = consuntivoTrasmesso(folder);
    services.respond(pathOf(iniPath, QStringLiteral("SCARICAR140CONSUNTIVO")),
                     [consuntivo](const kl::test::ReceivedRequest& r, const QList<kl::test::ReceivedRequest>&) {
                         return rispostaControlloScarico(consuntivo, r);
                     });
    // The closing declaration the sample last sent, as the central archive
    // gives it back to its download.
    const DatiTrasmessi chiusura = chiusuraTrasmessa(folder);
    services.respond(pathOf(iniPath, QStringLiteral("SCARICADPSCHIUSURA")),
                     [chiusura](const kl::test::ReceivedRequest& r, const QList<kl::test::ReceivedRequest>&) {
                         return rispostaControlloScarico(chiusura, r);
                     });
    at("REGISTRATRASMISSIONE", ScriptedReply::text("Scrittura effettuata"));
    // The check lists: the operations of the dossier's activities, their
    // data, the dossier's check-list number and each operation's items.
    at("SCARICOIDOPERAZIONE", ScriptedReply::text(operationIds(folder)));
    const auto operazione = [](const kl::test::ReceivedRequest& r, const QList<kl::test::ReceivedRequest>&) {
        return operationData(r);
    };
    services.respond(pathOf(iniPath, QStringLiteral("SCARICOANAGOPERAZIONE")), operazione);
    services.respond(pathOf(iniPath, QStringLiteral("COMPLETAOPERAZIONE")), operazione);
    at("SCARICO_NUM_CHECK_LIST", ScriptedReply::record({"1"}));
    services.respond(pathOf(iniPath, QStringLiteral("SCARICO_ITEM_CHECK_LIST")),
                     [](const kl::test::ReceivedRequest& r, const QList<kl::test::ReceivedRequest>&) {
                         return checkListItems(r);
                     });
    // The offices' verdicts on the dossier's receipts.
    at("GIUST_NON_AMMISSIBILI", ScriptedReply::text(officeVerdictsReply(folder)));
    // The auditor's certification form, which the region publishes.
    publishCertificationForm(services, iniPath);
    // The upload host has no path of its own (HOSTUPLOAD).
    services.script(QStringLiteral("/cgi-bin/fp/upload/allegati_fp_upload"),
                    ScriptedReply::text("Trasmissione completata con successo"));
}

QList<Setting> pointAt(const QString& iniPath, const QString& baseUrl) {
    QList<Setting> before;
    kl::IniFile ini(iniPath);
    for (const Setting& s : serviceUrls(iniPath)) {
        const QUrl url(s.value);
        if (!standInHost(url)) continue;
        QString rest = s.value.mid(s.value.indexOf(QLatin1String("://")) + 3);
        const qsizetype slash = rest.indexOf(u'/');
        rest = slash < 0 ? QString() : rest.mid(slash);
        ini.write(s.section, s.key, baseUrl + rest);
        before.append(s);
    }
    return before;
}

void restore(const QString& iniPath, const QList<Setting>& settings) {
    kl::IniFile ini(iniPath);
    for (const Setting& s : settings) ini.write(s.section, s.key, s.value);
}

}  // namespace sample_services
