#include "../core/DossierFixture.h"

#include "consuntivo/Sez1PActivity.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "support/StructureStopMessage.h"

#include <QDate>

namespace {

using namespace kl::test::fixture;
using kl::Variant;

class Sez1PActivityTest : public DossierFixture {
protected:
    ~Sez1PActivityTest() override {
        g_StrutturaProgetto.clear();
        g_RevisoreRichiesto = false;
        g_ConsuntivoStampato = false;
    }
};

TEST(Sez1PActivity, KindFromTheCourseRow) {
    const struct {
        Variant tipo, accorp;
        const char* struttura;
        const char* atteso;
    } casi[] = {
        {Variant("I"), Variant(0), "X", "INTERVENTO HANDICAP"},
        {Variant("C"), Variant(0), "X", "CORSO PRINCIPALE"},
        {Variant("C"), Variant(2), "S", "CORSO DI PROGETTO"},
        {Variant("C"), Variant(1), "N", "CORSO ACCORPATO"},
        {Variant("C"), Variant::null(), "N", "CORSO ACCORPATO"},
        // Any other type keeps the selector's kind.
        {Variant("P"), Variant(0), "X", "PROGETTO"},
        {Variant::null(), Variant(0), "S", "PROGETTO"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(TipologiaSez1P(c.tipo, c.accorp, QString::fromLatin1(c.struttura), QStringLiteral("PROGETTO")),
                  QString::fromUtf8(c.atteso));
    }
}

TEST(Sez1PActivity, KindGroups) {
    EXPECT_EQ(GruppoTipologiaSez1P("CORSO PRINCIPALE"), GruppoSez1P::P);
    EXPECT_EQ(GruppoTipologiaSez1P("CORSO DI PROGETTO"), GruppoSez1P::P);
    EXPECT_EQ(GruppoTipologiaSez1P("CORSO ACCORPATO"), GruppoSez1P::A);
    EXPECT_EQ(GruppoTipologiaSez1P("INTERVENTO HANDICAP"), GruppoSez1P::H);
    EXPECT_EQ(GruppoTipologiaSez1P("PROGETTO"), GruppoSez1P::Nessuno);
}

TEST_F(Sez1PActivityTest, AMergedCourseUnderAnUnknownStructureEndsTheProgram) {
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(TipologiaSez1P(Variant("C"), Variant(1), QStringLiteral("L1"), QString()), kl::ProgramEnded);
    dialogs.verify();
}

// The loading by report state: stored data in the reported states, the
// proposed fields of an undecided statement, the withdrawal's own layout.
TEST(Sez1PActivity, LoadPlanByGroupAndReportState) {
    const Variant vuoto{QString()}, si("S"), no("N");
    const struct {
        const char* caso;
        GruppoSez1P gruppo;
        Variant rendicontato;
        bool righe;
        int allievi;
        PianoConsuntivoP atteso;
    } casi[] = {
        {"undecided with rows", GruppoSez1P::P, vuoto, true, 0, {true, false, true, "Modifica", true, false}},
        {"undecided, new", GruppoSez1P::P, vuoto, false, 0, {true, true, false, "Inserisci", false, false}},
        {"undecided, trainees saved", GruppoSez1P::A, vuoto, false, 5, {true, true, true, "Inserisci", true, false}},
        {"intervention, new", GruppoSez1P::H, vuoto, false, 0, {true, false, false, "Inserisci", false, false}},
        {"reported", GruppoSez1P::H, si, false, 0, {true, false, true, "Modifica", true, false}},
        {"withdrawn", GruppoSez1P::P, no, true, 9, {false, true, false, "Inserisci", false, true}},
        {"intervention withdrawn", GruppoSez1P::H, no, false, 0, {false, false, false, "Inserisci", false, true}},
        {"unknown state", GruppoSez1P::P, Variant("X"), true, 9, {}},
        {"Null state", GruppoSez1P::P, Variant::null(), true, 9, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const PianoConsuntivoP p = PianoCaricamentoConsuntivoP(c.gruppo, c.rendicontato, c.righe, c.allievi);
        EXPECT_EQ(p.azzeraRitiro, c.atteso.azzeraRitiro);
        EXPECT_EQ(p.preparaCampi, c.atteso.preparaCampi);
        EXPECT_EQ(p.datiSalvati, c.atteso.datiSalvati);
        EXPECT_EQ(p.modoProvvi, c.atteso.modoProvvi);
        EXPECT_EQ(p.cancellabili, c.atteso.cancellabili);
        EXPECT_EQ(p.ritirata, c.atteso.ritirata);
    }
}

TEST(Sez1PActivity, RecognisedLoadPlanByGroupReportStateAndCertification) {
    using S = PianoRiconosciutoP::Salvati;
    const Variant vuoto{QString()}, si{QStringLiteral("S")}, no{QStringLiteral("N")};
    const std::optional<bool> nessuno;
    const struct {
        const char* caso;
        GruppoSez1P gruppo;
        Variant rendicontato, certificato;
        bool righe;
        qint32 allievi;
        bool impagina, prepara;
        S salvati;
        const char* modo;
        std::optional<bool> cancellabili;
    } casi[] = {
        {"S, '', rows", GruppoSez1P::P, si, vuoto, true, 0, true, false, S::PerGruppo, "Modifica", true},
        {"S, '', rows, H", GruppoSez1P::H, si, vuoto, true, 0, true, false, S::PerGruppo, "Modifica", true},
        {"S, '', none, 3 and Null trainees", GruppoSez1P::P, si, vuoto, false, 0, true, true, S::Nessuno, "Inserisci",
         false},
        {"S, '', none, 5 trainees", GruppoSez1P::A, si, vuoto, false, 5, true, true, S::PerGruppo, "Inserisci", true},
        {"S, '', none, H", GruppoSez1P::H, si, vuoto, false, 5, true, false, S::PerGruppo, "Inserisci", true},
        {"S, S", GruppoSez1P::H, si, si, false, 0, true, false, S::Tutti, "Modifica", true},
        {"S, Null", GruppoSez1P::P, si, Variant::null(), true, 5, true, false, S::Nessuno, "", nessuno},
        {"N", GruppoSez1P::P, no, vuoto, true, 5, false, true, S::Nessuno, "Inserisci", false},
        {"N, H", GruppoSez1P::H, no, si, true, 5, false, false, S::Nessuno, "Inserisci", false},
        {"''", GruppoSez1P::P, vuoto, vuoto, true, 5, false, false, S::Nessuno, "", nessuno},
        {"Null", GruppoSez1P::P, Variant::null(), si, true, 5, false, false, S::Nessuno, "", nessuno},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const PianoRiconosciutoP p =
            PianoCaricamentoRiconosciutoP(c.gruppo, c.rendicontato, c.certificato, c.righe, c.allievi);
        EXPECT_EQ(p.impagina, c.impagina);
        EXPECT_EQ(p.preparaCampi, c.prepara);
        EXPECT_EQ(p.salvati, c.salvati);
        EXPECT_EQ(p.modoProvvi, QString::fromLatin1(c.modo));
        EXPECT_EQ(p.cancellabili, c.cancellabili);
    }
}

TEST(Sez1PActivity, DateBoxes) {
    const CaselleData data = CaselleDaData(Variant(QDate(2009, 7, 3)));
    EXPECT_EQ(data.giorno + u'|' + data.mese + u'|' + data.anno, "03|07|2009");
    const CaselleData nulla = CaselleDaData(Variant::null());
    EXPECT_EQ(nulla.giorno + u'|' + nulla.mese + u'|' + nulla.anno, "||");
}

// Transmitted whatever the mode; the client-company rule at consuntivo
// only, once the auditor was requested or the consuntivo printed and every
// activity of the dossier decided.
TEST_F(Sez1PActivityTest, ReadOnlyStates) {
    build();
    const QString consuntivo = QStringLiteral("CONSUNTIVO");
    EXPECT_EQ(StatoSolaLetturaSez1P(true, QStringLiteral("RICONOSCIUTO"), kCorso), SolaLetturaSez1P::Trasmesso);
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    EXPECT_EQ(StatoSolaLetturaSez1P(false, consuntivo, kCorso), SolaLetturaSez1P::No) << "dossier still open";
    g_RevisoreRichiesto = true;
    EXPECT_EQ(StatoSolaLetturaSez1P(false, QStringLiteral("RICONOSCIUTO"), kCorso), SolaLetturaSez1P::No);
    // No client companies for the directive: frozen.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    EXPECT_EQ(StatoSolaLetturaSez1P(false, consuntivo, kCorso), SolaLetturaSez1P::Committenti);
    g_RevisoreRichiesto = false;
    g_ConsuntivoStampato = true;
    EXPECT_EQ(StatoSolaLetturaSez1P(false, consuntivo, kCorso), SolaLetturaSez1P::Committenti);
    // An undecided activity keeps the dossier open.
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1003");
    EXPECT_EQ(StatoSolaLetturaSez1P(false, consuntivo, kCorso), SolaLetturaSez1P::No);
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    // Client companies managed: frozen only once the course's are handled.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CodPercorso = 1, CommittentiGestiti = 'S'");
    EXPECT_EQ(StatoSolaLetturaSez1P(false, consuntivo, kCorso), SolaLetturaSez1P::Committenti);
    sql("UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 1001");
    EXPECT_EQ(StatoSolaLetturaSez1P(false, consuntivo, kCorso), SolaLetturaSez1P::No);
}

}  // namespace
