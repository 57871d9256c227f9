#include "startup/DatabaseInitialisation.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/IniProcedures.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "core/SplashScreenClose.h"
#include "core/cFileINI.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/Secrets.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/OpenOptions.h"
#include "platform/db/QueryDef.h"
#include "platform/db/TableDef.h"
#include "platform/ui/Dialogs.h"
#include "schema/companies/MacroItemQueries.h"
#include "schema/upgrade/FieldPrimitives.h"
#include "schema/upgrade/ImportLists.h"
#include "schema/upgrade/OperatorLoad.h"
#include "schema/upgrade/StatementQueries.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The bridge of "scaricoTEST", through which the partner and delegation
// download of a test database goes: a file that lacks it gets the
// production bridge.
void AggiungiPonteDiProva() {
    const QString sezione = QStringLiteral("scaricoTEST");
    const QString chiave = QStringLiteral("SERVIZIOPONTE");
    if (LeggiINI(sezione, chiave) != QLatin1String(" ")) return;
    ScriviINI(sezione, chiave, LeggiINI(QStringLiteral("CONNESSIONE"), chiave).trimmed());
}

std::function<void()>& caricamentoImmagini() {
    static std::function<void()> caricamento;
    return caricamento;
}

const QString kSeguitoErrore =
    QStringLiteral(" Impossibile continuare. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");

[[noreturn]] void fermaConMessaggio(const QString& testo, int icona, const QString& titolo) {
    ChiudiSplashScreen();
    kl::MsgBox(testo, icona, titolo);
    kl::EndProgram();
}

// One of the first columns: the message subject of a failure is either a
// whole sentence (other tables) or the field's description in the courses'
// sentence.
struct PrimoCampo {
    QString tabella;
    DefinizioneCampo campo;
    QString soggetto;
};

DefinizioneCampo testo(const QString& nome, int dimensione) {
    return campoTesto(nome, dimensione, 0, kl::Variant(true), kl::Variant(QString()));
}

void aggiungiPrimoCampo(const PrimoCampo& p) {
    const QString messaggio = p.tabella == QStringLiteral("Corsi")
                                  ? QStringLiteral("Errore in aggiornamento tabella dei corsi, aggiunta del campo '") +
                                        p.soggetto + QStringLiteral("'.")
                                  : p.soggetto;
    if (AddField(p.campo, *g_dbKL5500->tableDefs()[p.tabella], *g_dbKL5500, true) == 2)
        fermaConMessaggio(messaggio + kSeguitoErrore, kl::vbCritical, QStringLiteral("KL5500"));
}

void richiediQuery(bool creata, const QString& soggetto) {
    if (creata) return;
    fermaConMessaggio(QStringLiteral("Errore in creazione query per la visualizzazione situazione attività "
                                     "formative: ") +
                          soggetto +
                          QStringLiteral(". Impossibile continuare. Contattare il servizio di assistenza V.M.T. "
                                         "riportando questo messaggio"),
                      kl::vbCritical, QStringLiteral("KL5500"));
}

QString sqlQryStampa() {
    return QStringLiteral(
        "SELECT Da_Stampare.GrupOpe, Da_Stampare.Operatore, Operatore.Denominazione, Da_Stampare.AnnoSolare, "
        "Da_Stampare.Quadrimestre, Quadrimestri.Descrizione, Da_Stampare.CodDiret, Da_Stampare.AnnGest, "
        "Direttiva.Descrizione, Da_Stampare.NumPratica, Da_Stampare.Tot_Spese_SostenuteEuro, Da_Stampare.DataStampa "
        "FROM ((Da_Stampare INNER JOIN Operatore ON (Da_Stampare.GrupOpe = Operatore.GrupOpe) "
        "AND (Da_Stampare.Operatore = Operatore.Operatore)) "
        "INNER JOIN Quadrimestri ON Da_Stampare.Quadrimestre = Quadrimestri.Quadrimestre) "
        "LEFT JOIN Direttiva ON (Da_Stampare.CodDiret = Direttiva.CodDiret) AND (Da_Stampare.AnnGest = "
        "Direttiva.AnnGest);");
}

QString sqlSituazioneCorsiRicon() {
    return QStringLiteral(
        "SELECT Corsi.GrupOpe, Corsi.Operatore, Corsi.CodDiret, Corsi.AnnGest, Corsi.NumPratica, "
        "Corsi.NumDetermina, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.DenCorso, "
        "StatoAvanzamento.Descrizione, Corsi.Rendicontato, Corsi.Certificato, Corsi.IdAttivita, "
        "Corsi.IdOperazione, Corsi.RiconosciutoAutomatico "
        "FROM StatoAvanzamento RIGHT JOIN Corsi ON StatoAvanzamento.Stato = Corsi.StatoAvanzamento "
        "ORDER BY Corsi.ProgrAttivita;");
}

// A stored query that must exist (3265 from the collection otherwise).
void riscriviQuery(const QString& nome, const QString& sql) { g_dbKL5500->queryDefs()[nome]->setSql(sql); }

}  // namespace

void PreparaStrutturaIniziale() {
    Importa_TabsQrysCaricaEst();
    Importa_TabsQrys();

    const QString corsi = QStringLiteral("Corsi");
    const QString daStampare = QStringLiteral("Da_Stampare");
    const QList<PrimoCampo> primi{
        {daStampare, campoNumero("Tot_Spese_Sostenute", kl::dbType::Double, 8, kl::Variant(0)),
         QStringLiteral("Errore in aggiornamento tabella Da_Stampare, aggiunta del campo 'Totale Spese Sostenute'.")},
        {corsi, testo("DataProtAtto", 10), QStringLiteral("data dell'atto di adesione")},
        {corsi, campoNumero("OreTeoria", kl::dbType::Long), QStringLiteral("ore teoria preventivo")},
        {corsi, campoNumero("OrePratica", kl::dbType::Long), QStringLiteral("ore pratica preventivo")},
        {corsi, campoNumero("OreStage", kl::dbType::Long), QStringLiteral("ore stage preventivo")},
        {corsi, campoNumero("RendOreTeoria", kl::dbType::Long), QStringLiteral("ore teoria consuntivo")},
        {corsi, campoNumero("RendOrePratica", kl::dbType::Long), QStringLiteral("ore pratica consuntivo")},
        {corsi, campoNumero("RendOreStage", kl::dbType::Long), QStringLiteral("ore stage consuntivo")},
        {corsi, campoNumero("RendVA", kl::dbType::Integer), QStringLiteral("V.A. a consuntivo")},
        {corsi, campoNumero("RiconOre", kl::dbType::Long), QStringLiteral("ore totali a riconosciuto")},
        {corsi, campoNumero("RiconOreTeoria", kl::dbType::Long), QStringLiteral("ore teoria riconosciuto")},
        {corsi, campoNumero("RiconOrePratica", kl::dbType::Long), QStringLiteral("ore pratica riconosciuto")},
        {corsi, campoNumero("RiconOreStage", kl::dbType::Long), QStringLiteral("ore stage riconosciuto")},
        {corsi, campoNumero("RiconAllM", kl::dbType::Integer), QStringLiteral("allievi maschi riconosciuto")},
        {corsi, campoNumero("RiconAllF", kl::dbType::Integer), QStringLiteral("allievi femmine riconosciuto")},
        {corsi, campoNumero("DataSoppressione", kl::dbType::Date), QStringLiteral("data soppressione corso")},
        {corsi, testo("Certificato", 1), QStringLiteral("Certificato")},
    };
    for (const PrimoCampo& p : primi) aggiungiPrimoCampo(p);
    richiediQuery(Crea_QuerySituazioneCorsiRicon(), QStringLiteral("certificata/non certificata"));
    const QList<PrimoCampo> ultimi{
        {QStringLiteral("Stampati"), testo("DataStampa", 10),
         QStringLiteral("Errore in aggiornamento tabella Stampati, aggiunta del campo 'Data Stampa'.")},
        {QStringLiteral("Rendiconti"), testo("DataStampa", 10),
         QStringLiteral("Errore in aggiornamento tabella Rendiconti, aggiunta del campo 'Data Stampa'.")},
        {daStampare, campoNumero("Tot_Spese_SostenuteEuro", kl::dbType::Double, 8, kl::Variant(0)),
         QStringLiteral("Errore in aggiornamento tabella Da_Stampare, aggiunta del campo 'Tot_Spese_Sostenute'.")},
        {daStampare, testo("DataStampa", 10),
         QStringLiteral("Errore in aggiornamento tabella Da_Stampare, aggiunta del campo 'Data Stampa'.")},
    };
    for (const PrimoCampo& p : ultimi) aggiungiPrimoCampo(p);

    riscriviQuery(QStringLiteral("Qry_Stampa"), sqlQryStampa());

    const std::initializer_list<std::pair<bool (*)(), const char*>> creatori{
        {&Crea_QuerySituazioneCorsi_Committenti, "Committenti gestiti/non gestiti"},
        {&Crea_QuerySituazioneCorsiRicon_Committenti, "Committenti gestiti/non gestiti"},
        {&Crea_QryRendConsuntivoAttivita, "Consuntivi Attivita"},
        {&Crea_QryRendConsuntivoAttivita_Provvi, "Consuntivi Attivita Provvi"},
        {&Crea_QryRendConsuntivoAzienda, "Consuntivi Azienda"},
        {&Crea_QryRendConsuntivoAzienda_Provvi, "Consuntivi Azienda Provvi"},
        {&Crea_QryMacrovociAttivita, "Consuntivi Attivita Provvi"},
        {&Crea_QryMacrovociAziende, "Consuntivi Azienda Provvi"},
        {&Crea_QryRendRiconosciutoAttivita, "Riconociuti Attivita "},
        {&Crea_QryRendRiconosciutoAttivita_Provvi, "Riconociuti Attivita Provvi"},
        {&Crea_QryRendRiconosciutoAzienda, "Riconociuti Azienda "},
        {&Crea_QryRendRiconosciutoAzienda_Provvi, "Riconociuti Attivita Provvi"},
    };
    for (const auto& [creatore, soggetto] : creatori) richiediQuery(creatore(), QString::fromUtf8(soggetto));

    riscriviQuery(QStringLiteral("QuerySituazioneCorsiRicon"), sqlSituazioneCorsiRicon());
}

namespace {

void passi() {
    g_cFileINI.setSezione(QStringLiteral("CONNESSIONE"));
    g_PrefissoUrlHost.clear();
    const VersioneProgramma v = versioneProgramma();
    g_Versione = QStringLiteral("Ver. %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    kl::setProgramFolder(kl::programFolder());
    // The database keeps the name it has in the folder, in whatever letter
    // case a copy from a case-blind file system gave it.
    g_NomeMdb = QFileInfo(kl::programpath::inFolder(g_PathApp, QStringLiteral("KL5500.mdb"))).fileName();
    g_PathMdb = g_PathApp + g_NomeMdb;
    g_TabDecodificaAggiornate = false;

    if (!QFile::exists(g_PathMdb))
        fermaConMessaggio(QStringLiteral("File base dati non presente\r\nNon è possibile utilizzare il programma"),
                          kl::vbCritical, QStringLiteral("Imposta base dati"));

    cFileINI impostazioni = g_cFileINI;
    impostazioni.setSezione(QStringLiteral("BaseDati"));
    const QString password = impostazioni.Leggi(QStringLiteral("Password"), QString());
    kl::registerSecret(password);
    g_dbKL5500 = kl::Database::open(g_PathMdb, kl::OpenOptions::exclusiveWith(password));

    PreparaStrutturaIniziale();

    g_FileAiuto = kl::programHelpFile();
    if (!QFile::exists(g_FileAiuto)) {
        ChiudiSplashScreen();
        kl::MsgBox(QStringLiteral("File di Aiuto non presente"), kl::vbInformation, QStringLiteral("Imposta Aiuto"));
    }

    g_cFileINI.setSezione(QStringLiteral("CONNESSIONE"));
    g_HostServizi = hostDaUrl(g_cFileINI.Leggi(QStringLiteral("SERVIZIOPONTE"), QString()));

    AggiungiSezioneINI(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("MDB_VX7310"));
    const QString hostExtranet = QStringLiteral("http://") + QString(g_HostServizi).section(u'/', 2, 2);
    AggiungiChiaveINI(QStringLiteral("[CONNESSIONE]"), QStringLiteral("DATICOMMITTENTI"),
                      hostExtranet + QStringLiteral("/dud/procedure-sw/KL5500/serKL5500_Committenti.jsp"),
                      QStringLiteral("RATASALDO"));
    AggiungiChiaveINI(QStringLiteral("[CONNESSIONE]"), QStringLiteral("CALCOLACOFINANZIAMENTO"),
                      hostExtranet + QStringLiteral("/dud/procedure-sw/KL5500/serKL5500_CalcolaCofinanziamento.jsp"),
                      QStringLiteral("DATICOMMITTENTI"));
    // The secure server that the certificate message names, and the fixed
    // identity of the test download.
    AggiungiChiaveINI(QStringLiteral("[CONNESSIONE]"), QStringLiteral("HOSTUPLOAD"),
                      QStringLiteral("https://extranet.regione.example"), QStringLiteral("SERVIZIOPONTE"));
    AggiungiChiaveINI(QStringLiteral("[CONNESSIONE]"), QStringLiteral("IDENTITATEST"), QStringLiteral("00000000000"),
                      QStringLiteral("HOSTUPLOAD"));
    AggiungiPonteDiProva();
    // The two pages of the auditor request, posted to directly.
    AggiungiChiaveINI(QStringLiteral("[CONNESSIONE]"), QStringLiteral("ESTRAIDATAREVISORE"),
                      hostExtranet +
                          QStringLiteral("/dud/procedure-sw/KL5500/serKL5500_EstraiDataRichiestaRevisore.jsp"),
                      QStringLiteral("SERVIZIOPONTE"));
    AggiungiChiaveINI(QStringLiteral("[CONNESSIONE]"), QStringLiteral("RICHIESTAREVISORE"),
                      hostExtranet +
                          QStringLiteral("/dud/procedure-sw/KL5500/serKL5500_InviaDataRichiestaRevisore.jsp"),
                      QStringLiteral("SERVIZIOPONTE"));
    // The regional law that the consuntivo self-declaration cites, written
    // only where the key is missing: a citation set by the installation
    // stays as it is, even empty.
    g_cFileINI.setSezione(QStringLiteral("STAMPA CONSUNTIVO"));
    const QString assente = QStringLiteral("\x01");
    if (g_cFileINI.Leggi(QStringLiteral("LEGGEREGIONALE"), assente) == assente)
        g_cFileINI.Scrivi(QStringLiteral("LEGGEREGIONALE"), QStringLiteral("L.R. n. 63/1995"));
    AggiungiProvinceINI();

    EliminaDirettiveInutilizzate();
    if (caricamentoImmagini()) caricamentoImmagini()();
}

}  // namespace

void ImpostaCaricamentoImmagini(std::function<void()> caricamento) { caricamentoImmagini() = std::move(caricamento); }

void AggiungiProvinceINI() {
    // The provinces of the installed template, each written only where its
    // key is missing: a name the installation changed or emptied stays.
    static const std::pair<const char*, const char*> province[] = {{"TO", "Torino"}, {"AT", "Asti"}};
    const QString sezione = QStringLiteral("PROVINCE");
    for (const auto& [codice, nome] : province) {
        // One blank: the section or the key is absent.
        if (LeggiINI(sezione, QString::fromLatin1(codice)) == QLatin1String(" "))
            ScriviINI(sezione, QString::fromLatin1(codice), QString::fromLatin1(nome));
    }
}

QString hostDaUrl(const QString& url) {
    const qsizetype slash = url.indexOf(u'/', 7);
    if (slash < 0) kl::raiseError(kl::err::InvalidProcedureCall);
    return url.left(slash);
}

void InizializzaProcedura() {
    try {
        passi();
    } catch (const kl::AppError& e) {
        const QString numero =
            e.number() >= 0 ? QStringLiteral(" ") + QString::number(e.number()) : QString::number(e.number());
        fermaConMessaggio(QStringLiteral("Errore ") + numero + QStringLiteral(" -> ") + e.description(),
                          kl::vbExclamation, QStringLiteral("Errore di inizializzazione procedura"));
    }
}
