// The approved figures of the six R/1 forms (current, older and
// second-revision, of the M and P layouts), printed from a sample folder
// laid out as tools/make-sample-folder lays it out, with nothing run before:
// every spending table shows the dossier's own approved budget, and the
// same figures whatever was printed before.

#include "r1print/R1Fixture.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/current/R1PrintDriver.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/ModelloRendiconti.h"
#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/ModelloRendicontiP.h"
#include "r1print/oldp/StatoRendicontiP.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/PFormState.h"
#include "r1print/p/R1PrintDriverP.h"
#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/ModelloR1II.h"
#include "r1print/rev2/StatoRendicontiII.h"
#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/ModelloR1IIP.h"
#include "r1print/rev2/p/StatoStampaIIP.h"

#include "core/Globals.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "r1print/control/R1PrintGlobals.h"
#include "support/fixtures/DatabaseListing.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <map>

namespace {

namespace fx = kl::test::fixture;

enum class Modulo { CorrenteM, VecchioM, RevisioneM, CorrenteP, VecchioP, RevisioneP };

const char* nome(Modulo m) {
    switch (m) {
    case Modulo::CorrenteM: return "current M";
    case Modulo::VecchioM: return "older M";
    case Modulo::RevisioneM: return "second-revision M";
    case Modulo::CorrenteP: return "current P";
    case Modulo::VecchioP: return "older P";
    case Modulo::RevisioneP: return "second-revision P";
    }
    return "";
}

class ApprovedFigures : public R1Fixture {
protected:
    // The sample folder of the form's layout, as make-sample-folder lays it
    // out (--older-rules, --p-layout, --older-p-layout); with
    // `macrovociSullaVoce1` the directive's macro-items on item 1, as the
    // fixture maps them, and the statements on them.
    void layOut(Modulo m, bool macrovociSullaVoce1 = false) {
        dossier.addConfirmedClosingDeclarationsSample();
        dossier.addConsuntivoReceiptsSample();
        if (!macrovociSullaVoce1) dossier.alignMacroItemsWithStatementsSample();
        int direttiva = fx::kCodDiret;
        if (m == Modulo::VecchioM || m == Modulo::VecchioP) direttiva = 61;
        const bool layoutP = m == Modulo::CorrenteP || m == Modulo::VecchioP || m == Modulo::RevisioneP;
        if (direttiva != fx::kCodDiret || layoutP) dossier.underDirective(direttiva, layoutP ? "P" : "M");
        if (layoutP) dossier.addBudgetHoursSample();
        buildR1();
        sql("UPDATE Direttiva SET StrutturaDirettiva = 'L1' WHERE StrutturaDirettiva IS NULL OR "
            "StrutturaDirettiva = ''");
        sql("UPDATE Direttiva SET TipoCreaOperazione = 'M' WHERE TipoCreaOperazione IS NULL OR "
            "TipoCreaOperazione = ''");
        g_CodDiret = static_cast<quint8>(direttiva);
        if (macrovociSullaVoce1) {
            sql("UPDATE Consuntivi SET Cod_Spesa_M = 1");
            sql("UPDATE Riconosciuti SET Cod_Spesa_M = 1");
        }
        ASSERT_TRUE(kl::test::rowLines(*g_dbKL5500, "SELECT * FROM TblMaturati").isEmpty());
    }

    // The form's own print state.
    R1PageState& statoDi(Modulo m) {
        switch (m) {
        case Modulo::CorrenteM: return corrente;
        case Modulo::VecchioM: return vecchioM;
        case Modulo::RevisioneM: return revisioneM;
        case Modulo::CorrenteP: return correnteP;
        case Modulo::VecchioP: return vecchioP;
        case Modulo::RevisioneP: return revisioneP;
        }
        return corrente;
    }

    // The form's print of one section ("Sez1") or of the whole R/1 (the
    // empty text), as its window's print runs it: a draft, or the
    // definitive print.
    void print(Modulo m, const QString& sezione, bool definitiva = false) {
        device->clear();
        g_SezioneDaStampare = sezione;
        g_TipoStampa = definitiva ? QStringLiteral("Definitiva") : QStringLiteral("Bozza");
        R1PageState& s = statoDi(m);
        s.DicituraStampa = definitiva ? QStringLiteral("ORIGINALE") : QStringLiteral("BOZZA");
        s.StampaBozza = !definitiva;
        switch (m) {
        case Modulo::CorrenteM:
            CaricaDatiIntestazioneR1(corrente);
            StampaModelloR1(corrente);
            break;
        case Modulo::VecchioM:
            CaricaDatiRendiconto(vecchioM);
            StampaModelloR1(vecchioM);
            break;
        case Modulo::RevisioneM:
            CaricaDatiIntestazione(revisioneM);
            StampaModelloR1(revisioneM);
            break;
        case Modulo::CorrenteP:
            CaricaDatiIntestazioneR1(correnteP, OpzioniDatiIntestazioneP());
            StampaModelloR1(correnteP);
            break;
        case Modulo::VecchioP:
            CaricaDatiStampa(vecchioP);
            StampaModelloR1(vecchioP);
            break;
        case Modulo::RevisioneP:
            CaricaDatiStampa(revisioneP);
            StampaModelloR1(revisioneP);
            break;
        }
        g_SezioneDaStampare.clear();
    }

    // Section 1 of the form, as its window's print of "Sez1" runs it.
    void printSection1(Modulo m) { print(m, QStringLiteral("Sez1")); }

    // The approved cell of a spending row of a job: the first amount after
    // the row's description.
    QString approvato(const QString& riga, int job) const {
        const QStringList celle = row(riga, 0, job).split(QStringLiteral(" | "));
        return celle.size() > 1 ? celle.at(1).trimmed() : QString();
    }

    // The stored budget of a macro-item group over activities, as the
    // approved cell prints it.
    static QString budget(const QString& attivita, int gruppoM) {
        const QStringList somma = kl::test::
            rowLines(*g_dbKL5500,
                     QStringLiteral(
                         "SELECT Sum(A.TotEuro) FROM (Corsi_Spese_Approvate AS A INNER JOIN CdC_Ms AS M ON "
                         "(A.Cod_Gruppo = M.Cod_Gruppo) AND (A.Cod_Spesa = M.Cod_Spesa)) INNER JOIN "
                         "Centri_di_Costo AS C ON A.Cod_Gruppo = C.Cod_Gruppo WHERE C.Concorre_Calcolo = 'S' AND "
                         "M.CodDiret = %1 AND M.Cod_Gruppo_M = %2 AND A.IdAttivita IN (%3)")
                         .arg(g_CodDiret)
                         .arg(gruppoM)
                         .arg(attivita));
        return QStringLiteral("E.  ") + kl::Format(kl::Variant(somma.value(0).toDouble()), QStringLiteral("#,##0.00"));
    }

    // The jobs of a print whose texts hold `testo`.
    std::vector<int> jobsWith(const QString& testo) const {
        std::vector<int> jobs;
        for (int j = 0; j < static_cast<int>(device->endedJobs().size()); ++j)
            for (const kl::TextItem& t : device->endedJobs().at(j).pages.at(0).texts())
                if (t.text == testo) {
                    jobs.push_back(j);
                    break;
                }
        return jobs;
    }

    // What the print shows of the approved budget: the general expenses'
    // (or, with the directive's macro-items on item 1, the direct costs')
    // and the indirect costs' approved cells of every job.
    QStringList approvedCells() const {
        QStringList celle;
        for (int j = 0; j < static_cast<int>(device->endedJobs().size()); ++j)
            celle << approvato("Spese generali", j) + approvato("Totale costi diretti", j) + " / " +
                         approvato("Totale costi indiret", j);
        return celle;
    }

    R1PageState corrente;
    StatoRendiconti vecchioM;
    StatoRendicontiII revisioneM;
    StatoStampaR1P correnteP;
    StatoRendicontiP vecchioP;
    StatoStampaIIP revisioneP;
};

class ApprovedFiguresOfEachForm : public ApprovedFigures,
                                  public ::testing::WithParamInterface<std::tuple<Modulo, bool>> {};

// The course's, the intervention's and the overall-data page show the
// stored budget: the activity's own, and the dossier's reported principal
// activities' (the course and the intervention) summed, the indirect costs
// among the general expenses; the private contribution's row of the
// overall-data page names it and marks it approved, but on the current M
// form, which prints its approved budget as every macro-item's. So too with
// the fixture's own macro-items on item 1, the direct and indirect costs
// apart and the private contribution out of the budget, while the budget is
// kept on item 0.
TEST_P(ApprovedFiguresOfEachForm, TheSpendingTablesShowTheStoredBudget) {
    const auto [m, voce1] = GetParam();
    SCOPED_TRACE(std::string(nome(m)) + (voce1 ? ", macro-items on item 1" : ""));
    layOut(m, voce1);
    printSection1(m);
    const QString corso = QString::number(fx::kCorso);
    const QString pratica = QStringLiteral("%1, %2").arg(fx::kCorso).arg(fx::kIntervento);
    const QString generali = voce1 ? QStringLiteral("Totale costi diretti") : QStringLiteral("Spese generali");
    const std::vector<int> pagineCorso = jobsWith(QStringLiteral("Progr.   0"));
    ASSERT_FALSE(pagineCorso.empty());
    EXPECT_EQ(approvato(generali, pagineCorso.front()), budget(corso, 11));
    const std::vector<int> pagineIntervento =
        jobsWith(QStringLiteral("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    ASSERT_FALSE(pagineIntervento.empty());
    EXPECT_EQ(approvato(generali, pagineIntervento.front()), budget(QString::number(fx::kIntervento), 11));
    const std::vector<int> datiComplessivi =
        jobsWith(QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"));
    ASSERT_EQ(datiComplessivi.size(), 1u);
    EXPECT_EQ(approvato(generali, datiComplessivi.front()), budget(pratica, 11));
    if (voce1) {
        EXPECT_EQ(approvato("Totale costi indiret", pagineCorso.front()), budget(corso, 12));
        EXPECT_EQ(approvato("Totale costi indiret", datiComplessivi.front()), budget(pratica, 12));
    } else {
        EXPECT_FALSE(printed(QStringLiteral("Totale costi indiret")));
    }
    // The current M form's page prints the approved budget of the private
    // contribution, where its group counts in the budget.
    QString privato = QStringLiteral("approvato");
    if (m == Modulo::CorrenteM) privato = voce1 ? QString() : budget(pratica, 17);
    EXPECT_EQ(approvato("Contributo privato", datiComplessivi.front()), privato);

    // A second print, its activity pages read before its overall data as
    // the first's were, shows the same.
    const QStringList prima = approvedCells();
    printSection1(m);
    EXPECT_EQ(approvedCells(), prima);
}

INSTANTIATE_TEST_SUITE_P(SixForms, ApprovedFiguresOfEachForm,
                         ::testing::Combine(::testing::Values(Modulo::CorrenteM, Modulo::VecchioM, Modulo::RevisioneM,
                                                              Modulo::CorrenteP, Modulo::VecchioP, Modulo::RevisioneP),
                                            ::testing::Bool()));

// Printed after the current form of its layout, whose pages rebuild the
// approved totals, or first, a second-revision form shows the same approved
// figures.
class ApprovedFiguresWhateverRanBefore : public ApprovedFigures,
                                         public ::testing::WithParamInterface<std::pair<Modulo, Modulo>> {};

TEST_P(ApprovedFiguresWhateverRanBefore, TheSameFiguresAfterTheCurrentForm) {
    const auto [revisione, corrente] = GetParam();
    SCOPED_TRACE(nome(revisione));
    layOut(revisione);
    printSection1(revisione);
    const QStringList primo = approvedCells();
    ASSERT_FALSE(primo.isEmpty());
    printSection1(corrente);
    printSection1(revisione);
    EXPECT_EQ(approvedCells(), primo);
}

INSTANTIATE_TEST_SUITE_P(SecondRevision, ApprovedFiguresWhateverRanBefore,
                         ::testing::Values(std::pair{Modulo::RevisioneM, Modulo::CorrenteM},
                                           std::pair{Modulo::RevisioneP, Modulo::CorrenteP}));

// What a print leaves in the databases: every table's rows, sorted, but
// the rows a page of the form writes by its own rules.
using Tabelle = std::map<QString, QStringList>;

Tabelle tabelle(kl::Database& db, const std::function<QString(const QString&)>& scritte) {
    Tabelle t;
    for (const auto& def : db.tableDefs()) {
        const QString nome = def->name();
        const QString escluse = scritte(nome);
        QStringList righe = kl::test::rowLines(db, QStringLiteral("SELECT * FROM [") + nome + QStringLiteral("]") +
                                                       (escluse.isEmpty() ? QString()
                                                                          : QStringLiteral(" WHERE NOT (") + escluse +
                                                                                QStringLiteral(")")));
        righe.sort();
        t[nome] = righe;
    }
    return t;
}

// A form and a print kind.
struct Stampa {
    Modulo modulo;
    bool definitiva;
};

class APrintOfEachForm : public ApprovedFigures, public ::testing::WithParamInterface<Stampa> {
protected:
    // The work tables the form's pages fill, whole: the expected value's;
    // the current forms' course page loads the course's approved budget by
    // item.
    static QString scritte(Modulo m, const QString& tabella) {
        if (tabella == QLatin1String("StampaVA_P")) return QStringLiteral("1 = 1");
        const bool corrente = m == Modulo::CorrenteM || m == Modulo::CorrenteP;
        if (corrente && tabella == QLatin1String("TblMaturatiParziali")) return QStringLiteral("1 = 1");
        return {};
    }
};

// A whole print, draft or definitive, from a sample whose closing
// declarations hold private contributions that no longer match the
// computed ones (as after a later download of the approved data), with the
// maturato stored: every table of both databases is as it was, but for the
// work tables the form's pages fill: the closing private contributions stay
// as the declarations sent them, the maturato as it was stored.
TEST_P(APrintOfEachForm, WritesOnlyWhatItsPagesWrite) {
    const Stampa stampa = GetParam();
    SCOPED_TRACE(std::string(nome(stampa.modulo)) + (stampa.definitiva ? ", definitive" : ", draft"));
    dossier.addCompleteFinalReportSample();
    layOut(stampa.modulo);
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 777 WHERE Quadrimestre = 99");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 0, 58500)");
    const auto filtro = [m = stampa.modulo](const QString& t) { return scritte(m, t); };
    const Tabelle localePrima = tabelle(*g_dbKL5500, filtro);
    const Tabelle ricevutePrima = tabelle(*g_cnVX7310, filtro);

    print(stampa.modulo, QString(), stampa.definitiva);
    ASSERT_FALSE(device->endedJobs().empty());

    const Tabelle localeDopo = tabelle(*g_dbKL5500, filtro);
    for (const auto& [nome, righe] : localePrima) EXPECT_EQ(localeDopo.at(nome), righe) << nome.toStdString();
    const Tabelle ricevuteDopo = tabelle(*g_cnVX7310, filtro);
    for (const auto& [nome, righe] : ricevutePrima) EXPECT_EQ(ricevuteDopo.at(nome), righe) << nome.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SixFormsDraftAndDefinitive, APrintOfEachForm,
                         ::testing::Values(Stampa{Modulo::CorrenteM, false}, Stampa{Modulo::CorrenteM, true},
                                           Stampa{Modulo::VecchioM, false}, Stampa{Modulo::VecchioM, true},
                                           Stampa{Modulo::RevisioneM, false}, Stampa{Modulo::RevisioneM, true},
                                           Stampa{Modulo::CorrenteP, false}, Stampa{Modulo::CorrenteP, true},
                                           Stampa{Modulo::VecchioP, false}, Stampa{Modulo::VecchioP, true},
                                           Stampa{Modulo::RevisioneP, false}, Stampa{Modulo::RevisioneP, true}));

// The course's private contribution accrued by its paying trainees
// (counting code 14: 7 of the 12 approved, 1,166.67 of 2,000.00), as its
// sent closing declaration and the section-1 confirmation stored it: a
// draft of the current form of each layout leaves both as they were.
class APrivateContributionByTrainees : public ApprovedFigures, public ::testing::WithParamInterface<Modulo> {};

TEST_P(APrivateContributionByTrainees, SurvivesADraft) {
    const Modulo m = GetParam();
    SCOPED_TRACE(nome(m));
    layOut(m);
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12 WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 7 WHERE IdAttivita = 1001 AND Quadrimestre = 99 AND Cod_Gruppo = 17");
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 1166.67 WHERE IdAttivita = 1001 AND Quadrimestre = 99");
    for (const char* riga : {"(1001, 11, 0, 58500)", "(1001, 12, 0, 4000)", "(1001, 17, 0, 1166.67)"})
        sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES ") +
            QLatin1String(riga));
    const QString chiusura =
        QStringLiteral("SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = 1001 AND Quadrimestre = 99");
    const QString maturato =
        QStringLiteral("SELECT Cod_Gruppo_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1001 ORDER BY Cod_Gruppo_M");
    const QStringList contributo = kl::test::rowLines(*g_dbKL5500, chiusura);
    ASSERT_EQ(contributo.size(), 1);
    ASSERT_DOUBLE_EQ(contributo.first().toDouble(), 1166.67);
    const QStringList macrovoci = kl::test::rowLines(*g_dbKL5500, maturato);
    ASSERT_EQ(macrovoci.size(), 3);

    print(m, QString());
    ASSERT_FALSE(device->endedJobs().empty());
    EXPECT_EQ(kl::test::rowLines(*g_dbKL5500, chiusura), contributo);
    EXPECT_EQ(kl::test::rowLines(*g_dbKL5500, maturato), macrovoci);
}

INSTANTIATE_TEST_SUITE_P(CurrentForms, APrivateContributionByTrainees,
                         ::testing::Values(Modulo::CorrenteM, Modulo::CorrenteP));

}  // namespace
