// The riconosciuto checks of the older section-1 window, run on the window
// opened at riconosciuto: each case changes a passing statement and gets
// its message, the control to correct and the tab, or passes.

#include "Sez1ConsuntivoOLDFixture.h"

#include "core/Globals.h"
#include "support/fixtures/FixtureDossier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace sez1_old_controlli_r_test {

using namespace kl::test::fixture;

const QString kVerifica = QStringLiteral("Verifica Dati");
const QString kOltreApprovato = QStringLiteral(
    "Il totale delle spese a riconosciuto non può superare il totale delle spese approvate (E.1.500,00).");

// One case: what it changes, then the message expected (none: the checks
// pass), its title and icon, the control that gets the focus (none: the
// focus stays) and whether the riconosciuto tab comes in front.
struct Caso {
    const char* nome;
    std::function<void()> modifica;
    QString messaggio = {};
    const char* fuoco = nullptr;
    bool scheda = true;
    QString titolo = kVerifica;
    kl::Icon icona = kl::Icon::Critical;
    bool contenuto = false;  // the message contains the text
};

// The three activities reported, planning 12 trainees; reportable trainees
// are asked by the directive. Each case starts from the statement of
// statementoValido.
class Sez1_ConsuntivoOLDControlliRTest : public Sez1ConsuntivoOLDFixture {
protected:
    void SetUp() override {
        buildSez1();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        g_RilevaAssunzioni = QStringLiteral("S");
        sql("UPDATE Corsi SET Rendicontato = 'S', AllieviPrevisti = 12");
        sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    }
    void TearDown() override {
        chiudi();
        g_ModoSezione = QStringLiteral("CONSUNTIVO");
        g_Valuta = QStringLiteral("EURO");
    }

    static void scrivi(const char* nome, const QString& valore) {
        if (auto* etichetta = qobject_cast<QLabel*>(c(nome)))
            etichetta->setText(valore);
        else
            c<QLineEdit>(nome)->setText(valore);
    }
    // The statement the checks find once the window is open: the activity's
    // approved items 2-1 (400 hours, expected value 10 on a course, 2 on the
    // intervention, 1000 euro), 2-2 (100 hours, 300 euro) and 4-1 (expected
    // value only, 5 on a course, 1 on the intervention, 200 euro), so 500
    // planned hours, 15 planned trainees on a course, 3 on the intervention
    // and 1500 euro approved; maturato,
    // consuntivo and recognised amounts by macro-item (11.1 ceiling 1000
    // the maturato, 12.1 ceiling 150 the consuntivo, the private 17.0),
    // the rideterminato within the approval, the boxes filled; the course
    // in which the intervention takes place recognised.
    void statementoValido(int id) {
        for (const char* tabella :
             {"TblMaturati", "Consuntivi", "Riconosciuti", "Riconosciuti_Provvi", "Val_Att_e_Ore_Provvi"})
            sql(QStringLiteral("DELETE * FROM %1").arg(QLatin1String(tabella)));
        sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
            "VALUES (1001, 11, 1, 1001, 900)");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = IIf(Cod_Gruppo = 17, 'S', 'N')");
        sql("DELETE * FROM Corsi_Spese_Approvate");
        const bool intervento = id == kIntervento;
        for (const QString& voce :
             {QStringLiteral("2, 1, 400, %1, 1000").arg(intervento ? 2 : 10), QStringLiteral("2, 2, 100, 0, 300"),
              QStringLiteral("4, 1, 0, %1, 200").arg(intervento ? 1 : 5)})
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, Ore_Spesa, "
                               "Allievi_Valore, TotEuro, StatoAvanzamentoSpesa) VALUES (%1, %2, 18)")
                    .arg(id)
                    .arg(voce));
        for (const char* riga : {"11, 1, 1000, 1200, 900", "12, 1, 200, 150, 150", "17, 0, 50, 50, 50"}) {
            const QStringList v = QString::fromLatin1(riga).split(QStringLiteral(", "));
            sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES "
                               "(%1, %2, %3, %4)")
                    .arg(id)
                    .arg(v[0], v[1], v[2]));
            for (const auto& [tabella, importo] :
                 {std::pair{"Consuntivi", v[3]}, std::pair{"Riconosciuti_Provvi", v[4]}})
                sql(QStringLiteral("INSERT INTO %1 (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                                   "Totale_Spesa_Euro) VALUES (%2, %2, %3, %4, %5)")
                        .arg(QLatin1String(tabella))
                        .arg(id)
                        .arg(v[0], v[1], importo));
        }
        for (const char* riga : {"2, 1, 10, 400", "2, 2, 0, 100", "4, 1, 5, 0"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (%1, 0, 60, %2)")
                    .arg(id)
                    .arg(QLatin1String(riga)));
        // The recognised grid shown again, its entry command on.
        Sez1_ConsuntivoOLD::instance().CaricaGrigliaSpeseRiconosciuto();
        c<QCheckBox>("chkNonRendicontato")->setChecked(false);
        scrivi("txtDurata_R", "500");
        scrivi("txtAllM_R", "6");
        scrivi("txtAllF_R", "4");
        scrivi("txtAllTot_R", "10");
        scrivi("txtVA_R", "3");
        scrivi("txtTotAll_P", "12");
        scrivi("txtAllRendicontabili", "10");
        scrivi("lblTot_E_R", "1.100,00");
        scrivi("lblTot_E_R_60", "1.050,00");
    }
    // Each case on the activity's window: the passing statement, the
    // case's change, then the checks with the riconosciuto tab behind and
    // the focus on a command outside the tabs.
    void verifica(Sez1_ConsuntivoOLD& w, const std::function<void()>& preparazione, const Caso* primo,
                  const Caso* ultimo) {
        const QString tipologia = g_TipologiaCorso;
        for (const Caso* caso = primo; caso != ultimo; ++caso) {
            SCOPED_TRACE(caso->nome);
            g_Valuta = QStringLiteral("EURO");
            g_TipologiaCorso = tipologia;
            w.abilitaScheda(3, false);
            statementoValido(g_IdAttivita);
            preparazione();
            caso->modifica();
            c<QTabWidget>("SSTab1")->setCurrentIndex(0);
            c("cmd_RiepilogoPercent")->setFocus();
            if (!caso->messaggio.isEmpty())
                (caso->contenuto ? dialogs.expectMessageContaining(caso->messaggio)
                                 : dialogs.expectMessage(caso->messaggio))
                    .withTitle(caso->titolo)
                    .withIcon(caso->icona);
            EXPECT_EQ(w.controllaDatiRiconosciutoOLD(), caso->messaggio.isEmpty());
            dialogs.verify();
            EXPECT_EQ(w.focusWidget(), c(caso->fuoco ? caso->fuoco : "cmd_RiepilogoPercent"));
            EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), !caso->messaggio.isEmpty() && caso->scheda ? 2 : 0);
        }
    }
};

// A principal course: duration, trainees and expected value, the amounts
// given, each macro-item within the lesser of maturato and consuntivo and
// the whole within the approved total while the rideterminato tab is
// closed; with it open, the rideterminato values instead; then the
// reportable trainees.
TEST_F(Sez1_ConsuntivoOLDControlliRTest, APrincipalCourse) {
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    ASSERT_TRUE(w.gestioneAllieviRendicontabili());
    ASSERT_EQ(g_TipologiaCorso, "CORSO PRINCIPALE");
    const auto rideterminato = [&w] { w.abilitaScheda(3, true); };
    const QString rideterminatoNonAmmesso = QStringLiteral(
        "L'importo riconosciuto non puo' superare il minore tra gli importi inseriti a consuntivo e quello "
        "rideterminato nella sezione 'RICONOSCIUTO SPESE'.");
    const QString nonAmmessoTitolo = QStringLiteral("Importo riconosciuto non ammissibile.");
    const Caso casi[] = {
        {"passing", [] {}},
        {"no duration", [] { scrivi("txtDurata_R", ""); }, "Indicare la durata a RICONOSCIUTO dell'attività formativa",
         "txtDurata_R"},
        {"half an hour above the planned", [] { scrivi("txtDurata_R", "500,5"); },
         "La durata a RICONOSCIUTO non può superare la durata prevista a PREVENTIVO (500).", "txtDurata_R"},
        {"no trainees", [] { scrivi("txtAllTot_R", ""); }, "Indicare il numero di allievi a RICONOSCIUTO", "txtAllM_R"},
        {"trainees above the planned are not compared",
         [] {
             scrivi("txtAllTot_R", "16");
             scrivi("txtAllRendicontabili", "16");
         }},
        {"no expected value", [] { scrivi("txtVA_R", ""); }, "Indicare il Valore Atteso a riconosciuto", "txtVA_R"},
        {"no expected value where it is not surveyed",
         [] {
             g_RilevaAssunzioni = QStringLiteral("N");
             scrivi("txtVA_R", "");
         }},
        {"a recognised euro amount missing, its lire given",
         [this] {
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa = 5, Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12");
         },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a RICONOSCIUTO.", "cmdIns_R"},
        {"in lire the lire amounts count", [] { g_Valuta = QStringLiteral("LIRE"); },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a RICONOSCIUTO.", "cmdIns_R"},
        {"a macro-item at its maturato",
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 1000 WHERE Cod_Gruppo_M = 11"); }},
        {"a macro-item a cent above its maturato",
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 1000.01 WHERE Cod_Gruppo_M = 11"); },
         "Il totale riconosciuto sulla macrovoce 11.1\r\n non può superare il minore tra gli importi a MATURATO "
         "\r\ne a CONSUNTIVO per la stessa macrovoce (E.1.000,00).",
         "cmdIns_R"},
        {"a macro-item a cent above its consuntivo",
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 150.01 WHERE Cod_Gruppo_M = 12"); },
         "Il totale riconosciuto sulla macrovoce 12.1\r\n non può superare il minore tra gli importi a MATURATO "
         "\r\ne a CONSUNTIVO per la stessa macrovoce (E.150,00).",
         "cmdIns_R"},
        {"the private macro-item is not bounded",
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 999 WHERE Cod_Gruppo_M = 17"); }},
        {"a macro-item without its consuntivo row", [this] { sql("DELETE * FROM Consuntivi WHERE Cod_Gruppo_M = 12"); },
         "La macrovoce 12.1 non ha una riga in Consuntivi.", nullptr, false, kVerifica, kl::Icon::Critical, true},
        {"a macro-item without its maturato amount",
         [this] { sql("UPDATE TblMaturati SET Tot_Spesa = Null WHERE Cod_Gruppo_M = 11"); },
         "Manca l'importo di TblMaturati per la macrovoce 11.1.", nullptr, false, kVerifica, kl::Icon::Critical, true},
        {"the approved total", [] { scrivi("lblTot_E_R", "1.500,00"); }},
        {"a cent above the approved total", [] { scrivi("lblTot_E_R", "1.500,01"); }, kOltreApprovato, "cmdIns_R"},
        {"the rideterminato tab open leaves the ceilings",
         [&] {
             rideterminato();
             scrivi("lblTot_E_R", "9.999,00");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 800 WHERE Cod_Gruppo_M = 11");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 250 WHERE Cod_Gruppo_M = 12");
         }},
        {"a rideterminato value missing",
         [&] {
             rideterminato();
             sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
         },
         "Uno piu' valori non sono stati specificati nella sezione 'RICONOSCIUTO SPESE'.", nullptr, false,
         "Dati mancanti", kl::Icon::Information},
        {"rideterminato values above the approval, each told",
         [&] {
             rideterminato();
             sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 11 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
             sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 101 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
         },
         "Uno o piu' valori specificati nella sezione 'RICONOSCIUTO SPESE' eccedono quelli previsti ad "
         "istruttoria.\r\nSpesa 2-1 Allievi istruttoria: 10 Allievi riconosciuti: 11 Ore istruttoria: 400 Ore "
         "riconosciute: 400\r\nSpesa 2-2 Allievi istruttoria: 0 Allievi riconosciuti: 0 Ore istruttoria: 100 Ore "
         "riconosciute: 101\r\n",
         nullptr, false, "KL5500", kl::Icon::None},
        {"the public amount at the rideterminato", [&] { rideterminato(); }},
        {"the public amount a cent above the rideterminato",
         [&] {
             rideterminato();
             scrivi("lblTot_E_R_60", "1.049,99");
         },
         rideterminatoNonAmmesso, nullptr, false, nonAmmessoTitolo, kl::Icon::Information},
        {"the public amount a cent above the consuntivo",
         [&] {
             rideterminato();
             scrivi("lblTot_E_R_60", "5.000,00");
             sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 899.99 WHERE Cod_Gruppo_M = 11");
         },
         rideterminatoNonAmmesso, nullptr, false, nonAmmessoTitolo, kl::Icon::Information},
        {"a public consuntivo of no rows",
         [&] {
             rideterminato();
             sql("DELETE * FROM Consuntivi WHERE Cod_Gruppo_M <> 17");
         },
         "Manca l'importo di Totale_Spesa_Euro delle macrovoci pubbliche in Consuntivi.", nullptr, false, kVerifica,
         kl::Icon::Critical, true},
        {"no reportable trainees", [] { scrivi("txtAllRendicontabili", "0"); },
         "Occorre indicare il numero di allievi rendicontabili", "txtAllRendicontabili"},
        {"fewer recognised than planned, other reportable", [] { scrivi("txtAllRendicontabili", "11"); },
         "Il numero di allievi Riconosciuti (10) è inferiore al numero di allievi a preventivo (12), \r\nin questo "
         "caso il numero di allievi rendicontabili deve coincidere con il numero di allievi riconosciuti.",
         "txtAllRendicontabili", true, "Numero Allievi rendicontabili incoerente."},
        {"as many recognised as planned, more reportable",
         [] {
             scrivi("txtAllTot_R", "12");
             scrivi("txtAllRendicontabili", "13");
         }},
        {"as many recognised as planned, fewer reportable",
         [] {
             scrivi("txtAllTot_R", "12");
             scrivi("txtAllRendicontabili", "11");
         },
         "Il numero di allievi rendicontabili non puo' essere inferiore al numero totale di allievi riconosciuti.",
         "txtAllRendicontabili"},
        {"a kind without its own checks goes to the amounts",
         [] {
             g_TipologiaCorso = QStringLiteral("MODULOtipo82");
             scrivi("txtDurata_R", "");
             scrivi("lblTot_E_R", "9.999,00");
             scrivi("txtAllRendicontabili", "");
         },
         "Occorre indicare il numero di allievi rendicontabili", "txtAllRendicontabili"},
    };
    verifica(
        w, [] {}, std::begin(casi), std::end(casi));
}

// A handicap intervention: its course recognised, at most three trainees
// within the planned 3, the expected value and amounts given; the ceilings
// only when it recognises more trainees than the closing declaration
// (every macro-item but 17.0); its duration never compared.
TEST_F(Sez1_ConsuntivoOLDControlliRTest, AHandicapIntervention) {
    Sez1_ConsuntivoOLD& w = apri(kIntervento);
    ASSERT_EQ(g_TipologiaCorso, "INTERVENTO HANDICAP");
    const auto piuDellaChiusura = [] {
        scrivi("txtAllTot_R", "3");
        scrivi("txtAllRendicontabili", "3");
    };
    const Caso casi[] = {
        {"passing, its duration not compared", [] { scrivi("txtDurata_R", "9999"); }},
        {"the course not recognised", [this] { sql("DELETE * FROM Riconosciuti WHERE IdAttivita = 1001"); },
         "Per poter certificare un intervento handicap non soppresso, occorre che anche il corso in cui si realizza "
         "l'integrazione risulti certificato non soppresso.\r\nUscire dall'attuale finestra, certificare non "
         "soppresso il corso 'padre' dell'intervento, poi l'intervento stesso.",
         "CmdAnnul"},
        {"no trainees", [] { scrivi("txtAllTot_R", ""); }, "Indicare il numero di allievi a RICONOSCIUTO", "txtAllM_R"},
        {"four trainees", [] { scrivi("txtAllTot_R", "4"); },
         "Per un intervento handicap non è possibile indicare più di 3 allievi a consuntivo", "txtAllTot_R"},
        {"three trainees above the planned two",
         [this] {
             sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE IdAttivita = 1003 AND Cod_Gruppo = 4");
             scrivi("txtAllTot_R", "3");
         },
         "Il numero degli Allievi a RICONOSCIUTO non può superare il numero di allievi a PREVENTIVO (2).",
         "txtAllTot_R"},
        {"no expected value", [] { scrivi("txtVA_R", ""); }, "Indicare il Valore Atteso a riconosciuto", "txtVA_R"},
        {"a recognised amount missing",
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 11"); },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a RICONOSCIUTO.", "cmdIns_R"},
        {"as many trainees as the closing declaration: no ceilings",
         [this] {
             scrivi("txtAllTot_R", "2");
             scrivi("txtTotAll_P", "2");
             scrivi("txtAllRendicontabili", "2");
             scrivi("lblTot_E_R", "9.999,00");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 150.01 WHERE Cod_Gruppo_M = 12");
         }},
        {"more trainees than the closing declaration, macro-item 17.0 not bounded",
         [&] {
             piuDellaChiusura();
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 999 WHERE Cod_Gruppo_M = 17");
         }},
        {"more trainees than the closing declaration, a macro-item above its consuntivo",
         [&] {
             piuDellaChiusura();
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 150.01 WHERE Cod_Gruppo_M = 12");
         },
         "Il totale riconosciuto sulla macrovoce 12.1 non può superare il minore tra gli importi a MATURATO e a "
         "CONSUNTIVO per la stessa macrovoce (E.150,00).",
         "cmdIns_R"},
        {"more trainees than the closing declaration, above the approved total",
         [&] {
             piuDellaChiusura();
             scrivi("lblTot_E_R", "1.500,01");
         },
         kOltreApprovato, "cmdIns_R"},
    };
    verifica(
        w,
        [] {
            scrivi("txtAllM_R", "1");
            scrivi("txtAllF_R", "1");
            scrivi("txtAllTot_R", "2");
            scrivi("txtVA_R", "2");
            scrivi("txtTotAll_P", "2");
            scrivi("txtAllRendicontabili", "2");
        },
        std::begin(casi), std::end(casi));
}

// A merged course: duration and trainees against the planned ones, nothing
// of the expected value nor of the amounts.
TEST_F(Sez1_ConsuntivoOLDControlliRTest, AMergedCourse) {
    Sez1_ConsuntivoOLD& w = apri(kCorsoAccorpato);
    ASSERT_EQ(g_TipologiaCorso, "CORSO ACCORPATO");
    const Caso casi[] = {
        {"passing without expected value nor amounts",
         [this] {
             scrivi("txtVA_R", "");
             scrivi("lblTot_E_R", "9.999,00");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null");
         }},
        {"no duration", [] { scrivi("txtDurata_R", ""); }, "Indicare la durata a RICONOSCIUTO dell'attività formativa",
         "txtDurata_R"},
        {"an hour above the planned", [] { scrivi("txtDurata_R", "501"); },
         "La durata a RICONOSCIUTO non può superare la durata prevista a PREVENTIVO (500).", "txtDurata_R"},
        {"no trainees", [] { scrivi("txtAllTot_R", ""); }, "Indicare il numero di allievi a RICONOSCIUTO", "txtAllM_R"},
        {"the planned trainees",
         [] {
             scrivi("txtAllTot_R", "15");
             scrivi("txtAllRendicontabili", "15");
         }},
        {"a trainee above the planned", [] { scrivi("txtAllTot_R", "16"); },
         "Il numero degli Allievi a RICONOSCIUTO non può superare il numero di allievi a PREVENTIVO (15).",
         "txtAllTot_R"},
        {"fewer reportable than recognised", [] { scrivi("txtAllRendicontabili", "9"); },
         "Il numero di allievi rendicontabili non puo' essere inferiore al numero totale di allievi riconosciuti.",
         "txtAllRendicontabili"},
    };
    verifica(
        w, [] {}, std::begin(casi), std::end(casi));
}

// Before anything else, a dossier whose directive (the course row's, not
// the working one) manages client companies is refused, whatever the
// boxes hold. A withdrawn activity needs only its cause and a real date,
// and the tab stays where it is.
TEST_F(Sez1_ConsuntivoOLDControlliRTest, TheDossierParametersAndTheWithdrawal) {
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    const auto ritirata = [](const char* causale, const char* giorno) {
        c<QCheckBox>("chkNonRendicontato")->setChecked(true);
        auto* causali = c<QComboBox>("cmbCausaleSoppr");
        causali->setCurrentIndex(-1);
        if (*causale) {
            causali->addItem(QString::fromLatin1(causale));
            causali->setCurrentIndex(causali->count() - 1);
        }
        scrivi("txtDataSopprGG", QString::fromLatin1(giorno));
        scrivi("txtDataSopprMM", "02");
        scrivi("txtDataSopprAA", "2011");
    };
    const QString committenti =
        QStringLiteral(
            "ATTENZIONE: La pratica %1 presenta la seguente anomalia:\r\nEssa prevede la gestione delle committenti ma "
            "il rendiconto si appoggia sul Maturato.\r\nKL5500 al momento non prevede questa casistica.\r\nE' "
            "necessario "
            "contattare l'assitenza tecnica riportando questo messaggio.")
            .arg(g_NumPratica);
    const Caso casi[] = {
        {"client companies managed",
         [this] {
             sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
             g_CodDiret = 61;
             scrivi("txtDurata_R", "");
         },
         committenti, nullptr, false, "Parametri pratica non previsti", kl::Icon::Information},
        {"withdrawn with everything else empty",
         [&] {
             ritirata("110   Mancato avvio", "28");
             scrivi("txtDurata_R", "");
             scrivi("txtAllTot_R", "");
             scrivi("txtAllRendicontabili", "");
         }},
        {"withdrawn without a cause", [&] { ritirata("", "28"); }, "Indicare la causale soppressione",
         "cmbCausaleSoppr", false},
        {"withdrawn on 31/02/2011", [&] { ritirata("110   Mancato avvio", "31"); },
         "Indicare una data di soppressione valida", "txtDataSopprGG", false},
        {"withdrawn under client companies",
         [&] {
             ritirata("110   Mancato avvio", "28");
             sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
         },
         committenti, nullptr, false, "Parametri pratica non previsti", kl::Icon::Information},
    };
    const quint8 direttiva = g_CodDiret;
    verifica(
        w,
        [this, direttiva] {
            sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
            g_CodDiret = direttiva;
        },
        std::begin(casi), std::end(casi));
    g_CodDiret = direttiva;
}

// An activity that may not be reported is withdrawn on opening: its checks
// pass with nothing to tell.
TEST_F(Sez1_ConsuntivoOLDControlliRTest, AnActivityThatMayNotBeReported) {
    sql("UPDATE Corsi SET StatoAvanzamento = 18 WHERE IdAttivita = 1001");
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    dialogs.verify();
    ASSERT_FALSE(w.attivitaRendicontabile());
    ASSERT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(-1);
    EXPECT_TRUE(w.controllaDatiRiconosciutoOLD());
    dialogs.verify();
}

}  // namespace sez1_old_controlli_r_test
