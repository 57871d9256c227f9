// The unlock window's display logic: the latest local request, the boxes
// it fills, the commands it enables, the motivation sent and the local
// record of a central request.

#include "UnlockFixture.h"

#include "core/Globals.h"
#include "rendiconto/unlock/UnlockMotivation.h"
#include "rendiconto/unlock/UnlockRecord.h"
#include "rendiconto/unlock/UnlockRequest.h"

namespace {

class UnlockRequestTest : public UnlockFixture {
protected:
    UnlockRequestTest() { costruisci(); }
};

TEST_F(UnlockRequestTest, TheLatestLocalRequestOfTheDossier) {
    EXPECT_EQ(CaricaUltimaRichiesta().Tipologia, "") << "no request";

    richiestaLocale("15/01/2009", "CO", "5", "Prima");
    richiestaLocale("02/03/2009", "RE", "2", "Seconda");
    richiestaLocale("20/03/2009", "RC", "9", "Stato sconosciuto");  // no description: not seen
    sql("INSERT INTO SbloccoPratica (ConvChiaveUtente, DataRichiestaSblocco, TipologiaSblocco, StatoSblocco, "
        "Motivazione) VALUES ('2009/9999', #04/01/2009#, 'CO', '1', 'Altra pratica')");
    const RichiestaSbloccoLocale r = CaricaUltimaRichiesta();
    EXPECT_EQ(r.Tipologia, "RE");
    EXPECT_EQ(r.DataRichiesta, "02/03/2009") << "newest date first, compared as dates";
    EXPECT_EQ(r.Stato, "2");
    EXPECT_EQ(r.DescrizioneStato, "RICHIESTA SBLOCCO AUTORIZZATA");
    EXPECT_EQ(r.Motivazione, "Seconda");

    // A dossier number holding a quote is a value, not SQL.
    g_NumPratica = "2009/12'34";
    richiestaLocale("01/02/2009", "CO", "1");
    EXPECT_EQ(CaricaUltimaRichiesta().DescrizioneStato, "RICHIESTA SBLOCCO PRATICA");
    EXPECT_EQ(DescrizioneStatoSblocco("4"), "RICHIESTA SBLOCCO ANNULLATA");
    EXPECT_EQ(DescrizioneStatoSblocco("9"), "");
}

TEST_F(UnlockRequestTest, OnlyTheGroupOfTheLatestRequestChanges) {
    RiquadriSblocco riquadri;
    riquadri.RE = {"15/01/2009", "RICHIESTA SBLOCCO RIFIUTATA", "Vecchia"};
    MostraUltimaRichiesta(riquadri, {"RC", "02/03/2009", "2", "RICHIESTA SBLOCCO AUTORIZZATA", "Nuova"});
    EXPECT_EQ(riquadri.RC.DataRichiesta, "02/03/2009");
    EXPECT_EQ(riquadri.RC.Stato, "RICHIESTA SBLOCCO AUTORIZZATA");
    EXPECT_EQ(riquadri.RC.Motivazione, "Nuova");
    EXPECT_EQ(riquadri.RE.Motivazione, "Vecchia") << "the other groups keep what they show";
    EXPECT_EQ(riquadri.CO.DataRichiesta, "");

    MostraUltimaRichiesta(riquadri, {});
    for (const GruppoSblocco* g : {&riquadri.RE, &riquadri.RC, &riquadri.CO})
        EXPECT_TRUE(g->DataRichiesta.isEmpty() && g->Stato.isEmpty() && g->Motivazione.isEmpty());
}

TEST_F(UnlockRequestTest, TheCommandsByTheLatestRequestAndTheDossierFlags) {
    using C = ComandiSblocco;
    struct Case {
        const char* nome;
        QString tipo, stato;
        bool rendicontoTrasmesso;
        QString autocertificato;
        bool consuntivoStampato, revisoreRichiesto;
        C atteso;
    };
    //                                   RE     RC     CO     ScRE   ScRC   ScCO
    const C nessuno{false, false, false, false, false, false};
    const Case cases[] = {
        {"none, nothing printed", "", "", false, "S", false, false, nessuno},
        {"none, consuntivo printed", "", "", false, "S", true, false, {false, false, true, false, false, false}},
        {"none, auditor requested", "", "", false, "N", false, true, {false, false, true, false, false, false}},
        {"none, final report transmitted, self-certified",
         "",
         "",
         true,
         "S",
         true,
         true,
         {true, true, false, false, false, false}},
        {"none, final report transmitted, not self-certified",
         "",
         "",
         true,
         "N",
         false,
         false,
         {true, true, true, false, false, false}},
        {"RE sent", "RE", "1", true, "N", true, true, {false, false, false, true, false, false}},
        {"RE authorised", "RE", "2", true, "N", true, true, {false, false, false, true, false, false}},
        {"RC authorised", "RC", "2", false, "S", true, true, {false, false, false, false, true, false}},
        {"CO sent", "CO", "1", false, "S", true, true, {false, false, false, false, false, true}},
        {"CO carried out", "CO", "3", false, "S", true, false, {false, false, true, false, false, false}},
        {"RE cancelled, transmitted", "RE", "4", true, "S", true, true, {true, true, false, false, false, false}},
        {"RC refused", "RC", "5", false, "N", false, false, nessuno},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        g_RendicontoTrasmesso = c.rendicontoTrasmesso;
        g_Autocertificato = c.autocertificato;
        g_ConsuntivoStampato = c.consuntivoStampato;
        g_RevisoreRichiesto = c.revisoreRichiesto;
        C comandi{true, true, true, true, true, true};
        AbilitaComandiSblocco(comandi, {c.tipo, "15/01/2009", c.stato, "", ""});
        EXPECT_EQ(comandi.RichiestaRE, c.atteso.RichiestaRE);
        EXPECT_EQ(comandi.RichiestaRC, c.atteso.RichiestaRC);
        EXPECT_EQ(comandi.RichiestaCO, c.atteso.RichiestaCO);
        EXPECT_EQ(comandi.ScaricaRE, c.atteso.ScaricaRE);
        EXPECT_EQ(comandi.ScaricaRC, c.atteso.ScaricaRC);
        EXPECT_EQ(comandi.ScaricaCO, c.atteso.ScaricaCO);
    }
    // A state the window does not know changes nothing.
    C comandi{true, false, true, false, true, false};
    AbilitaComandiSblocco(comandi, {"RE", "15/01/2009", "7", "", ""});
    EXPECT_TRUE(comandi.RichiestaRE && !comandi.RichiestaRC && comandi.RichiestaCO && !comandi.ScaricaRE &&
                comandi.ScaricaRC && !comandi.ScaricaCO);
}

TEST_F(UnlockRequestTest, TheMotivationAsTheWriteServiceTakesIt) {
    struct Case {
        QString motivazione;
        QString inviata;
    };
    const Case cases[] = {
        {"Errore d'importo + IVA", "Errore+d''importo+piu''''+IVA"},
        {"Già stampato\r\nmodello", "Gia''+stampato+modello"},
        {"  perché   così\r\n\r\n", "perche''+cosi''"},
        {"+ IVA", "piu''''+IVA"},
        {"è più", "e''+piu''"},
        {QString(200, u'à'), QString("a''").repeated(85)},
        // The final "+" goes before the cut, so the cut may end on one.
        {QString(254, u'x') + " y", QString(254, u'x') + "+"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PreparaMotivazione(c.motivazione), c.inviata) << c.motivazione.toStdString();
    // Cut after the replacements, then a leading "+" removed again.
    EXPECT_EQ(PreparaMotivazione("a" + QString(300, u'x')).size(), 255);
}

TEST_F(UnlockRequestTest, TheCentralRequestRecordedLocally) {
    const auto centrale = [](const QString& data, const QString& tipo, const QString& stato,
                             const QString& dataSblocco = "") {
        return RecordSbloccoCentrale{data, tipo, stato, "20/03/2009", dataSblocco, "Motivo+centrale"};
    };
    // A new request, then its changes of state.
    EXPECT_TRUE(AggiornaSbloccoPratica(centrale("15/01/2009", "RE", "1")));
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|RE|1|<null>|Motivo+centrale"});
    EXPECT_TRUE(AggiornaSbloccoPratica(centrale("15/01/2009", "RC", "2", "16/01/2009")));
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|RC|2|<null>|Motivo+centrale"})
        << "an existing row keeps its unlock date";
    EXPECT_TRUE(AggiornaSbloccoPratica(centrale("15/01/2009", "RC", "5")));
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|RC|5|15/01/2009|Motivo+centrale"})
        << "a refusal takes the request date";

    EXPECT_TRUE(AggiornaSbloccoPratica(centrale("02/03/2009", "CO", "3", "05/03/2009")));
    EXPECT_TRUE(AggiornaSbloccoPratica(centrale("03/03/2009", "CO", "5", "05/03/2009")));
    EXPECT_EQ(richiesteLocali(),
              (QStringList{"15/01/2009|RC|5|15/01/2009|Motivo+centrale", "02/03/2009|CO|3|05/03/2009|Motivo+centrale",
                           "03/03/2009|CO|5|03/03/2009|Motivo+centrale"}));

    // Nothing recorded for a record that is not a request.
    EXPECT_FALSE(AggiornaSbloccoPratica(centrale("04/03/2009", "CO", "")));
    for (const QString stato : {"0", "6", "7", "9", "+3", "-5", "1.0", "x"})
        EXPECT_FALSE(AggiornaSbloccoPratica(centrale("04/03/2009", "CO", stato))) << stato.toStdString();
    EXPECT_FALSE(AggiornaSbloccoPratica(centrale("", "CO", "1")));
    EXPECT_FALSE(AggiornaSbloccoPratica(centrale("04/03/2009", "CO", "1", "ieri")));
    EXPECT_FALSE(AggiornaSbloccoPratica({"04/03/2009", "CO", "1", "20/03/2009", "", ""}))
        << "the motivation is required";
    // A type or a motivation its column cannot hold as received is named,
    // never cut.
    const struct {
        RecordSbloccoCentrale record;
        QString campo;
    } testi[] = {
        {{"04/03/2009", "COX", "1", "20/03/2009", "", "Motivo"}, "tipologia"},
        {{"04/03/2009", QString("C") + QChar(0), "1", "20/03/2009", "", "Motivo"}, "tipologia"},
        {{"04/03/2009", "CO", "1", "20/03/2009", "", QString(256, u'm')}, "motivazione"},
        {{"04/03/2009", "CO", "1", "20/03/2009", "", "Mot" + QString(QChar(0)) + "ivo"}, "motivazione"},
    };
    for (const auto& k : testi) {
        EXPECT_TRUE(CampoSbloccoRifiutato(k.record).contains("Il campo " + k.campo + " ")) << k.campo.toStdString();
        EXPECT_FALSE(AggiornaSbloccoPratica(k.record));
    }
    EXPECT_TRUE(CampoSbloccoRifiutato({"04/03/2009", "CO", "1", "20/03/2009", "", QString(255, u'm')}).isEmpty());
    EXPECT_EQ(richiesteLocali().size(), 3);
    EXPECT_TRUE(dialogs.shown().empty());

    RimuoviRichiestaSblocco("02/03/2009");
    EXPECT_EQ(richiesteLocali().size(), 2);
}

}  // namespace
