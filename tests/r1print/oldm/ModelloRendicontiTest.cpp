// The older M-layout form's driver and its overall-data page: where each
// section choice enters and ends with its empty-section message, the
// "DEBUG" question, the blocking pauses, the structure stop, a determina
// with leading zeros, the overall totals of the closing declarations, and
// the page's cells, signatures and continued page.

#include "RendicontiFixture.h"

#include "r1print/EmptySections.h"
#include "r1print/oldm/DatiComplessivi.h"
#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/ModelloRendiconti.h"

#include "r1print/control/R1PrintGlobals.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

// Status lines and pauses in order, each status line with the jobs ended
// under it.
class Registro : public R1Progress, public kl::ManualClock {
public:
    explicit Registro(const kl::RecordingPrintDevice& device) : device_(device) {}
    void impostaStato(const QString& testo) override {
        stati.append(testo);
        lavori.push_back(device_.endedJobs().size());
    }
    void impostaAvanzamento(int) override {}
    void sleep(qint64 ms) override {
        pause.append(ms);
        ManualClock::sleep(ms);
    }
    // The jobs ended under the nth status line.
    size_t lavoriSotto(int n) const {
        const size_t fine = n + 1 < int(lavori.size()) ? lavori[n + 1] : device_.endedJobs().size();
        return fine - lavori[n];
    }
    QStringList stati;
    std::vector<size_t> lavori;
    QList<qint64> pause;

private:
    const kl::RecordingPrintDevice& device_;
};

const QString kPassoFront = QStringLiteral("Stampa FRONTESPIZIO in corso ...");
const QString kPassoSez1 = QStringLiteral("Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...");
const QString kPassoSez1H = QStringLiteral("Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ...");
const QString kPassoDati = QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ...");
const QString kPassoSez2 = QStringLiteral("Stampa SEZ.2 in corso ...");
const QString kPassoSez34 = QStringLiteral("Stampa SEZ.3-4 in corso ...");
const QString kPassoSez5A = QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ...");
const QString kPassoSez5B = QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ...");
const QString kPassoSez5C = QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ...");
const QString kPassoFine = QStringLiteral("Stampa MOD. R/1 eseguita.");
const QString kTitoloDati = QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE");

class ModelloRendiconti : public RendicontiFixture {
protected:
    void prepara() {
        dossier.addConfirmedClosingDeclarationsSample();
        buildRendiconti();
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        CaricaDatiRendiconto(rendiconti);
        rendiconti.avanzamento = &registro;
    }
    ~ModelloRendiconti() override { g_SezioneDaStampare.clear(); }
    void stampa() {
        registro.stati.clear();
        registro.lavori.clear();
        registro.pause.clear();
        device->clear();
        StampaModelloR1(rendiconti);
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
    int jobWith(const QString& testo) const {
        for (int j = 0; j < int(device->endedJobs().size()); ++j)
            if (jobTexts(j).contains(testo)) return j;
        return -1;
    }

    Registro registro{*device};
    kl::ScopedClock registroClock{registro};
};

TEST_F(ModelloRendiconti, EachSectionChoiceEntersAndEndsWhereItShould) {
    prepara();
    const struct {
        const char* sezione;
        QStringList stati;
    } casi[] = {
        {"",
         {kPassoFront, kPassoSez1, kPassoSez1H, kPassoDati, kPassoSez2, kPassoSez34, kPassoSez5A, kPassoSez5B,
          kPassoSez5C, kPassoFine}},
        {"Frontespizio", {kPassoFront, kPassoFine}},
        {"Sez1", {kPassoSez1, kPassoSez1H, kPassoDati, kPassoFine}},
        {"Sez2", {kPassoSez2, kPassoFine}},
        {"Sez34", {kPassoSez34, kPassoFine}},
        {"Sez5a", {kPassoSez5A, kPassoFine}},
        {"Sez5b", {kPassoSez5B, kPassoFine}},
        {"NonRend", {kPassoSez5C, kPassoFine}},
        {"Altro", {kPassoFront, kPassoFine}},
        {"ContoEconomico", {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sezione);
        g_SezioneDaStampare = QString::fromUtf8(caso.sezione);
        stampa();
        EXPECT_EQ(registro.stati, caso.stati);
        for (int n = 0; n + 1 < registro.stati.size(); ++n) EXPECT_GE(registro.lavoriSotto(n), 1U) << n;
        EXPECT_EQ(rendiconti.NumPagina, static_cast<int>(device->endedJobs().size()) + 1);
        EXPECT_TRUE(dialogs.shown().empty());
    }
    // A whole run pauses after every section, blocking: one wait of a
    // second each, no naps between which the window would answer.
    g_SezioneDaStampare.clear();
    stampa();
    EXPECT_EQ(registro.pause, QList<qint64>(9, 1000));
    // This form's own pages: MATURATO columns, the merge number as a number.
    EXPECT_GE(jobWith(kTitoloDati), 0);
    EXPECT_TRUE(jobTexts(jobWith(kTitoloDati)).contains("MATURATO"));
    EXPECT_TRUE(jobTexts(jobWith("Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE")).contains(" 0 "));
}

TEST_F(ModelloRendiconti, ASingleSectionWithoutRowsSaysSoAndPrintsNothing) {
    prepara();
    stampaSezioniVuote(
        dialogs,
        {
            {"Sez5a", "Stampa Sez.5-A",
             "Nessun allievo è ancora stato associato a nessuna delle attività della pratica selezionata",
             "DELETE FROM AllieviIscrizioni"},
            {"Sez5b", "Stampa Sez.5-B",
             "Nessun docente è ancora stato associato a nessuna delle attività della pratica selezionata",
             "DELETE FROM DocentiCorsi"},
            {"NonRend", "Stampa Sez.5C", "Non sono presenti attività non rendicontate",
             "UPDATE Corsi SET Rendicontato = 'S'"},
            {"Sez2", "Stampa Sez.2", "Non è ancora stata gestita la sez2 da rendiconto", "DELETE FROM Rendiconti"},
            {"Sez1", "Stampa Sez.1", "Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo",
             "UPDATE Corsi SET Rendicontato = 'N'"},
        },
        [this](const char* svuota) { sql(svuota); },
        [this](const QString& sezione) {
            g_SezioneDaStampare = sezione;
            stampa();
            EXPECT_TRUE(device->endedJobs().empty());
            EXPECT_EQ(registro.stati.last(), kPassoFine);
        });
    // A whole run of a dossier without its final-report row leaves
    // section 2 out and goes on.
    g_SezioneDaStampare.clear();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    stampa();
    const qsizetype sez2 = registro.stati.indexOf(kPassoSez2);
    ASSERT_GE(sez2, 0);
    EXPECT_EQ(registro.lavoriSotto(int(sez2)), 0U);
    EXPECT_EQ(registro.lavoriSotto(int(sez2) + 1), 1U);  // Sez.3-4
}

TEST_F(ModelloRendiconti, TheDebugQuestionTheStructureStopAndADeterminaWithLeadingZeros) {
    prepara();
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    rendiconti.NumPagina = 40;
    dialogs.expectMessage("Vuoi stampare solo la sezione 5C?").withTitle("quote parte").answer(kl::Answer::Yes);
    stampa();
    dialogs.verify();
    EXPECT_TRUE(registro.stati.isEmpty());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(rendiconti.NumPagina, 40);
    g_SezioneDaStampare = QStringLiteral("Sez34");
    dialogs.expectMessage("Vuoi stampare solo la sezione 5C?").answer(kl::Answer::No);
    stampa();
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 1u);
    g_ModoEsecuzione.clear();

    // Compared as text: "0123" finds its courses.
    sql("UPDATE Corsi SET NumDetermina = '0123'");
    g_NumDetermina = QStringLiteral(" 0123");
    g_SezioneDaStampare = QStringLiteral("Sez1");
    stampa();
    EXPECT_GE(registro.lavoriSotto(0), 1U);

    for (const char* sezione : {"Sez1", "NonRend"}) {
        SCOPED_TRACE(sezione);
        g_SezioneDaStampare = sezione;
        g_StrutturaProgetto = QStringLiteral("X");
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(stampa(), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_FALSE(kl::printer().jobOpen());
    }
}

TEST_F(ModelloRendiconti, OverallTotalsOfTheClosingDeclarations) {
    prepara();
    ApriTotaliDatiComplessivi(rendiconti);
    // The closing hours of the reported principal course's items that
    // count for the total hours; the expected values of every reported
    // activity.
    EXPECT_FALSE(rendiconti.RsOre->field(0).isNull());
    const double ore = rendiconti.RsOre->field(0).numberValue();
    EXPECT_GT(ore, 0);
    EXPECT_FALSE(rendiconti.RsStampa->eof());
    // One reported activity without a single closing expected value: -1.
    sql("DELETE FROM Val_Att_e_Ore WHERE IdAttivita = 1002 AND Quadrimestre = 99");
    ApriTotaliDatiComplessivi(rendiconti);
    EXPECT_EQ(rendiconti.TotaleValoreAtteso, -1);
    // Directive 13 of 2009: the reported hours of the principal courses only.
    sql("UPDATE Corsi SET RendOre = 10 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET RendOre = 5 WHERE IdAttivita = 1002");
    ApriTotaliDatiComplessivi(rendiconti);
    EXPECT_EQ(rendiconti.RsStampa->field(0).numberValue(), 15);
    g_CodDiret = 13;
    ApriTotaliDatiComplessivi(rendiconti);
    EXPECT_EQ(rendiconti.RsStampa->field(0).numberValue(), 10);
    g_AnnGest = QStringLiteral("2010");
    ApriTotaliDatiComplessivi(rendiconti);
    EXPECT_TRUE(rendiconti.RsStampa->field(0).isNull());  // no course of 2010
}

// Under the project structure: section 1 prints the projects, the hour
// totals count courses and projects, the not-reported list leaves the
// projects out.
TEST_F(ModelloRendiconti, UnderTheProjectStructure) {
    addActivity(1021, "P").set("Rendicontato", "N").set("DenCorso", "Progetto non rendicontato");
    addActivity(1022, "C").set("Rendicontato", "N").set("DenCorso", "Corso non rendicontato");
    prepara();
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P', RendOre = 1000 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET RendOre = 10 WHERE IdAttivita = 1002");

    g_SezioneDaStampare = QStringLiteral("Sez1");
    stampa();
    ASSERT_EQ(registro.stati.first(), kPassoSez1);
    // The project's pages (with its merged course), no "C" principal row.
    EXPECT_EQ(registro.lavoriSotto(0), 1U);
    EXPECT_GE(jobWith(QStringLiteral("Progr.   1")), 0);

    ApriTotaliDatiComplessivi(rendiconti);
    EXPECT_EQ(rendiconti.RsStampa->field(0).numberValue(), 1010);
    g_StrutturaProgetto = QStringLiteral("N");
    ApriTotaliDatiComplessivi(rendiconti);
    EXPECT_EQ(rendiconti.RsStampa->field(0).numberValue(), 10);

    g_StrutturaProgetto = QStringLiteral("S");
    g_SezioneDaStampare = QStringLiteral("NonRend");
    stampa();
    const QStringList testi = jobTexts(0);
    EXPECT_TRUE(testi.contains("Corso non rendicontato"));
    EXPECT_FALSE(testi.contains("Progetto non rendicontato"));
}

class DatiComplessiviRendiconti : public ModelloRendiconti {
protected:
    void print() {
        device->clear();
        ApriTotaliDatiComplessivi(rendiconti);
        rendiconti.NumPagina = 3;
        StampaDatiComplessivi(rendiconti);
    }
    // (OrigineX + x, OrigineY + y) of the page: -113.4 and -396.9.
    static QPointF pagina(double x, double y) { return {-113.4 + x, -396.9 + y}; }
};

TEST_F(DatiComplessiviRendiconti, TheCellsAndTheSignaturesBySelfCertification) {
    prepara();
    // The private contribution's macro-item, approved (its group counted in
    // the budget's calculation, so the rebuilt totals hold it) and declared.
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'S' WHERE Cod_Gruppo = 17");
    sql("DELETE FROM Consuntivi WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 17");
    sql("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 1001, 17, 1, 968135, 500)");
    for (const char* autocertificato : {"N", "S"}) {
        SCOPED_TRACE(autocertificato);
        g_Autocertificato = autocertificato;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_TRUE(samePosition(text(kTitoloDati).position, pagina(396.9, 1304.1)));
        EXPECT_TRUE(text(kTitoloDati).font.bold);
        EXPECT_TRUE(printed("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)"));
        // The closing hours under MATURATO at 4195.8 on the first row.
        bool maturato = false;
        for (const kl::RecordedText& t : texts())
            maturato |= samePosition(t.position, pagina(4195.8, 3345.3 + 396.9)) && !t.text.trimmed().isEmpty();
        EXPECT_TRUE(maturato);
        EXPECT_EQ(printed("Firma Revisore"), QString(autocertificato) == "S");
        // The private contribution's macro-item under a directive other
        // than 1: approved, out of the total.
        EXPECT_TRUE(printed(QString(7, u' ') + " approvato "));
        EXPECT_TRUE(printed("Firma Legale rappresentante"));
        // The page ends with the rule above its foot.
        EXPECT_TRUE(printed("Pag."));
        EXPECT_EQ(rendiconti.NumPagina, 4);
    }
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(DatiComplessiviRendiconti, MacroItem17AndAContinuedPage) {
    prepara();
    // Enough declared macro-items to run past 14175 twips.
    for (int gruppo = 20; gruppo < 50; ++gruppo)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, 1001, %1, 1, 1936.27, 1)")
                .arg(gruppo));
    print();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    // The continued page repeats the page's own title and the headings,
    // no activity heading.
    EXPECT_TRUE(jobTexts(1).contains(kTitoloDati));
    EXPECT_TRUE(jobTexts(1).contains("MATURATO"));
    EXPECT_TRUE(jobTexts(1).filter("Codice attività").isEmpty());
    EXPECT_TRUE(jobTexts(1).contains("Totale"));
    EXPECT_EQ(rendiconti.NumPagina, 5);
}

}  // namespace
