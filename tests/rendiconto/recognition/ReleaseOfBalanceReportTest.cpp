// The report fields of the release-of-balance report: their checks before
// confirmation, their saving in one transaction, the unchanged-data test,
// and the cleaning of the characteristics at the window's load.

#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "rendiconto/recognition/ReleaseOfBalanceReport.h"

namespace {

using namespace kl::test::fixture;

class ReleaseOfBalanceReportTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override { prepara(); }
    QString rigaVerbale() {
        return rows("SELECT NumVerbale, Format(DataVerbale, 'dd/mm/yyyy'), NoteVerbale, Esito FROM Rendiconti")
            .value(0);
    }
    static CampiVerbale valido() {
        return {"123", "15", "03", "2010", "Saldo di 6.000,00 euro", "P"};
    }
};

TEST_F(ReleaseOfBalanceReportTest, TheConfirmationChecksRefuseOrInformInOrder) {
    const QString data = "Data verbale non valida o mancante";
    const QString futura = "La data del verbale non puo' essere successiva alla data odierna.";
    const QString numero =
        "Numero verbale non ancora richiesto. Sarà necessario per effettuare la stampa e la trasmissione del mod. R/1 "
        "certificato.";
    const struct {
        const char* caso;
        std::function<void(CampiVerbale&)> modifica;
        QDate centrale;
        QString messaggio;
        bool valido;
        CampoVerbale campo;
    } casi[] = {
        {"valid", [](CampiVerbale&) {}, {}, "", true, CampoVerbale::Nessuno},
        {"31 April", [](CampiVerbale& c) { c.giorno = "31", c.mese = "04"; }, {}, data, false, CampoVerbale::Giorno},
        {"empty day", [](CampiVerbale& c) { c.giorno.clear(); }, {}, data, false, CampoVerbale::Giorno},
        {"day 32", [](CampiVerbale& c) { c.giorno = "32"; }, {}, data, false, CampoVerbale::Giorno},
        {"month 13", [](CampiVerbale& c) { c.giorno = "05", c.mese = "13"; }, {}, data, false, CampoVerbale::Giorno},
        {"month 0", [](CampiVerbale& c) { c.mese = "00"; }, {}, data, false, CampoVerbale::Giorno},
        {"after the central date", [](CampiVerbale&) {}, QDate(2010, 3, 14), futura, false, CampoVerbale::Giorno},
        {"on the central date", [](CampiVerbale&) {}, QDate(2010, 3, 15), "", true, CampoVerbale::Nessuno},
        {"a future date without a request", [](CampiVerbale& c) { c.anno = "2099"; }, {}, "", true,
         CampoVerbale::Nessuno},
        {"empty note", [](CampiVerbale& c) { c.note.clear(); }, {}, "Inserire le note", false, CampoVerbale::Note},
        {"empty outcome", [](CampiVerbale& c) { c.esito.clear(); }, {}, "Indicare l'esito", false,
         CampoVerbale::Esito},
        {"no number yet: informs only", [](CampiVerbale& c) { c.numero.clear(); }, {}, numero, true,
         CampoVerbale::Nessuno},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        CampiVerbale campi = valido();
        k.modifica(campi);
        if (!k.messaggio.isEmpty())
            dialogs.expectMessage(k.messaggio)
                .withTitle("Verifica dati")
                .withIcon(k.valido ? kl::Icon::Information : kl::Icon::Critical);
        const VerificaVerbale esito = VerifRec(campi, k.centrale);
        dialogs.verify();
        EXPECT_EQ(esito.valido, k.valido);
        EXPECT_EQ(esito.campo, k.campo);
    }
}

TEST_F(ReleaseOfBalanceReportTest, WithTheTraineeDeductionStaleAmountsAreToldButDoNotRefuse) {
    g_DecurtazioneAllievi = true;
    dialogs.expectMessage(
        "Non è stato possibile calcolare l'importo delle decurtazioni (caratteristiche e monte ore allievi) per tutte "
        "le attività della pratica.\r\nPer poter effettuare la stampa e la trasmissione del modello R1 sarà "
        "necessario completare successivamente questa sezione.")
        .withTitle("Verifica dati")
        .withIcon(kl::Icon::Information);
    EXPECT_TRUE(VerifRec(valido(), {}).valido);
    dialogs.verify();
}

TEST_F(ReleaseOfBalanceReportTest, TheFieldsAreSavedAsTypedAndReadBackUnchanged) {
    const DatiVerbaleRendiconto vuoti = LeggiDatiVerbale();
    const CampiVerbale iniziali = CampiDaDatiVerbale(vuoti);
    EXPECT_EQ(iniziali.numero + iniziali.giorno + iniziali.mese + iniziali.anno + iniziali.note + iniziali.esito, "");
    EXPECT_TRUE(DatiInvariati(vuoti, iniziali));

    const struct {
        CampiVerbale campi;
        QString riga;
    } casi[] = {
        {valido(), "123|15/03/2010|Saldo di 6.000,00 euro|P"},
        {{"", "01", "12", "2009", "Esito negativo", "N"}, "<null>|01/12/2009|Esito negativo|N"},
        {{"A12", "01", "12", "2009", "Esito negativo", "N"}, "<null>|01/12/2009|Esito negativo|N"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.riga.toStdString());
        EXPECT_FALSE(DatiInvariati(LeggiDatiVerbale(), k.campi));
        SalvaDatiVerbale(k.campi);
        EXPECT_EQ(rigaVerbale(), k.riga);
    }
    // What was stored, shown again, is unchanged; each field differs alone.
    const CampiVerbale letti = CampiDaDatiVerbale(LeggiDatiVerbale());
    EXPECT_EQ(letti.giorno + "/" + letti.mese + "/" + letti.anno, "01/12/2009");
    EXPECT_TRUE(DatiInvariati(LeggiDatiVerbale(), letti));
    for (QString CampiVerbale::*campo : {&CampiVerbale::numero, &CampiVerbale::giorno, &CampiVerbale::mese,
                                         &CampiVerbale::anno, &CampiVerbale::note, &CampiVerbale::esito}) {
        CampiVerbale altro = letti;
        altro.*campo += "9";
        EXPECT_FALSE(DatiInvariati(LeggiDatiVerbale(), altro));
    }
}

TEST_F(ReleaseOfBalanceReportTest, AFailedSaveLeavesTheRowAsItWas) {
    SalvaDatiVerbale(valido());
    CampiVerbale troppo = valido();
    troppo.numero = "9999999999";  // beyond a long
    troppo.note = "Altra nota";
    EXPECT_THROW(SalvaDatiVerbale(troppo), kl::AppError);
    EXPECT_EQ(rigaVerbale(), "123|15/03/2010|Saldo di 6.000,00 euro|P");
}

TEST_F(ReleaseOfBalanceReportTest, OneDigitDaysAndMonthsGetTheirZero) {
    EXPECT_EQ(AggiungiZero("5"), "05");
    EXPECT_EQ(AggiungiZero("12"), "12");
    EXPECT_EQ(AggiungiZero(""), "");
}

TEST_F(ReleaseOfBalanceReportTest, CharacteristicsWithoutADeductionOfTheProvinceAreCleaned) {
    caratteristica(kCorso, 1, "S", 20);  // a deduction of "TO": kept
    caratteristica(kCorso, 2, "N");      // no deduction entry: deleted
    caratteristica(kCorso, 3, "N");      // only another province's: deleted
    sql("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, CodCaratteristica, SigProv, "
        "PercDecurtazione) VALUES (1, 60, '2009', 3, 'AT', 40)");
    PulisciCaratteristiche();
    EXPECT_EQ(rows("SELECT CodCaratteristica FROM Caratteristiche"), QStringList{"1"});
}

TEST_F(ReleaseOfBalanceReportTest, TheActivityListShowsTheReportedActivitiesInOrder) {
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
    const QList<VoceAttivitaVerbale> voci = AttivitaVerbale();
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci[0].idAttivita, kCorso);
    EXPECT_EQ(voci[1].idAttivita, kCorsoAccorpato);
    EXPECT_TRUE(voci[0].testo.startsWith("1 - "));
    EXPECT_TRUE(voci[0].testo.endsWith(" - 0 - C - " + kDenCorso)) << voci[0].testo.toStdString();
    EXPECT_TRUE(voci[1].testo.endsWith(" - 1 - C - " + kDenCorsoAccorpato));
}

TEST_F(ReleaseOfBalanceReportTest, ACertifiedAnswerIsStoredOnItsCharacteristicOnly) {
    caratteristica(kCorso, 1, "", 20);
    caratteristica(kCorso, 2, "", 20);
    MemorizzaRispostaCertificata(kCorso, 1, 2, "N");
    EXPECT_EQ(rows("SELECT CodCaratteristica & RispostaCertificata FROM Caratteristiche ORDER BY CodCaratteristica"),
              (QStringList{"1", "2N"}));
    MemorizzaRispostaCertificata(kCorso, 1, 2, "");
    EXPECT_EQ(rows("SELECT CodCaratteristica & RispostaCertificata FROM Caratteristiche ORDER BY CodCaratteristica"),
              (QStringList{"1", "2"}));
}

}  // namespace
