// Every command of the main menu, the final-report window, the auditor
// phase and the activity selectors, clicked as a user clicks it in the
// running program on copies of the sample folder: the window each one opens
// or the message it shows, one program start per group of windows, and
// that window's layout as the sample's data fills it (LayoutFaults.h). A
// command that stays disabled, or that refuses for a reason the program
// does not cover yet, stands in the table with that reason, and the
// README's list of what the program does not do is exactly those rows.
//
// A change that wires a command turns its row on: it drops the reason and
// gives what the command opens.

#include "ProgramCopy.h"

#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using kl::test::ProgramCopy;

// What a step of the walk does.
enum class Does {
    Clicks,   // clicks the command and closes what it opened
    Enters,   // clicks the command and goes on in the window it opens
    Chooses,  // chooses a line of a list
    Leaves,   // closes the window
};

struct Row {
    const char* window;
    const char* control;
    // What the click shows, as the walk tells it: "window <name>" for a
    // window, "box \"<title>\": <text>" for a message (a leading part of
    // it); for Chooses the line.
    const char* shows;
    // Why the command stays disabled, or refuses: the README lists it.
    const char* reason = nullptr;
    Does does = Does::Clicks;
    // The button its messages are answered with, and the text typed into an
    // input box; none, their default.
    const char* answer = nullptr;
    // What comes up after what it shows (a window after its question), as
    // the walk tells it; none, nothing asked.
    const char* then = nullptr;
};

Row opens(const char* window, const char* control, const char* shows, const char* answer = nullptr) {
    return {window, control, shows, nullptr, Does::Clicks, answer};
}
// A question answered, then the window it opens.
Row asksThenOpens(const char* window, const char* control, const char* box, const char* then) {
    return {window, control, box, nullptr, Does::Clicks, nullptr, then};
}
Row enters(const char* window, const char* control, const char* into, const char* answer = nullptr) {
    return {window, control, into, nullptr, Does::Enters, answer};
}
Row choose(const char* window, const char* list, const char* line) {
    return {window, list, line, nullptr, Does::Chooses};
}
Row leave(const char* window) { return {window, "", "", nullptr, Does::Leaves}; }

struct Group {
    const char* name;
    ProgramCopy::Sample sample;
    QSize screen;
    QStringList sql;  // run on the copy's KL5500.mdb before the start
    QList<Row> rows;
    // Queries of the copy's KL5500.mdb once the program has ended, with the
    // rows each gives ("a|b" each): where the commands followed to their end
    // left the data.
    QList<QPair<QString, QStringList>> after = {};
};

void PrintTo(const Group& group, std::ostream* os) { *os << group.name; }

const QSize kScreen(1024, 768);

QList<Group> groups() {
    return {
        {"main menu",
         ProgramCopy::Sample::Plain,
         kScreen,
         {},
         {
             opens("Main", "cmdSelezion", "window Selezion \"Impostazione Criteri\""),
             opens("Main", "cmdImporta", "window Importa \"Importa Dati Esterni\""),
             opens("Main", "cmdDichiar", "window SelCorso \"Selezione Attività Formativa\""),
             opens("Main", "CmdScarica", "box \"Scarico Dati\": Attivazione collegamento con Internet.", "Annulla"),
             opens("Main", "cmdInvia", "window NotaInformativaDPS \"IMPORTATE Nota Informativa\"", "No"),
             opens("Main", "cmdStampa", "window NotaInformativaDPS \"IMPORTATE Nota Informativa\""),
             // Without the closing declaration sent; DEBUG offers to record
             // it, refused here.
             opens("Main", "CmdRendiconto", "box \"Accesso al Rendiconto non consentito\"", "No"),
             opens("Main", "cmdBackup", "window frmBackup \"Salvataggio/Recupero Dati\""),
             opens("Main", "cmdHelp", "window HelpViewer \"Menu principale\""),
             opens("Main", "cmdOpzioni", "window frmOpzioni \"Opzioni\""),
             opens("Main", "cmdMailHelp", "window Browser \"Richiesta Assistenza\""),
             opens("Main", "CmdVX7310", "window PathVX7310 \"Impostazione Base Dati Giustificativi.\""),
             opens("Main", "cmdInfo", "box \"Controllo Versione\": Confermando l'operazione", "No"),
             opens("Main", "cmdCancellaDatiPratiche", "box \"DEBUG-CancellaDatiPraticheMorvelli\": CONFERMA", "No"),
             opens("Main", "cmdUnificaBasiDatiMorvelli", "box \"BrumaSorgente\""),
             enters("Main", "cmdSelezion", "Selezion"),
             opens("Selezion", "CmdSituazione", "window SituazioneCorsi \"Situazione Attività Formative\""),
             opens("Selezion", "cmdCUP", "window frmCodiciCUP \"CUP - Codice Unico Progetto\""),
             opens("Selezion", "CmdAnnul", "closed Selezion"),
             enters("Main", "cmdDichiar", "SelCorso"),
             choose("SelCorso", "cmbCorsi", "1"),
             opens("SelCorso", "CmdSituazione", "window SituazioneCorsi \"Situazione Attività Formative\""),
             opens("SelCorso", "CmdCompAutoDPS",
                   "box \"KL5500\": Questa funzionalità è attiva solo per la DPS DI "
                   "CHIUSURA."),
             opens("SelCorso", "CmdCancellaDPS",
                   "box \"KL5500\": Questa funzionalità al momento è attiva solo per "
                   "la direttiva 82 e simili."),
             opens("SelCorso", "cmdAiuto", "window HelpViewer"),
             opens("SelCorso", "CmdConfer", "window DichiarazioneCosti \"Dichiarazione Costi\""),
             opens("SelCorso", "CmdAnnul", "closed SelCorso"),
         }},
        {"final report",
         ProgramCopy::Sample::ClientCompanies,
         kScreen,
         {"UPDATE Direttiva SET Autocertificato = 'S', CheckList = 'S'"},
         {
             enters("Main", "CmdRendiconto", "FrmRendiconti", "Sì"),
             opens("FrmRendiconti", "CmdFrontespizio", "window Frontespizio \"Frontespizio\""),
             enters("FrmRendiconti", "cmdSez1", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             opens("Sez1_SelCorso", "CmdSituazione", "window SituazioneCorsiRend \"Situazione Attività Formative\""),
             opens("Sez1_SelCorso", "cmdCompAutConsEdizioni",
                   "box \"KL5500\": Questa funzionalità è attiva solo per la Direttiva 82 e simili."),
             opens("Sez1_SelCorso", "CmdConfer", "window Sez1_Consuntivo \"Sez. 1 - Dati di Consuntivo\""),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             enters("FrmRendiconti", "cmdAzInt", "Sez1_Committenti_SelCorso"),
             choose("Sez1_Committenti_SelCorso", "cmbCorsi", "1"),
             opens("Sez1_Committenti_SelCorso", "CmdSituazione",
                   "window SituazioneCorsiRend_Committenti \"Situazione Attività Formative\""),
             opens("Sez1_Committenti_SelCorso", "CmdConfer",
                   "window Sez1_Consuntivo_P_Committenti \"Sez. 1 - Dati di Consuntivo - Gestione Committenti\""),
             opens("Sez1_Committenti_SelCorso", "CmdAnnul", "closed Sez1_Committenti_SelCorso"),
             opens("FrmRendiconti", "cmdSez2", "window Sez2 \"SEZ.2\""),
             opens("FrmRendiconti", "cmdSez3_4", "window Sez3_4 \"Sez.3 Estremi per il versamento"),
             enters("FrmRendiconti", "cmdSez5", "AllGestione"),
             opens("AllGestione", "CmdAnagAll", "window AllAnagrafe \"Anagrafica Allievi\"", "No"),
             opens("AllGestione", "CmdCorsiAll", "window AllCorsi \"Allievi per corso\""),
             opens("AllGestione", "CmdEsci", "closed AllGestione"),
             enters("FrmRendiconti", "cmdAllegati", "DocGestione"),
             opens("DocGestione", "CmdAnagDoc", "window DocAnagrafe \"Anagrafica Docenti\"", "No"),
             opens("DocGestione", "CmdCorsiDoc", "window DocCorsi \"Docenti per corso\""),
             opens("DocGestione", "CmdImpTavel", "window FrmImpDocenti \"Importa Anagrafiche Docenti\""),
             opens("DocGestione", "CmdEsci", "closed DocGestione"),
             opens("FrmRendiconti", "cmdStampaInvia", "window StTrasm"),
             // The region's services cannot be reached from the sample: the
             // operator-code check, the request's first call, says so.
             opens("FrmRendiconti", "cmdRichiediRev", "box \"KL5500 - Controllo Cambio Codice Operatore\"", "P"),
             opens("FrmRendiconti", "cmdSbloccoPratica", "window frmSbloccoPratica \"Gestione Sblocco Pratica\""),
             asksThenOpens("FrmRendiconti", "CmdStIIR1", "box \"Stampa modello R1 seconda Revisione\"",
                           "window StRendicontiII \"Stampa Mod. R/1 II Revisione\""),
             opens("FrmRendiconti", "CmdAggiorna", "window FrmSceltaTipoScarico \"Selezione del Tipo di Scarico\""),
             opens("FrmRendiconti", "cmdHelp", "window HelpViewer"),
             enters("FrmRendiconti", "cmdAutocertificato", "Riconosciuto"),
             opens("Riconosciuto", "cmdAnagRev", "window RevAnagrafe \"Anagrafica Revisori\""),
             opens("Riconosciuto", "cmdSeleRev", "window RevSele \"Selezione Revisore\""),
             // The check lists: the dossier's activities have no operation
             // yet, and the region's services cannot be reached from the
             // sample (the production database "P" chosen in "DEBUG"): the
             // window says so and closes. With the sample's services the
             // window itself opens with its items:
             // ServicesWalk.TheCheckListWindowOpensWithTheItemsOfTheOperations.
             opens("Riconosciuto", "cmdCompilaCheckCList",
                   "box \"Scarico dati non effettuato\": Lo scarico degli identificativi non è andato a buon fine.",
                   "P"),
             opens("Riconosciuto", "cmdRiconQQPP", "window Rendicon \"Riconosciuto - Quote Parte"),
             enters("Riconosciuto", "cmdRiconosciuto", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             opens("Sez1_SelCorso", "CmdConfer", "window Sez1_Consuntivo \"Sez. 1 - Dati Riconosciuto Certificato\""),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             enters("Riconosciuto", "cmdAzInt", "Sez1_Committenti_Riconosciuto_SelCorso"),
             choose("Sez1_Committenti_Riconosciuto_SelCorso", "cmbCorsi", "1"),
             opens("Sez1_Committenti_Riconosciuto_SelCorso", "CmdConfer",
                   "window Sez1_Riconosciuto_P_Committenti \"Sez. 1 - Dati Riconosciuto Certificato - Gestione "
                   "Committenti\""),
             opens("Sez1_Committenti_Riconosciuto_SelCorso", "CmdAnnul",
                   "closed Sez1_Committenti_Riconosciuto_SelCorso"),
             opens("Riconosciuto", "CmdMonitItinere", "window MonitoraggioItinere \"Monitoraggio in itinere\""),
             opens("Riconosciuto", "cmdDatiVerbale", "window DatiVerbale \"Dati verbale di svincolo saldo\""),
             opens("Riconosciuto", "cmdStampaVerbale", "box \"Conferma Stampa Verbale Svincolo Saldo\"", "No"),
             opens("Riconosciuto", "cmdCertifRev", "box \"Scarico Certificazione del Revisore\"", "Annulla"),
             opens("Riconosciuto", "CmdEsportaExcel",
                   "box \"\": Confermando l'operazione verrà effettuata l'esportazione in excel", "No"),
             opens("Riconosciuto", "CmdImportaRiconosciutoExcel", "box \"Sezione ad Accesso Riservato.\"", "No"),
             opens("Riconosciuto", "cmdAiuto", "window HelpViewer"),
             opens("Riconosciuto", "CmdEsci", "closed Riconosciuto"),
             opens("FrmRendiconti", "CmdEsci", "closed FrmRendiconti"),
         }},
        // A dossier under the older section-1 rules: section 1 in the older
        // window, in both modes.
        {"older rules",
         ProgramCopy::Sample::OlderRules,
         kScreen,
         {"UPDATE Direttiva SET Autocertificato = 'S'"},
         {
             enters("Main", "CmdRendiconto", "FrmRendiconti", "Sì"),
             enters("FrmRendiconti", "cmdSez1", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_ConsuntivoOLD"),
             // The sample's consuntivo passes its checks and is saved; then
             // it can be deleted.
             opens("Sez1_ConsuntivoOLD", "CmdConfer", "closed Sez1_ConsuntivoOLD"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_ConsuntivoOLD"),
             opens("Sez1_ConsuntivoOLD", "cmdCancella", "box \"Cancella Dati di Consuntivo\"", "No"),
             leave("Sez1_ConsuntivoOLD"),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             enters("FrmRendiconti", "cmdAutocertificato", "Riconosciuto"),
             enters("Riconosciuto", "cmdRiconosciuto", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_ConsuntivoOLD"),
             // The sample's riconosciuto passes its checks and is saved;
             // then it can be deleted.
             opens("Sez1_ConsuntivoOLD", "CmdConfer", "closed Sez1_ConsuntivoOLD"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_ConsuntivoOLD"),
             opens("Sez1_ConsuntivoOLD", "cmdCancella", "box \"Cancella Dati di Riconosciuto\"", "No"),
             leave("Sez1_ConsuntivoOLD"),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             opens("Riconosciuto", "CmdEsci", "closed Riconosciuto"),
             // The draft print through the older M form.
             enters("FrmRendiconti", "cmdStampaInvia", "StTrasm"),
             opens("StTrasm", "cmdStBozza", "window StRendiconti \"Stampa Mod. R/1 Trasmissione Rendiconto\""),
             leave("StTrasm"),
             opens("FrmRendiconti", "CmdEsci", "closed FrmRendiconti"),
         }},
        // A dossier of the P layout under the older section-1 rules. Its
        // final report opens in the normal run mode too (the draft print's
        // walk); DEBUG opens its auditor phase, which the normal mode refuses
        // until the auditor has been asked for through the region's services.
        {"older rules, P layout",
         ProgramCopy::Sample::OlderPLayout,
         kScreen,
         {"UPDATE Direttiva SET Autocertificato = 'S'"},
         {
             enters("Main", "CmdRendiconto", "FrmRendiconti", "Sì"),
             enters("FrmRendiconti", "cmdSez1", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_Consuntivo_P"),
             // The sample's consuntivo, within its budget hours, passes its
             // checks and is saved; then it can be deleted.
             opens("Sez1_Consuntivo_P", "CmdConfer", "closed Sez1_Consuntivo_P"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_Consuntivo_P"),
             opens("Sez1_Consuntivo_P", "cmdCancella", "box \"Cancella Dati di Consuntivo\"", "No"),
             leave("Sez1_Consuntivo_P"),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             enters("FrmRendiconti", "cmdAutocertificato", "Riconosciuto"),
             enters("Riconosciuto", "cmdRiconosciuto", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_Consuntivo_P"),
             // The sample's riconosciuto passes its checks and is saved;
             // then it can be deleted.
             opens("Sez1_Consuntivo_P", "CmdConfer", "closed Sez1_Consuntivo_P"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_Consuntivo_P"),
             opens("Sez1_Consuntivo_P", "cmdCancella", "box \"Cancella Dati di Riconosciuto\"", "No"),
             leave("Sez1_Consuntivo_P"),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             opens("Riconosciuto", "CmdEsci", "closed Riconosciuto"),
             // The draft print through the older P form.
             enters("FrmRendiconti", "cmdStampaInvia", "StTrasm"),
             opens("StTrasm", "cmdStBozza", "window StRendiconti_P \"Stampa Mod. R/1 Trasmissione Rendiconto\""),
             leave("StTrasm"),
             opens("FrmRendiconti", "CmdEsci", "closed FrmRendiconti"),
         }},
        // Section 1 at riconosciuto in the current window, on the sample as
        // laid out (no rideterminato computed yet): "Conferma" says the
        // rideterminato is missing; "Cancella" deletes the riconosciuto and
        // the selector opens the window again; the approved values preloaded
        // into the rideterminato compute its maturato.
        {"riconosciuto, current window",
         ProgramCopy::Sample::Plain,
         kScreen,
         {"UPDATE Direttiva SET Autocertificato = 'S'"},
         {
             enters("Main", "CmdRendiconto", "FrmRendiconti", "Sì"),
             enters("FrmRendiconti", "cmdAutocertificato", "Riconosciuto"),
             enters("Riconosciuto", "cmdRiconosciuto", "Sez1_SelCorso"),
             choose("Sez1_SelCorso", "cmbCorsi", "1"),
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_Consuntivo"),
             opens("Sez1_Consuntivo", "CmdConfer",
                   "box \"Dati non completi\": Non è possibile effettuare il calcolo degli importi Rideterminati a "
                   "Riconosciuto."),
             {"Sez1_Consuntivo", "cmdCancella", "box \"Cancella Dati di Riconosciuto\"", nullptr, Does::Clicks, "Sì",
              "window Sez1_Consuntivo \"Sez. 1 - Dati Riconosciuto Certificato\""},
             enters("Sez1_SelCorso", "CmdConfer", "Sez1_Consuntivo"),
             choose("Sez1_Consuntivo", "SSTab1", "2"),
             {"Sez1_Consuntivo", "cmdCopia18", "box \"Dati da Istruttoria\"", nullptr, Does::Clicks, "Sì",
              "box \"Riduzione Costi Diretti per gestione CIF a Forfait.\""},
             leave("Sez1_Consuntivo"),
             opens("Sez1_SelCorso", "CmdAnnul", "closed Sez1_SelCorso"),
             opens("Riconosciuto", "CmdEsci", "closed Riconosciuto"),
             opens("FrmRendiconti", "CmdEsci", "closed FrmRendiconti"),
         },
         // The riconosciuto deleted, the course's to be compiled again; the
         // rideterminato, one row for each approved item, is not saved.
         {{"SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = 1001", {"0"}},
          {"SELECT Certificato, RiconOre FROM Corsi WHERE IdAttivita = 1001", {"''\t<Null>"}},
          {"SELECT Count(*) FROM Val_Att_e_Ore_Provvi WHERE IdAttivita = 1001 AND Quadrimestre = 60", {"5"}},
          {"SELECT Count(*) FROM TabGrdMaturatoQR WHERE IdAttivita = 1001 AND Periodo = 60", {"0"}}}},
        // A screen smaller than 1024 x 768, and a dossier of the P layout.
        {"small screen, P layout",
         ProgramCopy::Sample::ClientCompanies,
         QSize(1024, 767),
         {"UPDATE Direttiva SET Decentrato = 'P'"},
         {
             enters("Main", "CmdRendiconto", "FrmRendiconti", "Sì"),
             asksThenOpens("FrmRendiconti", "CmdStIIR1", "box \"Stampa modello R1 seconda Revisione\"",
                           "window StRendicontiII_P \"Stampa Mod. R/1 II Revisione\""),
             opens("FrmRendiconti", "cmdAzInt",
                   "box \"Sezione non visualizzabile\": La risoluzione dello schermo (1024 x 767) non è sufficiente"),
             enters("FrmRendiconti", "cmdStampaInvia", "StTrasm"),
             opens("StTrasm", "cmdStBozza", "window StRendiconti_P_NEW \"Stampa Mod. R/1 Trasmissione Rendiconto\""),
             leave("StTrasm"),
             leave("FrmRendiconti"),
         }},
    };
}

QString script(const QList<Row>& rows) {
    QStringList steps;
    for (const Row& r : rows) {
        switch (r.does) {
        case Does::Clicks: steps << QStringList{"clic", r.window, r.control, r.answer ? r.answer : ""}.join('|'); break;
        case Does::Enters:
            steps << QStringList{"entra", r.window, r.control, r.shows, r.answer ? r.answer : ""}.join('|');
            break;
        case Does::Chooses: steps << QStringList{"scegli", r.window, r.control, r.shows}.join('|'); break;
        case Does::Leaves: steps << QStringList{"lascia", r.window}.join('|'); break;
        }
    }
    return steps.join('\n');
}

// The lines the walk told about a step, from its first to the one that
// ended it; none when it never came.
QStringList stepLines(const QStringList& out, qsizetype& from, const QString& label) {
    const QString prefix = QStringLiteral("walk %1: ").arg(label);
    QStringList lines;
    for (; from < out.size(); ++from) {
        const QString& line = out.at(from);
        if (line.startsWith(QLatin1String("walk")) && !line.startsWith(prefix)) {
            if (!lines.isEmpty()) break;
            continue;
        }
        if (line.startsWith(prefix) || !lines.isEmpty()) lines << line;
    }
    return lines;
}

QString prefixWindow(const QString& label) { return QStringLiteral("walk %1: window ").arg(label); }

QString labelOf(const Row& row) {
    return row.does == Does::Leaves
               ? QString::fromUtf8(row.window)
               : QStringLiteral("%1.%2").arg(QLatin1String(row.window), QLatin1String(row.control));
}

class CommandWalk : public ::testing::TestWithParam<Group> {};

TEST_P(CommandWalk, EachCommandOpensItsWindowOrShowsItsMessage) {
    const Group& group = GetParam();
    ProgramCopy copy(group.sample);
    copy.setScreen(group.screen);
    if (!group.sql.isEmpty()) {
        const auto local = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
        for (const QString& sql : group.sql) local->execute(sql, kl::FailOnError);
    }
    qputenv("KL_WALK", script(group.rows).toUtf8());
    qputenv("KL_SCRIPTED_LIMIT", "200");
    const auto run = copy.start(QStringLiteral("giro"), {QStringLiteral("DEBUG")});
    ASSERT_TRUE(run->waitForFinished(220000));
    const QString said = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << said.toStdString();
    const QStringList out = said.split(QLatin1Char('\n'));
    qsizetype from = 0;
    for (const Row& row : group.rows) {
        const QString label = labelOf(row);
        SCOPED_TRACE(label.toStdString());
        const QStringList lines = stepLines(out, from, label);
        ASSERT_FALSE(lines.isEmpty()) << "the walk never came to this step\n" << said.toStdString();
        const QString step = lines.join(QLatin1Char('\n'));
        const bool disabled = lines.first().endsWith(QLatin1String(": disabled"));
        if (row.reason && !*row.shows) {
            EXPECT_TRUE(disabled) << "enabled, yet the table keeps it off: " << row.reason << "\n"
                                  << step.toStdString();
            continue;
        }
        EXPECT_FALSE(disabled || lines.first().endsWith(QLatin1String(": missing"))) << step.toStdString();
        switch (row.does) {
        case Does::Clicks: {
            const qsizetype shown = step.indexOf(QString::fromUtf8(row.shows));
            EXPECT_GE(shown, 0) << "expected " << row.shows << "\n" << step.toStdString();
            if (row.then) {
                EXPECT_GT(step.indexOf(QString::fromUtf8(row.then), shown), shown)
                    << "expected then " << row.then << "\n"
                    << step.toStdString();
            }
            // A refusal opens no window.
            if (row.reason) {
                EXPECT_FALSE(step.contains(prefixWindow(label))) << step.toStdString();
            }
            break;
        }
        case Does::Enters:
            EXPECT_TRUE(lines.last().endsWith(QStringLiteral(": in %1").arg(QLatin1String(row.shows))))
                << step.toStdString();
            break;
        case Does::Chooses:
            EXPECT_TRUE(lines.first().contains(QStringLiteral(": line %1 ").arg(QLatin1String(row.shows))) ||
                        lines.first().contains(QStringLiteral(": tab %1 ").arg(QLatin1String(row.shows))))
                << step.toStdString();
            break;
        case Does::Leaves: EXPECT_TRUE(lines.last().endsWith(QLatin1String(": left"))) << step.toStdString(); break;
        }
    }
    EXPECT_TRUE(said.contains(QLatin1String("walk: done"))) << said.toStdString();
    if (!group.after.isEmpty()) {
        const auto local = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
        for (const auto& [select, rows] : group.after)
            EXPECT_EQ(kl::test::rowLines(*local, select), rows) << select.toStdString();
    }
    // Every window it opened shows its texts apart, inside their frames,
    // and its grids' amounts without scrolling.
    const QStringList layout = out.filter(QStringLiteral(": layout of "));
    EXPECT_TRUE(layout.isEmpty()) << qPrintable(layout.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Groups, CommandWalk, ::testing::ValuesIn(groups()));

}  // namespace

namespace {

QStringList sorted(const QSet<QString>& set) {
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

// The README's list of what the program does not do is the table's rows
// with a reason: a line "- `Window` `control` ..." each.
TEST(CommandWalkReadme, TheListOfWhatTheProgramDoesNotDoIsTheRowsWithAReason) {
    QFile readme(QStringLiteral(KL_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QLatin1String("\n## What the program does not do\n"));
    ASSERT_GE(start, 0);
    const qsizetype end = text.indexOf(QLatin1String("\n## "), start + 1);
    const QString section = text.mid(start, end < 0 ? -1 : end - start);
    QSet<QString> listed;
    const QRegularExpression line(QStringLiteral("^- `(\\w+)` `(\\w+)`"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(section); it.hasNext();) {
        const auto match = it.next();
        listed << match.captured(1) + QLatin1Char('.') + match.captured(2);
    }
    QSet<QString> kept;
    for (const Group& group : groups())
        for (const Row& row : group.rows)
            if (row.reason) kept << labelOf(row);
    EXPECT_EQ(sorted(listed).join(QLatin1Char('\n')).toStdString(), sorted(kept).join(QLatin1Char('\n')).toStdString());
}

}  // namespace
