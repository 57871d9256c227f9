// The quote-share review's logic: the defaults written at opening, the
// totals, and the checks on the directive's items and on the receipts.

#include "../../core/DossierFixture.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "rendiconto/review/ReviewItems.h"
#include "rendiconto/review/ReviewOpening.h"
#include "rendiconto/review/ReviewSelection.h"
#include "rendiconto/review/ReviewTotals.h"

namespace {

using namespace kl::test::fixture;

// The rows of a select on the receipts database, cells joined by " ", rows
// by "; ".
QString righe(const QString& select) {
    QStringList elenco;
    const auto rs = g_cnVX7310->openRecordset(select, kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList celle;
        for (int i = 0; i < rs->fieldCount(); ++i)
            celle << (rs->field(i).isNull() ? QStringLiteral("Null") : CampoInStringa(rs->field(i), "str"));
        elenco << celle.join(' ');
    }
    return elenco.join(QStringLiteral("; "));
}

class ReviewTest : public DossierFixture {
protected:
    // Another dossier of the same receipts database, with an activity and
    // a quote share of the fixture's teaching receipt.
    void altraPratica(const QString& numPratica, int idAttivita) {
        dossier.addReceipts("Corsi")
            .set("IdAttivita", idAttivita)
            .set("TipoAttivita", "C")
            .set("GrupOpe", kGrupOpe)
            .set("Operatore", kOperatore)
            .set("NumPratica", numPratica);
        dossier.addQuoteShare(kGiustifDocenza, kAnnualitaNormale, idAttivita, "b", 1, 300, 10);
    }
    void cifReceipt(const QString& grupOpe, int operatore) {
        dossier.addReceipts("ElencoGiustif")
            .set("GrupOpe", grupOpe)
            .set("Operatore", operatore)
            .set("ProgrGiustificativo", kGiustifCif)
            .set("AnnualitaCif", kAnnualitaForfait)
            .set("TipoGiustif", kl::Variant::null())
            .set("DocumentoVidimato", false);
    }
};

TEST_F(ReviewTest, OpeningFillsOnlyTheEmptyDefaultsOfTheDossierAndOfItsOperator) {
    kl::ManualClock orologio(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    kl::ScopedClock installato(orologio);
    // Recorded amounts, 0 among them, are kept.
    dossier.addQuoteShare(kGiustifTutor, kAnnualitaNormale, kIntervento, "b", 2, 50, 10)
        .set("RiconosciutoQuotaParte", 0);
    dossier.addQuoteShare(kGiustifTutor, kAnnualitaNormale, kCorsoAccorpato, "b", 2, 80, 10)
        .set("RiconosciutoQuotaParte", 12.5);
    altraPratica("2009/9999", 2001);
    cifReceipt(kGrupOpe, kOperatore);
    cifReceipt("B", 900);
    // The CIF share without its count; the seat has two receipts of its
    // annuality, one of them on two sub-items.
    dossier.findReceipts("GiustifCorsi", "ProgrGiustificativo", kGiustifCif)
        ->set("TotDocumentiCif", kl::Variant::null());
    dossier.addSeatShare("000020", kAnnualitaForfait, "e", 1, 10);
    dossier.addSeatShare("000020", kAnnualitaForfait, "e", 2, 10);
    dossier.addSeatShare("000021", kAnnualitaForfait, "e", 1, 10);
    dossier.addFlatRateCifShare(kCorsoAccorpato, 100).set("TotDocumentiCif", 7);
    build();

    ScriviPredefinitiQuoteParte(kNumPratica);
    EXPECT_EQ(righe("SELECT IdAttivita, ProgrGiustificativo, CodVoceSpesa, CodSottoVoceSpesa, RiconosciutoQuotaParte, "
                    "TotDocumentiCif FROM GiustifCorsi ORDER BY IdAttivita, ProgrGiustificativo, CodSottoVoceSpesa"),
              "1001 000000 e 31 0 2; 1001 000001 b 1 2000 Null; 1001 000002 b 2 600 Null; 1001 000003 b 1 100 Null; "
              "1002 000000 e 31 0 7; 1002 000001 b 1 500 Null; 1002 000002 b 2 12,5 Null; "
              "1003 000002 b 2 0 Null; 2001 000001 b 1 Null Null");
    EXPECT_EQ(righe("SELECT GrupOpe, Operatore, DataQuietanza FROM ElencoGiustif WHERE ProgrGiustificativo = '000000' "
                    "ORDER BY GrupOpe"),
              "A 417 04/05/2026; B 900 Null")
        << "another operator's CIF receipt keeps its empty payment date";

    // A second opening changes nothing more.
    sqlReceipts("UPDATE GiustifSede SET AnnualitaCif = '2010'");
    orologio.setNow(QDateTime(QDate(2026, 5, 5), QTime(10, 0)));
    ScriviPredefinitiQuoteParte(kNumPratica);
    EXPECT_EQ(righe(
                  "SELECT TotDocumentiCif FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' ORDER BY IdAttivita"),
              "2; 7");
    EXPECT_EQ(righe("SELECT DataQuietanza FROM ElencoGiustif WHERE GrupOpe = 'A' AND ProgrGiustificativo = '000000'"),
              "04/05/2026");
}

TEST_F(ReviewTest, AFailingDefaultWritesNoneOfThem) {
    cifReceipt(kGrupOpe, kOperatore);
    build();
    {
        kl::db::StatementFailure guasto(QStringLiteral("UPDATE ElencoGiustif"), 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        EXPECT_EQ(errorNumberOf([] { ScriviPredefinitiQuoteParte(kNumPratica); }), 3035);
    }
    EXPECT_EQ(righe("SELECT Count(*) FROM GiustifCorsi WHERE RiconosciutoQuotaParte IS NULL"), "4");
    EXPECT_EQ(righe("SELECT Count(*) FROM ElencoGiustif WHERE DataQuietanza IS NULL"), "1");
}

TEST_F(ReviewTest, ContaDocumentiCifCountsTheAnnualitysDistinctSeatReceipts) {
    dossier.addSeatShare(kGiustifAffitto, kAnnualitaCifSede, "e", 2, 30);
    dossier.addSeatShare("000030", kAnnualitaCifSede, "e", 1, 30);
    build();
    EXPECT_EQ(ContaDocumentiCIF(kAnnualitaCifSede), 2);
    EXPECT_EQ(ContaDocumentiCIF("2005"), 0);
}

// Activity 1003 alone holds the shares of these totals.
TEST_F(ReviewTest, TotalsSubtractCreditNotesAndAddTheFlatRateCifShareOnce) {
    kl::test::FixtureDossier::Receipt pagato;
    pagato.progr = QStringLiteral("000011");
    pagato.dataQuietanza = QDate(2009, 6, 1);
    dossier.addReceipt(pagato);
    kl::test::FixtureDossier::Receipt notaNonPagata;
    notaNonPagata.progr = QStringLiteral("000012");
    notaNonPagata.tipoGiustif = 4;
    dossier.addReceipt(notaNonPagata);
    const auto quota = [this](const char* progr, double lire, double riconosciuto) {
        dossier.addQuoteShare(progr, kAnnualitaNormale, kIntervento, "b", 1, 0, 100)
            .set("QuotaParte", lire)
            .set("RiconosciutoQuotaParte", riconosciuto);
    };
    quota("000011", 1000000, 500);
    quota("000012", 200000, 100);
    quota("000013", 50000, 40);  // no receipt row: no type
    dossier.addFlatRateCifShare(kIntervento, 70).set("RiconosciutoQuotaParte", 70);
    dossier.findReceipts("GiustifCorsi", "ProgrGiustificativo", kGiustifDocenza)->set("RiconosciutoQuotaParte", 1900);
    build();

    EXPECT_EQ(TotaleQuoteParteAttivita(kIntervento), "850000");
    EXPECT_EQ(TotaleQuoteParteAttivita(4242), "0") << "an activity without shares";
    const TotaliRiconosciuti totali = LeggiTotaliRiconosciuti(kIntervento, kNumPratica);
    EXPECT_DOUBLE_EQ(totali.attivita, 470);
    EXPECT_DOUBLE_EQ(totali.pratica, 2370) << "every activity of the dossier";
    EXPECT_DOUBLE_EQ(LeggiTotaliRiconosciuti(4242, kNumPratica).attivita, 0);

    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 0 WHERE ProgrGiustificativo <> '000012'");
    EXPECT_DOUBLE_EQ(LeggiTotaliRiconosciuti(kIntervento, kNumPratica).attivita, -100) << "credit notes alone";
    sqlReceipts("UPDATE GiustifCorsi SET QuotaParte = 0 WHERE ProgrGiustificativo <> '000012'");
    EXPECT_EQ(TotaleQuoteParteAttivita(kIntervento), "-200000");
}

TEST_F(ReviewTest, TheDirectivesChartTellsCifItemsFromTheOthers) {
    build();
    sqlReceipts("INSERT INTO VociSpesa VALUES ('f', 'Altri costi')");
    sqlReceipts("INSERT INTO VociSpesaDirettiva VALUES (60, '2009', 'f', 's')");
    EXPECT_EQ(VoceCIFDirettiva("e"), std::optional<bool>(true));
    EXPECT_EQ(VoceCIFDirettiva("b"), std::optional<bool>(false));
    EXPECT_EQ(VoceCIFDirettiva("f"), std::optional<bool>(false)) << "only a capital S";
    EXPECT_EQ(VoceCIFDirettiva("z"), std::nullopt);
    EXPECT_TRUE(VoceSpesaCIF("e - Costi indiretti di funzionamento", "e"));
    EXPECT_FALSE(VoceSpesaCIF("z - Voce tolta", "z")) << "an item the chart lacks";
    EXPECT_TRUE(DirettivaConVociCIF());
    EXPECT_TRUE(VoceRiepilogoCIF("e"));
    EXPECT_FALSE(VoceRiepilogoCIF("b"));

    // A view entry reads nothing: no connection is needed.
    ChiudiConnessioneVX7310();
    for (const QString& vista : {kVistaTutte, kVistaDelegate, kVistaDelegabili}) EXPECT_FALSE(VoceSpesaCIF(vista, "0"));
    ApriConnessioneVX7310("MULTIUTENZA");

    // The query compares as the database does, whatever the case.
    sqlReceipts("UPDATE VociSpesaDirettiva SET CostoIndirettoFunzionamento = 'N' WHERE CodVoceSpesa = 'e'");
    EXPECT_TRUE(DirettivaConVociCIF());
    sqlReceipts("UPDATE VociSpesaDirettiva SET CostoIndirettoFunzionamento = Null WHERE CodVoceSpesa = 'f'");
    EXPECT_FALSE(DirettivaConVociCIF());
}

TEST_F(ReviewTest, AnItemMissingFromTheChartEndsTheProgram) {
    build();
    impostaVersioneProgramma({5, 8, 7});
    dialogs
        .expectMessage(
            "E' stata riscontrata una anomalia in merito al piano dei conti utilizzato.\r\n"
            "La direttiva 60-2009 non prevede piu' la voce di spesa 'z'.\r\n"
            "Non è possibile continuare a lavorare su questa pratica. Il programma verrà terminato.\r\n"
            "Contattare l'assitenza riportando questo messaggio.")
        .withTitle("KL5500 ver.587")
        .withIcon(kl::Icon::Information);
    EXPECT_THROW(VoceRiepilogoCIF("z"), kl::ProgramEnded);
    resetVersioneProgramma();
}

TEST_F(ReviewTest, DelegableItemsAndReceiptsOnOtherTransmittedDossiers) {
    altraPratica("2009/7777", 2002);
    dossier.addActivity({.idAttivita = 2003, .denCorso = "Altra pratica"}).local.set("NumPratica", "2009/7777");
    dossier.addReceipts("CorsiVociDelega")
        .set("IdAttivita", kCorso)
        .set("CodVoceSpesa", "b")
        .set("CodSottoVoceSpesa", 2);
    build();
    EXPECT_TRUE(VoceSpesaDelegabile("b", "2", kCorso));
    EXPECT_FALSE(VoceSpesaDelegabile("b", "1", kCorso));
    EXPECT_FALSE(VoceSpesaDelegabile("b", "2", kCorsoAccorpato));

    EXPECT_FALSE(GiustificativoSuPraticaTrasmessa(kGiustifDocenza)) << "nothing transmitted";
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE NumPratica = '2009/1234'");
    EXPECT_FALSE(GiustificativoSuPraticaTrasmessa(kGiustifDocenza)) << "the current dossier does not count";
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    EXPECT_TRUE(GiustificativoSuPraticaTrasmessa(kGiustifDocenza));
    EXPECT_FALSE(GiustificativoSuPraticaTrasmessa(kGiustifTutor)) << "a receipt only of the current dossier";
    EXPECT_FALSE(RiconosciutoSuAltraPraticaTrasmessa(kGiustifDocenza)) << "its share there is not recognised";
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 0.01 WHERE IdAttivita = 2002");
    EXPECT_TRUE(RiconosciutoSuAltraPraticaTrasmessa(kGiustifDocenza));
    EXPECT_FALSE(RiconosciutoSuAltraPraticaTrasmessa(kGiustifTutor));
    EXPECT_TRUE(PraticaBloccataRendicon(kNumPratica));
    EXPECT_FALSE(PraticaBloccataRendicon("2009/0001"));
}

}  // namespace
