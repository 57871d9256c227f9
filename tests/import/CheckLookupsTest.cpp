// The lookups of the row checks on the fixture dossier: the course 1001, the
// course 1002 merged into it and the handicap intervention 1003, their
// approved items, and staged rows of period 99 of 2004.

#include "import/CheckLookups.h"

#include "../startup/StartupFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"

#include <functional>

namespace {

using namespace kl::test;

class CheckLookupsTest : public StartupFixture {
protected:
    CheckLookupsTest() {
        // An activity whose only approved item does not count (group 17).
        addActivity(5001, "C").set("ProgrAttivita", 7);
        dossier.addApprovedItem(5001, 17, 1, 0, 10, 100);
        // The merged course's share of the indirect costs.
        dossier.addApprovedItem(fixture::kCorsoAccorpato, 5, 1, 0, 0, 100);
        build();
        // A second item of group 2 that counts toward the expected value.
        sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Concorre_Totale_Ore, "
            "Concorre_Valore_Atteso) VALUES (2, 3, 'Codocenti', 'N', 'S')");
    }

    // Staged rows of an activity's period 99 of 2004, named by its key in Corsi.
    void spesa(int id, const QString& allievi, const QString& codice) {
        sql("INSERT INTO Spese_Sostenute_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
            "Quadrimestre, Allievi_Maschi, CodiceErrore) SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, "
            "2004, 99, " +
            allievi + ", " + codice + " FROM Corsi WHERE IdAttivita = " + QString::number(id));
    }
    void valore(int id, int gruppo, int voce, int valAtt, const QString& ore = "40") {
        sql("INSERT INTO Val_Att_e_Ore_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
            "Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, "
            "AnnGest, 2004, 99, " +
            QString::number(gruppo) + ", " + QString::number(voce) + ", " + QString::number(valAtt) + ", " + ore +
            " FROM Corsi WHERE IdAttivita = " + QString::number(id));
    }
};

TEST_F(CheckLookupsTest, MunicipalitiesAndCostItemsAreFoundByTheirCodesOnly) {
    EXPECT_TRUE(EsisteComune(fixture::kComuneTorino));
    EXPECT_FALSE(EsisteComune("A'1"));
    sql("INSERT INTO Comuni (CodComune, Denominazione) VALUES ('A''1', 'Con apostrofo')");
    EXPECT_TRUE(EsisteComune("A'1"));
    EXPECT_FALSE(EsisteComune("' OR ''='"));

    EXPECT_TRUE(EsisteCentroDiCosto(2, 2));
    EXPECT_TRUE(EsisteCentroDiCosto(17, 1)) << "whatever its flags";
    EXPECT_FALSE(EsisteCentroDiCosto(2, 9));
}

TEST_F(CheckLookupsTest, AMergedCourseCountsOnlyTheItemsOfGroupsFlaggedS) {
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = Null WHERE Cod_Gruppo = 5");
    struct Caso {
        int id;
        const char* tipo;
        int principale;
        int gruppo;
        bool approvato;
    };
    const Caso casi[] = {
        {fixture::kCorso, "C", fixture::kCorso, 2, true},            // flag S
        {fixture::kCorso, "C", fixture::kCorso, 5, true},            // Null counts for a principal course
        {fixture::kCorso, "C", fixture::kCorso, 17, false},          // flag N
        {fixture::kCorsoAccorpato, "C", fixture::kCorso, 2, true},   // flag S
        {fixture::kCorsoAccorpato, "C", fixture::kCorso, 5, false},  // Null does not count for a merged course
        {fixture::kCorsoAccorpato, "I", fixture::kCorso, 5, true},   // not a course: Null counts
    };
    for (const Caso& c : casi)
        EXPECT_EQ(VerificaCentroDiCostoApprovato(c.id, c.tipo, c.principale, quint8(c.gruppo), 1), c.approvato)
            << c.id << " " << c.tipo << " group " << c.gruppo;
    EXPECT_FALSE(VerificaCentroDiCostoApprovato(fixture::kCorso, "C", fixture::kCorso, 2, 9));
}

TEST_F(CheckLookupsTest, EveryCountingApprovedItemMustBeStagedInThePeriod) {
    EXPECT_FALSE(VerificaCentriApprovatiPresenti(fixture::kIntervento, "I", fixture::kCorso, 2004, 99));
    valore(fixture::kIntervento, 2, 1, 1);
    EXPECT_TRUE(VerificaCentriApprovatiPresenti(fixture::kIntervento, "I", fixture::kCorso, 2004, 99));
    EXPECT_FALSE(VerificaCentriApprovatiPresenti(fixture::kIntervento, "I", fixture::kCorso, 2004, 1))
        << "another period";
    EXPECT_TRUE(VerificaCentriApprovatiPresenti(5001, "C", 5001, 2004, 99)) << "nothing approved counts";
}

TEST_F(CheckLookupsTest, StagedExpenseRowsAndTheirCodes) {
    EXPECT_FALSE(EsisteSpesaInAppoggio(fixture::kCorso, 2004, 99));
    EXPECT_EQ(errorNumberOf([] { LeggiCodiceErroreSpesa(fixture::kCorso, 2004, 99); }), 3021);
    spesa(fixture::kCorso, "10", "Null");
    spesa(fixture::kCorsoAccorpato, "10", "0");
    spesa(fixture::kIntervento, "2", "7");
    EXPECT_TRUE(EsisteSpesaInAppoggio(fixture::kCorso, 2004, 99));
    EXPECT_FALSE(EsisteSpesaInAppoggio(fixture::kCorso, 2004, 1));
    EXPECT_EQ(LeggiCodiceErroreSpesa(fixture::kCorso, 2004, 99), 19) << "not checked yet";
    EXPECT_EQ(LeggiCodiceErroreSpesa(fixture::kCorsoAccorpato, 2004, 99), 0);
    EXPECT_EQ(LeggiCodiceErroreSpesa(fixture::kIntervento, 2004, 99), 7);
}

TEST_F(CheckLookupsTest, ExpectedValuesAgainstTheApprovedOnesAndTheAttendingTrainees) {
    // Item 4.1 of the course is approved with its 15 expected trainees.
    EXPECT_TRUE(VerificaValoreAttesoApprovato(15, fixture::kCorso, 4, 1));
    EXPECT_FALSE(VerificaValoreAttesoApprovato(16, fixture::kCorso, 4, 1));
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = Null WHERE IdAttivita = 1001 AND Cod_Gruppo = 4");
    EXPECT_TRUE(VerificaValoreAttesoApprovato(999, fixture::kCorso, 4, 1));
    EXPECT_EQ(errorNumberOf([] { VerificaValoreAttesoApprovato(1, fixture::kCorso, 9, 9); }), 3021);

    EXPECT_EQ(errorNumberOf([] { VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2); }), 3021)
        << "no staged expense row";
    valore(fixture::kCorso, 2, 1, 4);   // counts toward the expected value
    valore(fixture::kCorso, 2, 3, 3);   // counts too
    valore(fixture::kCorso, 2, 2, 50);  // does not count
    spesa(fixture::kCorso, "7", "Null");
    EXPECT_FALSE(VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2)) << "equal is not more";
    EXPECT_FALSE(VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 4)) << "an empty sum is 0";
    EXPECT_TRUE(VerificaValoreAttesoSingolo(fixture::kCorso, 2004, 99, 2, 2)) << "50 of an item that does not count";
    EXPECT_FALSE(VerificaValoreAttesoSingolo(fixture::kCorso, 2004, 99, 5, 1)) << "not staged: 0";
    sql("UPDATE Spese_Sostenute_CARICAEST SET Allievi_Maschi = 6");
    EXPECT_TRUE(VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2));
    sql("UPDATE Spese_Sostenute_CARICAEST SET Allievi_Maschi = 2");
    EXPECT_FALSE(VerificaValoreAttesoSingolo(fixture::kCorso, 2004, 99, 2, 1)) << "an item that counts is taken as 0";
    sql("UPDATE Spese_Sostenute_CARICAEST SET Allievi_Maschi = Null");
    EXPECT_FALSE(VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2)) << "no count is never exceeded";
    sql("UPDATE Val_Att_e_Ore_CARICAEST SET Val_Att = 20000 WHERE Cod_Spesa <> 2");
    EXPECT_EQ(errorNumberOf([] { VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2); }), 6) << "a 16-bit total";
}

TEST_F(CheckLookupsTest, HoursStagedAndApproved) {
    valore(fixture::kCorso, 2, 1, 4, "40");
    valore(fixture::kCorso, 2, 2, 4, "Null");
    EXPECT_EQ(LeggiOreInAppoggio(fixture::kCorso, 2004, 99, 2, 1), 40);
    EXPECT_EQ(errorNumberOf([] { LeggiOreInAppoggio(fixture::kCorso, 2004, 99, 2, 2); }), 94);
    EXPECT_EQ(errorNumberOf([] { LeggiOreInAppoggio(fixture::kCorso, 2004, 99, 4, 1); }), 3021);
    // Items 2.1 (400 hours) and 2.2 (200) count toward the total hours, 4.1 does not.
    EXPECT_EQ(CalcolaOreApprovate(fixture::kCorso), 600);
    EXPECT_EQ(CalcolaOreApprovate(5001), 0);
}

TEST_F(CheckLookupsTest, TheActivityAndItsDirective) {
    EXPECT_FALSE(RendicontatoSi(fixture::kCorso));
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    EXPECT_TRUE(RendicontatoSi(fixture::kCorso));
    EXPECT_EQ(Ricava_Direttiva(fixture::kCorso), fixture::kCodDiret);
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S' WHERE CodDiret = 60 AND AnnGest = '2009'");
    EXPECT_EQ(RicavaStrutturaDir(60, "2009"), "S");
}

TEST_F(CheckLookupsTest, AMissingActivityOrDirectiveIsToldAndOnlyTheReportStopsTheImport) {
    dialogs.expectMessage("ATTENZIONE: corso non trovato.")
        .withTitle("Funzione: RendicontatoSi, durante Importa Dati Esterni record B")
        .withIcon(kl::Icon::Critical);
    try {
        RendicontatoSi(9999);
        ADD_FAILURE() << "no error raised";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.description(), "ATTENZIONE: corso non trovato.");
    }
    EXPECT_FALSE(kl::programEnded()) << "the checks' handler reports it and offers the restore";

    dialogs.expectMessageContaining("Errore: corso non trovato nella tabella dei corsi.")
        .withTitle("Importa.Ricava_Direttiva")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(Ricava_Direttiva(9999), 0);
    dialogs.expectMessageContaining("ANOMALIA: direttiva non trovata, in routine RicavaStrutturaDir")
        .withTitle("Importazione Dati di Spesa")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(RicavaStrutturaDir(60, "20'9"), "N");
}

// The checks of an import keep what they read of the tables they never
// write; kept or read each time, every answer (errors included) is the same.
TEST_F(CheckLookupsTest, TheKeptReadsAnswerAsTheQueriesDo) {
    // Each answer as a number: 1 or 0, or the error raised as its negative.
    const auto risposte = [] {
        QList<int> r;
        const auto chiedi = [&r](const std::function<bool()>& domanda) {
            bool risposta = false;
            const int errore = errorNumberOf([&] { risposta = domanda(); });
            r << (errore ? -errore : int(risposta));
        };
        for (const int gruppo : {2, 4, 5}) {
            chiedi([=] { return VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, quint8(gruppo)); });
            for (const int voce : {1, 2, 3})
                chiedi([=] {
                    return VerificaValoreAttesoSingolo(fixture::kCorso, 2004, 99, quint8(gruppo), quint8(voce));
                });
        }
        chiedi([] { return VerificaSommaValoriAttesi(fixture::kCorso, 2004, 1, 2); });
        chiedi([] { return VerificaCentriApprovatiPresenti(fixture::kCorso, "C", fixture::kCorso, 2004, 99); });
        chiedi([] { return VerificaCentroDiCostoApprovato(fixture::kCorsoAccorpato, "C", fixture::kCorso, 5, 1); });
        chiedi([] { return VerificaValoreAttesoApprovato(16, fixture::kCorso, 4, 1); });
        chiedi([] { return VerificaValoreAttesoApprovato(1, fixture::kCorso, 9, 9); });
        chiedi([] { return EsisteCentroDiCosto(2, 3); });
        return r;
    };
    struct Caso {
        const char* nome;
        QStringList valori;   // Cod_Gruppo, Cod_Spesa, Val_Att of each staged value
        const char* allievi;  // of the staged expense row; none when Null in C++
    };
    const Caso casi[] = {
        {"nothing staged", {}, nullptr},
        {"within the count", {"2,1,4", "2,3,3", "2,2,50"}, "7"},
        {"over the count", {"2,1,4", "2,3,3", "2,2,50"}, "6"},
        {"no count", {"2,1,4", "2,3,3", "2,2,50"}, "Null"},
        {"a 16-bit total", {"2,1,20000", "2,3,20000"}, "7"},
        {"halves rounded at each step", {"2,1,0.5", "2,3,1.5", "2,2,2.5"}, "2"},
        {"a negative value", {"2,1,-3", "2,3,10"}, "6"},
        {"a Null value", {"2,1,Null", "2,2,Null", "5,1,1"}, "0"},
        {"every approved item staged", {"2,1,1", "2,2,1", "4,1,1", "5,1,1"}, "9"},
    };
    for (const Caso& c : casi) {
        sql("DELETE FROM Val_Att_e_Ore_CARICAEST");
        sql("DELETE FROM Spese_Sostenute_CARICAEST");
        for (const QString& v : c.valori) {
            const QStringList campi = v.split(u',');
            sql("INSERT INTO Val_Att_e_Ore_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
                "Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, "
                "AnnGest, 2004, 99, " +
                campi.join(u',') + ", 40 FROM Corsi WHERE IdAttivita = 1001");
        }
        if (c.allievi) spesa(fixture::kCorso, c.allievi, "Null");
        const QList<int> lette = risposte();
        if (QByteArrayView(c.nome) == "every approved item staged") {
            EXPECT_EQ(lette[13], 1) << "all present";
        }
        const LettureRicordate letture;
        EXPECT_EQ(risposte(), lette) << c.nome;
    }
}

TEST_F(CheckLookupsTest, TheKeptReadsAreReadOnceWhileTheyLive) {
    valore(fixture::kCorso, 2, 1, 4);
    spesa(fixture::kCorso, "7", "Null");
    const LettureRicordate letture;
    EXPECT_FALSE(VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2));
    EXPECT_TRUE(EsisteCentroDiCosto(2, 2));
    sql("UPDATE Val_Att_e_Ore_CARICAEST SET Val_Att = 9");
    sql("DELETE FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    EXPECT_FALSE(VerificaSommaValoriAttesi(fixture::kCorso, 2004, 99, 2)) << "the staged values as first read";
    EXPECT_TRUE(EsisteCentroDiCosto(2, 2)) << "the cost centre as first read";
}

// The activities' and directives' reads are kept only when found: what is
// missing is told, and raises its error, at every ask.
TEST_F(CheckLookupsTest, TheKeptActivityAndDirectiveReadsKeepOnlyWhatWasFound) {
    const LettureRicordate letture;
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        dialogs.expectMessage("ATTENZIONE: corso non trovato.");
        EXPECT_EQ(errorNumberOf([] { RendicontatoSi(9999); }), 3021);
        dialogs.expectMessageContaining("Errore: corso non trovato nella tabella dei corsi.");
        EXPECT_EQ(Ricava_Direttiva(9999), 0);
        dialogs.expectMessageContaining("ANOMALIA: direttiva non trovata");
        EXPECT_EQ(RicavaStrutturaDir(60, "20'9"), "N");
        dialogs.expectMessageContaining("La tabella delle direttive non è aggiornata");
        EXPECT_FALSE(PraticaGestisceCommittentiRicordata(99, 2009, fixture::kNumPratica));
        EXPECT_EQ(RicavaNumPraticaDaAttivitaRicordata(9999), "");
    }
    EXPECT_FALSE(RendicontatoSi(fixture::kCorso));
    EXPECT_EQ(RicavaNumPraticaDaAttivitaRicordata(fixture::kCorso), fixture::kNumPratica);
    EXPECT_EQ(RicavaStrutturaDir(60, "2009"), "N");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True, NumPratica = '77' WHERE IdAttivita = 1001");
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S' WHERE CodDiret = 60 AND AnnGest = '2009'");
    EXPECT_FALSE(RendicontatoSi(fixture::kCorso)) << "as first read";
    EXPECT_EQ(RicavaNumPraticaDaAttivitaRicordata(fixture::kCorso), fixture::kNumPratica) << "as first read";
    EXPECT_EQ(RicavaStrutturaDir(60, "2009"), "N") << "as first read";
}

}  // namespace
