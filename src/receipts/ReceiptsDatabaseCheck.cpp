#include "receipts/ReceiptsDatabaseCheck.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/IniProcedures.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "core/cFileINI.h"
#include "maintenance/ExistenceChecks.h"
#include "receipts/ReceiptsReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileLock.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

QString g_VociSpesaValide;

namespace receipts_check {

// The dossier, management year and directive that the check verifies.
struct PraticaDaVerificare {
    QString NumPratica;
    QString AnnGest;
    QString CodDiret;
};

const SceltaSelezion*& sceltaSelezion() {
    static const SceltaSelezion* scelta = nullptr;
    return scelta;
}

// The check ends with this verdict (after its message) at the step that
// throws it.
struct Esito {
    bool valido;
};

const QString kTitoloVerifica = QStringLiteral("Verifica dati VX7310");

PraticaDaVerificare praticaDaVerificare() {
    if (g_Provenienza == QLatin1String("Selezion") && sceltaSelezion()) {
        const SceltaSelezion& scelta = *sceltaSelezion();
        return {scelta.cmbNumPratica(), scelta.cmbAnnoGest(),
                scelta.cmbDirett().trimmed().section(QLatin1Char(' '), 0, 0)};
    }
    return {g_NumPratica, g_AnnGest, QString::number(g_CodDiret)};
}

QString normalizzaVoci(const QString& voci) {
    static const QStringList abcde{"ab", "abe", "cd", "cde", "abcde"};
    if (abcde.contains(voci)) return QStringLiteral("abcde");
    if (voci == QLatin1String("fghil")) return voci;
    if (voci == QLatin1String("mnopq") || voci == QLatin1String("mnopqr")) return QStringLiteral("mnopq");
    return voci;
}

double conta(const QString& sql) {
    const auto rs = snapshotAperto(g_cnVX7310, sql);
    const double n = rs->field(0).numberValue();
    rs->close();
    return n;
}

void avvisiDirettiva13(const QString& annoScelto, const QString& annoVX7310) {
    const QString titolo = QStringLiteral("Pratica su direttiva 13-2007: Controllo coerenza dati presenti in VX7310");
    const QString spostata = QStringLiteral(
        "La pratica selezionata rientra tra quelle che sono state 'spostate' dall'anno gestione 2005 "
        "al 2007.");
    const QString campi = QStringLiteral("progressivo attività, anno di inizio e anno gestione dei corsi.");
    if (annoScelto == QLatin1String("2007") && annoVX7310 == QLatin1String("2005"))
        kl::MsgBox(righeMessaggio(
                       {spostata,
                        QStringLiteral("I dati presenti in KL5500 sono aggiornati mentre quelli presenti su VX7310 "
                                       "non lo sono."),
                        QStringLiteral(
                            "E' possibile proseguire ma sarà necessario riscaricare la pratica in VX7310 in modo "
                            "da aggiornare "),
                        campi}),
                   kl::vbInformation, titolo);
    else if (annoScelto == QLatin1String("2005") && annoVX7310 == QLatin1String("2007"))
        kl::MsgBox(righeMessaggio({spostata,
                                   QStringLiteral("I dati presenti in KL5500 devono essere aggiornati mentre quelli "
                                                  "presenti su VX7310 lo sono già."),
                                   QStringLiteral("E' necessario riscaricare la pratica dal menù principale in modo "
                                                  "da aggiornare "),
                                   campi}),
                   kl::vbInformation, titolo);
}

// Steps 10 and 11: the chart of accounts and the quote shares outside it.
void controllaPianoDeiConti(const QString& numPratica) {
    g_VociSpesaValide.clear();
    const auto rs =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT CodVoceSpesa FROM VociSpesaDirettiva WHERE "
                                                  "CodDocumento = ") +
                                       QString::number(g_CodDiret) + QStringLiteral(" AND AnnoGestione = ") +
                                       sqlTesto(g_AnnGest) + QStringLiteral(" ORDER BY CodVoceSpesa"));
    QString voci;
    QStringList elenco;
    for (; !rs->eof(); rs->moveNext()) {
        const QString voce = kl::CStr(rs->field(QStringLiteral("CodVoceSpesa")));
        voci += voce;
        elenco << sqlTesto(voce);
    }
    rs->close();
    g_VociSpesaValide = normalizzaVoci(voci);
    // An empty chart gives "()", which the database refuses: the failure is
    // handled with the others.
    const double fuoriPiano =
        conta(QStringLiteral("SELECT Count(*) FROM QryRiepilogo WHERE NumPratica = ") + sqlTesto(numPratica) +
              QStringLiteral(" AND CodVoceSpesa NOT IN (") + elenco.join(QStringLiteral(", ")) + QLatin1Char(')'));
    if (fuoriPiano > 0) {
        ChiudiConnessioneVX7310();
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("La base dati di VX7310 selezionata contiene quote parte non coerenti con il "
                                       "piano dei conti previsto per questa direttiva."),
                        QStringLiteral("E' necessario aggiornare l'applicativo VX7310 alla versione minima (3.4.2 "
                                       "o superiore) e seguire le indicazioni che l'applicativo suggerirà."),
                        QStringLiteral("E' inoltre utile consultare le note relative alla novità della versione "
                                       "3.4.2 presenti nella guida in linea di VX7310.")}),
                   kl::vbInformation, QStringLiteral("Controllo quote parte VX7310"));
        throw Esito{false};
    }
}

void avvisoDirettiva46() {
    const double quote =
        conta(QStringLiteral("SELECT Count(*) FROM GiustifCorsi INNER JOIN Corsi ON GiustifCorsi.IdAttivita = "
                             "Corsi.IdAttivita WHERE GiustifCorsi.CodVoceSpesa IN ('a', 'b', 'c', 'd', 'e') AND "
                             "Corsi.CodDiret = 46 AND Corsi.AnnGest = '2005'"));
    if (quote <= 0) return;
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral(
                        "Attenzione: nella base dati di VX7310 sono state inserite quote parte su voci di spesa ora "
                        "non piu' previste."),
                    QStringLiteral("Per la direttiva 46-2005 il piano dei conti è infatti variato."),
                    QStringLiteral(
                        "Le voci di spesa 'c', 'd' ed 'e' sono state sostituite da 'f', 'g', 'h', 'i' ed 'l'."),
                    QStringLiteral("Queste quote parte devono essere 'spostate' sulle corrispondenti nuove voci."),
                    QString(),
                    QStringLiteral("Sino a quando i dati non verranno corretti non potrà essere garantito il corretto"),
                    QStringLiteral(
                        "funzionamento di VX7310 ed KL5500 nell'ambito della gestione della direttiva 46-2005.")}),
               kl::vbInformation, QStringLiteral("Aggiornamento Piano dei Conti."));
}

void segnalaErrore(const kl::AppError& errore) {
    // A shared opening is refused as the file in use (3045) when another
    // opening holds the file exclusively, and also when another program
    // merely has it open in a way that keeps this one out (in WAL mode, or
    // its write held past the wait): that one is told as the layer tells it.
    // That other program is most often the receipts program itself, or a
    // database tool the user opened the file with: the user closes it and
    // confirms the path again.
    if (errore.number() == kl::dberr::FileInUse && !kl::db::FileLock::heldExclusivelyElsewhere(g_PathMdbVX7310)) {
        kl::MsgBox(errore.description() +
                       QStringLiteral("\r\nLa base dati è aperta in un altro programma (VX7310 o un programma di "
                                      "gestione di basi dati): chiudere quel programma e confermare di nuovo."),
                   kl::vbExclamation, kTitoloVerifica);
        return;
    }
    const QString messaggio = MessaggioErroreBaseDatiVX7310(errore.number());
    if (!messaggio.isEmpty()) kl::MsgBox(messaggio);
}

// Runs a step; in the "DEBUG" run mode a failing step can be run again.
void passo(const std::function<void()>& azione) {
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    if (!ripeti.run(azione)) throw *ripeti.lastError();
}

bool verifica(const QString& percorso) {
    if (percorso.isEmpty()) {
        g_cFileINI.setSezione(QStringLiteral("DATABASE ESTERNI"));
        g_PathMdbVX7310 = g_cFileINI.Leggi(QStringLiteral("MDB_VX7310"), QString());
    }
    const QString path = g_PathMdbVX7310;
    if (path.isEmpty()) {
        kl::MsgBox(
            QStringLiteral("E' necessario impostare il percorso della base dati contenente i Giustificativi e le quote "
                           "parte."));
        return false;
    }
    if (!QFileInfo(kl::localPath(path)).isFile()) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Il percorso relativo alla base dati di VX7310 precedentemente "
                                                  "salvato,"),
                                   QString(), path, QString(),
                                   QStringLiteral("non è corretto oppure il file è stato rimosso."),
                                   QStringLiteral("E' necessario reimpostare il percorso della base dati.")}),
                   kl::vbInformation, QStringLiteral("Connessione alla base dati di VX7310"));
        return false;
    }
    passo([] { ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA")); });
    const PraticaDaVerificare pratica = praticaDaVerificare();

    QString annoVX7310;
    passo([&] {
        const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT AnnGest FROM Corsi WHERE NumPratica = ") +
                                                       sqlTesto(pratica.NumPratica));
        if (rs->eof()) {
            rs->close();
            kl::MsgBox(righeMessaggio(
                           {QStringLiteral("la base dati di VX7310 presente in "), QString(), path, QString(),
                            QStringLiteral("non contiene corsi per la pratica ") + pratica.NumPratica,
                            QStringLiteral("E' necessario impostare la posizione della base dati corretta.")}),
                       kl::vbCritical, kTitoloVerifica);
            ChiudiConnessioneVX7310();
            throw Esito{false};
        }
        annoVX7310 = kl::CStr(rs->field(QStringLiteral("AnnGest")));
        rs->close();
    });
    passo([&] {
        const auto corsi = databaseAperto(g_cnVX7310).openRecordset(QStringLiteral("Corsi"), kl::RecordsetType::Table);
        bool tipoPor = false;
        for (int i = 0; i < corsi->fieldCount(); ++i)
            tipoPor = tipoPor || corsi->fieldName(i) == QLatin1String("TipoPOR");
        corsi->close();
        if (!tipoPor) {
            ChiudiConnessioneVX7310();
            AvvisaVersioneVX7310NonAggiornata(path);
            throw Esito{false};
        }
    });
    if (pratica.CodDiret == QLatin1String("13")) avvisiDirettiva13(pratica.AnnGest, annoVX7310);

    g_cFileINI.setSezione(QStringLiteral("DATABASE ESTERNI"));
    if (g_cFileINI.Leggi(QStringLiteral("MDB_VX7310"), QString()) != path)
        ScriviINI(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("MDB_VX7310"), path);

    passo([&] { controllaPianoDeiConti(pratica.NumPratica); });
    passo([] { avvisoDirettiva46(); });
    passo([] {
        if (SceltaCIFMancanteSegnalata()) throw Esito{false};
    });
    if (!EsisteTabellaADO(QStringLiteral("ConvenzioneSceltaCIFAnnualita")) || LeggiVersioneVX7310() < 359) {
        ChiudiConnessioneVX7310();
        AvvisaVersioneVX7310NonAggiornata(path);
        return false;
    }
    bool aggiornata = false;
    passo([&] { aggiornata = NessunCorsoSenzaPercorsoNonTX(pratica.NumPratica); });
    ChiudiConnessioneVX7310();
    if (!aggiornata) {
        AvvisaPraticaVX7310NonAggiornata(pratica.NumPratica, path);
        return false;
    }
    return true;
}

}  // namespace receipts_check

void ImpostaSceltaSelezion(const SceltaSelezion* scelta) { receipts_check::sceltaSelezion() = scelta; }

QString MessaggioErroreBaseDatiVX7310(int numero) {
    switch (numero) {
    case kl::dberr::FileInUse:
    case kl::dberr::DatabaseOpenedExclusively:
        return QStringLiteral(
            "Connessione a VX7310 non consentita, la base dati è aperta con accesso esclusivo da "
            "altro utente.");
    case kl::dberr::CannotOpenFile:
    case kl::dberr::DiskError:
        return QStringLiteral("Si è verificato un errore durante il tentativo di accesso alla base dati di VX7310.");
    case kl::dberr::InvalidPassword:
        return QStringLiteral("La base dati selezionata non è quella dell'applicativo VX7310.");
    case kl::dberr::FileNotFound:
    case 3709:
    case kl::dberr::ObjectInvalid: return QString();
    default: return QStringLiteral("La base dati selezionata non è quella corretta. Consultare la guida in linea.");
    }
}

void AvvisaVersioneVX7310NonAggiornata(const QString& percorso) {
    kl::MsgBox(righeMessaggio({QStringLiteral("la base dati presente in "), percorso,
                               QStringLiteral("non è relativa alla versione aggiornata dell'applicativo VX7310 "),
                               QStringLiteral("E' necessario effettuare l'aggiornamento dell'applicativo VX7310"),
                               QStringLiteral("ed eseguirlo almeno una volta.")}),
               kl::vbCritical, receipts_check::kTitoloVerifica);
}

void AvvisaPraticaVX7310NonAggiornata(const QString& numPratica, const QString& percorso) {
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("la pratica ") + numPratica + QStringLiteral(" presente nella base dati "), percorso,
                    QStringLiteral("non risulta essere stata aggiornata."),
                    QStringLiteral("E' necessario riscaricarla dall'applicativo VX7310"),
                    QStringLiteral("(i nuovi campi previsti nella tabella 'Corsi' non sono "
                                   "valorizzati).")}),
               kl::vbCritical, receipts_check::kTitoloVerifica);
}

bool SceltaCIFMancanteSegnalata() {
    if (!EsisteDirettivaForfaitCIF() || !LeggiForfaitCIFOperatore().isEmpty()) return false;
    kl::MsgBox(righeMessaggio({QStringLiteral("Almeno una pratica presente nella base dati di KL5500 prevede la "
                                              "scelta"),
                               QStringLiteral("della modalità di gestione dei costi indiretti di funzionamento."),
                               QStringLiteral("Tale scelta non risulta essere stata operata nella base dati di "
                                              "VX7310 selezionata."),
                               QStringLiteral("E' necessario operare la scelta da VX7310.")}),
               kl::vbInformation, QStringLiteral("Controllo scelta Modalità Gestione CIF"));
    ChiudiConnessioneVX7310();
    return true;
}

bool VerificaBaseDatiVX7310(const QString& percorso) {
    try {
        return receipts_check::verifica(percorso);
    } catch (const receipts_check::Esito& esito) {
        return esito.valido;
    } catch (const kl::AppError& errore) {
        ChiudiConnessioneVX7310();
        receipts_check::segnalaErrore(errore);
        return false;
    }
}
