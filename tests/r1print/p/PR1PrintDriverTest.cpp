// The P-layout R/1 print driver on a project-structured dossier: the
// sections in their order with the section-1 pages of each project's
// courses, macro-course and project, where each section choice enters and
// ends, the messages and skips of empty sections, and the "DEBUG" stop.

#include "PProjectFixture.h"

#include "r1print/DriverLog.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/p/R1PrintDriverP.h"

#include "platform/ui/RunMode.h"

#include <gtest/gtest.h>

namespace {

const QString kFront = QStringLiteral("Stampa FRONTESPIZIO in corso ...");
const QString kSez1 = QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO ATT.FORM. in corso ...");
const QString kSez1H = QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO INT.HAND. in corso ...");
const QString kDati = QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ...");
const QString kSez2 = QStringLiteral("Stampa SEZ.2 in corso ...");
const QString kSez34 = QStringLiteral("Stampa SEZ.3-4 in corso ...");
const QString kSez5A = QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ...");
const QString kSez5B = QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ...");
const QString kSez5C = QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ...");
const QString kFine = QStringLiteral("Stampa MOD. R/1 eseguita.");

class PR1PrintDriver : public PSez1MacroCoursePage {
protected:
    void prepara(bool macrocorsi = true) {
        prepare(macrocorsi);
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        loadHeading();
        p.avanzamento = &log;
        p.NumPagina = 40;
    }
    ~PR1PrintDriver() override {
        g_SezioneDaStampare.clear();
        kl::setRawCommandLine(QString());
    }
    void stampa(const QString& sezione = QString()) {
        g_SezioneDaStampare = sezione;
        log.eventi.clear();
        log.lavoriAllInizio.clear();
        device->clear();
        StampaModelloR1(p);
    }

    DriverLog log{*device};
    kl::ScopedClock logClock{log};
};

TEST_F(PR1PrintDriver, AWholePrintInTheDriversOrder) {
    prepara();
    stampa();
    EXPECT_EQ(log.stati(), QStringList({kFront, kSez1, kSez1H, kDati, kSez2, kSez34, kSez5A, kSez5B, kSez5C, kFine}));
    // Section 1: the project's courses, its macro-course, the project.
    EXPECT_EQ(log.lavoriPerStato().at(kSez1), 4u);
    const auto jobs = device->endedJobs();
    QStringList codici;
    for (const auto& job : jobs)
        for (const kl::TextItem& t : job.pages.at(0).texts())
            if (t.text.startsWith(QStringLiteral("Codice attività : "))) codici.append(t.text.mid(18, 1));
    EXPECT_TRUE(codici.join(QString()).startsWith(QStringLiteral("CCMP"))) << codici.join(',').toStdString();
    // The bar follows the projects (one: 0), a pause after each section.
    const QString eventi = log.eventi.join(QLatin1Char('|'));
    EXPECT_TRUE(eventi.contains("0|" + kSez1 + "|0|100|pausa 1000|0|" + kSez1H)) << eventi.toStdString();
    EXPECT_TRUE(eventi.endsWith(kFine + "|0")) << eventi.toStdString();
    EXPECT_EQ(p.NumPagina, static_cast<int>(jobs.size()) + 1);
}

TEST_F(PR1PrintDriver, WithoutMacroCoursesTheProjectFollowsItsCourses) {
    prepara(false);
    stampa(QStringLiteral("Sez1"));
    EXPECT_EQ(log.stati(), QStringList({kSez1, kSez1H, kDati, kFine}));
    EXPECT_EQ(log.lavoriPerStato().at(kSez1), 3u);
    EXPECT_EQ(codes().mid(0, 3), QStringList({"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio",
                                              "P - 5 - 2009 - 0 - Filiera agroalimentare"}));
    // A single section does not pause after the overall data.
    EXPECT_FALSE(log.eventi.join('|').contains(kDati + "|0|100|pausa"));
}

TEST_F(PR1PrintDriver, EachSectionChoiceEntersAndEndsWhereItShould) {
    prepara();
    const struct {
        const char* sezione;
        QStringList stati;
    } casi[] = {
        {"Frontespizio", {kFront, kFine}}, {"Sconosciuta", {kFront, kFine}}, {"Sez2", {kSez2, kFine}},
        {"Sez34", {kSez34, kFine}},        {"Sez5a", {kSez5A, kFine}},       {"Sez5b", {kSez5B, kFine}},
        {"NonRend", {kSez5C, kFine}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sezione);
        stampa(QString::fromLatin1(c.sezione));
        EXPECT_EQ(log.stati(), c.stati);
        EXPECT_EQ(p.NumPagina, static_cast<int>(device->endedJobs().size()) + 1);
    }
    // The income statement prints nothing here and leaves the status line.
    stampa(QStringLiteral("ContoEconomico"));
    EXPECT_TRUE(log.eventi.isEmpty());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(p.NumPagina, 1);
}

TEST_F(PR1PrintDriver, ADossierWithoutAReportedProject) {
    prepara();
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 2000");
    // Alone: the message, then the end.
    dialogs.expectMessage(QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo"))
        .withTitle(QStringLiteral("Stampa Sez.1"));
    stampa(QStringLiteral("Sez1"));
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({kSez1, kFine}));
    EXPECT_TRUE(device->endedJobs().empty());
    // In the whole model: straight on to section 2, without interventions
    // nor overall data.
    stampa();
    EXPECT_EQ(log.stati().mid(0, 3), QStringList({kFront, kSez1, kSez2}));
}

TEST_F(PR1PrintDriver, TheDebugCommandLineMayStopAfterSectionOne) {
    prepara();
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    dialogs.expectMessage(QStringLiteral("Vuoi stampare solo Intestazione e Sezioni 1?")).answer(kl::Answer::Yes);
    stampa();
    dialogs.verify();
    EXPECT_EQ(log.stati().last(), kDati);
    // "debug" is not the command line "DEBUG".
    kl::setRawCommandLine(QStringLiteral("debug"));
    stampa();
    EXPECT_EQ(log.stati().last(), kFine);
}

// Where the form's run differs from the other R/1 forms': the "DEBUG"
// stop is asked only of a whole print and No goes on; the "DEBUG" run mode
// asks nothing first; section 5-C lists the final report's types whatever
// the structure; a whole print without the section-2 row still ends that
// section with its pause.
TEST_F(PR1PrintDriver, TheFormsOwnRunChoices) {
    prepara();
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    stampa(QStringLiteral("Sez1"));
    EXPECT_EQ(log.stati().last(), kFine);
    dialogs.expectMessage(QStringLiteral("Vuoi stampare solo Intestazione e Sezioni 1?")).answer(kl::Answer::No);
    stampa();
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({kFront, kSez1, kSez1H, kDati, kSez2, kSez34, kSez5A, kSez5B, kSez5C, kFine}));
    kl::setRawCommandLine(QString());

    g_ModoEsecuzione = QStringLiteral("DEBUG");
    stampa(QStringLiteral("Frontespizio"));
    g_ModoEsecuzione.clear();
    EXPECT_EQ(log.stati(), QStringList({kFront, kFine}));
    EXPECT_EQ(device->endedJobs().size(), 1u);

    const QString struttura = g_StrutturaProgetto;
    g_StrutturaProgetto = QStringLiteral("X");
    stampa(QStringLiteral("NonRend"));
    g_StrutturaProgetto = struttura;
    EXPECT_EQ(log.stati(), QStringList({kSez5C, kFine}));
    EXPECT_FALSE(device->endedJobs().empty());

    sql("DELETE FROM Rendiconti");
    stampa();
    const QString eventi = log.eventi.join(QLatin1Char('|'));
    EXPECT_TRUE(eventi.contains("0|" + kSez2 + "|100|pausa 1000|0|" + kSez34)) << eventi.toStdString();
    EXPECT_EQ(log.lavoriPerStato().at(kSez2), 0u);
    dialogs.expectMessage(QStringLiteral("Non è ancora stata gestita la sez2 da rendiconto"))
        .withTitle(QStringLiteral("Stampa Sez.2"));
    stampa(QStringLiteral("Sez2"));
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({kSez2, kFine}));
}

}  // namespace
