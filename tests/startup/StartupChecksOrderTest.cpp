#include "startup/StartupChecks.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "startup/PatchMarker.h"
#include "startup/StartupStepLabel.h"

#include <QMap>
#include <QRegularExpression>

namespace {

// The start-up's procedures as the rows call them: each call is recorded as
// "<row> <procedure>"; questions and conditions answer from the script.
class ControlliRegistrati : public ControlliAvvio {
public:
    QStringList chiamate;
    QString riga;
    QMap<QString, bool> risposte;  // conditions and the question, by procedure
    QMap<QString, QString> testi;  // text results, by procedure

    bool risposta(const char* nome, bool predefinita) {
        registra(nome);
        return risposte.value(QLatin1String(nome), predefinita);
    }
    void registra(const char* nome) { chiamate << riga + QLatin1Char(' ') + QLatin1String(nome); }

    void UnisciPrefissiTelefonici() override { registra("UnisciPrefissiTelefonici"); }
    void TotaleSpeseApprovate() override { registra("TotaleSpeseApprovate"); }
    void Attendi() override { registra("Attendi"); }
    bool DirettiveConFlagForfaitCIF() override { return risposta("DirettiveConFlagForfaitCIF", true); }
    bool DirettiveConStrutturaDirettiva() override { return risposta("DirettiveConStrutturaDirettiva", true); }
    void AvvisaDirettivaNonAggiornata() override { registra("M1"); }
    void CreaCommittenteFittizio4_2013() override { registra("CreaCommittenteFittizio4_2013"); }
    void VerificaTabellaDirettiva4_2013() override { registra("VerificaTabellaDirettiva4_2013"); }
    void VerificaCorreggiConsuntivi4_2013() override { registra("VerificaCorreggiConsuntivi4_2013"); }
    bool PraticaGestisceCommittenti() override { return risposta("PraticaGestisceCommittenti", false); }
    bool R1Trasmis() override { return risposta("R1Trasmis", false); }
    void VerificaDatiCommittentiPratica() override { registra("VerificaDatiCommittentiPratica"); }
    void CorreggiRendicontatoMacrocorsi() override { registra("CorreggiRendicontatoMacrocorsi"); }
    bool VerificaMacrocorsiDirettiva39() override { return risposta("VerificaMacrocorsiDirettiva39", false); }
    bool ConfermaCorrezioneMacrocorsi39() override { return risposta("ConfermaCorrezioneMacrocorsi39", false); }
    void CreaCopiaBackUp() override { registra("CreaCopiaBackUp"); }
    void CorreggiMacrocorsiDirettiva39() override { registra("CorreggiMacrocorsiDirettiva39"); }
    void CorreggiFalsiAccorpati() override { registra("CorreggiFalsiAccorpati"); }
    void CorreggiSpese() override { registra("CorreggiSpese"); }
    void AllineaSpeseApprovateCorsi() override { registra("AllineaSpeseApprovateCorsi"); }
    void TotaleAllievi() override { registra("TotaleAllievi"); }
    bool EsisteSpesa19_1() override { return risposta("EsisteSpesa19_1", false); }
    void CreaValAttSpesa19_1() override { registra("CreaValAttSpesa19_1"); }
    void CorreggiDataFineProgetti() override { registra("CorreggiDataFineProgetti"); }
    bool EsisteFileApplicaPatch() override { return risposta("EsisteFileApplicaPatch", false); }
    void RicalcolaMaturatiTutteAttivita() override { registra("RicalcolaMaturatiTutteAttivita"); }
    void FormattaTotaliEuro() override { registra("FormattaTotaliEuro"); }
    void EliminaFileApplicaPatch() override { registra("EliminaFileApplicaPatch"); }
    void EliminaQueriesVuoto() override { registra("EliminaQueriesVuoto"); }
    void AdeguaParametriSpesa() override { registra("AdeguaParametriSpesa"); }
    void ImpostaRegole585_1_2006() override { registra("ImpostaRegole585_1_2006"); }
    void ImpostaRegole585_33_2006() override { registra("ImpostaRegole585_33_2006"); }
    void ImpostaRegole585_2_2005() override { registra("ImpostaRegole585_2_2005"); }
    void ImpostaRegole585_33_2006_Voci11e12() override { registra("ImpostaRegole585_33_2006_Voci11e12"); }
    void EliminaAziendeOrfane() override { registra("EliminaAziendeOrfane"); }
    QString ElencoPraticheDaAggiornare585() override {
        registra("ElencoPraticheDaAggiornare585");
        return testi.value("ElencoPraticheDaAggiornare585");
    }
    void AvvisaPraticheDaAggiornare585(const QString& elenco) override {
        registra("AvvisaPraticheDaAggiornare585");
        elencoAvvisato = elenco;
    }
    QString elencoAvvisato;
    bool RendicontoTrasmessoPratica() override { return risposta("RendicontoTrasmessoPratica", false); }
    bool DirettivaObbligoGiustificativi() override { return risposta("DirettivaObbligoGiustificativi", true); }
    void VerificaAllineamentoVX7310() override { registra("VerificaAllineamentoVX7310"); }
    void AllineaNazionalitaAllievi() override { registra("AllineaNazionalitaAllievi"); }
    void VerificaIscrizioniApprendistato() override { registra("VerificaIscrizioniApprendistato"); }
    void VerificaIscrizioniProgettiApprendistato() override { registra("VerificaIscrizioniProgettiApprendistato"); }
    QString verificaAssenzaCaratteristiche57_2006() override {
        registra("verificaAssenzaCaratteristiche57_2006");
        return testi.value("verificaAssenzaCaratteristiche57_2006");
    }
    void AvvisaAssenzaCaratteristiche57_2006(const QString&) override {
        registra("AvvisaAssenzaCaratteristiche57_2006");
    }
    void VerificaCheckListModuliApprendistato() override { registra("VerificaCheckListModuliApprendistato"); }
    void VerificaOperazioniCondivise() override { registra("VerificaOperazioniCondivise"); }
    // The check sets the flag when its scripted answer says it found the
    // mismatch.
    void VerificaIncoerenzaCIFVersione356() override {
        if (risposta("VerificaIncoerenzaCIFVersione356", false)) g_AvvisoIncoerenzaCIF = true;
    }
    void BloccoQuoteParteCIFForfait() override {
        registra("BloccoQuoteParteCIFForfait");
        g_EtichettaPassoAvvio = "CorreggiConsuntivoEqqppCIFforfaitCommittenti";
    }
    void ApriConnessioneVX7310Condivisa() override { registra("ApriConnessioneVX7310"); }
    QString LeggiSceltaForfaitCIFDirettiva() override {
        registra("LeggiSceltaForfaitCIFDirettiva");
        return testi.value("LeggiSceltaForfaitCIFDirettiva", "N");
    }
    void AvvisaQuoteParteCIFDaRiscaricare() override { registra("M3"); }
    void ChiudiConnessioneVX7310() override { registra("ChiudiConnessioneVX7310"); }
    void CorreggiOreTeoriaPraticaStage() override { registra("CorreggiOreTeoriaPraticaStage"); }
    void AggiornaDataStampaCheckList() override { registra("U1"); }
    void CorreggiContributoPrivato58_2012() override { registra("CorreggiContributoPrivato58_2012"); }
};

class StartupChecksOrderTest : public StartupFixture {
protected:
    void SetUp() override { build(); }
    void TearDown() override {
        g_AvvisoIncoerenzaCIF = false;
        g_ApplicaPatchPresente = false;
        g_EtichettaPassoAvvio.clear();
    }

    // Runs the three groups in turn, as the start-up does.
    QStringList esegui(ControlliRegistrati& c) {
        QStringList righe;
        for (auto gruppo : {righeGruppoA(c), righeGruppoB(c), righeGruppoC(c)}) {
            for (const auto& r : gruppo) {
                righe << r.riga;
                c.riga = r.riga;
                r.lavoro();
            }
        }
        return righe;
    }
    static QStringList dellaRiga(const QStringList& chiamate, const QString& riga) {
        QStringList esito;
        for (const QString& c : chiamate)
            if (c.section(' ', 0, 0) == riga) esito << c.section(' ', 1);
        return esito;
    }
};

TEST_F(StartupChecksOrderTest, RowsRunInTheirOrderWithoutConditions) {
    ControlliRegistrati c;
    const QStringList righe = esegui(c);
    EXPECT_EQ(righe, (QStringList{"A1",  "A2",  "B1",  "B2",  "C1",  "C2",  "C3",  "C4",  "C5",  "C6",
                                  "C7",  "C8",  "C9",  "C10", "C11", "C12", "C13", "C14", "C15", "C16",
                                  "C17", "C18", "C19", "C20", "C21", "C22", "C23", "C24", "C25"}));
    EXPECT_EQ(c.chiamate, (QStringList{"A1 UnisciPrefissiTelefonici",
                                       "A2 TotaleSpeseApprovate",
                                       "A2 Attendi",
                                       "B1 DirettiveConFlagForfaitCIF",
                                       "B2 DirettiveConStrutturaDirettiva",
                                       "C2 VerificaTabellaDirettiva4_2013",
                                       "C2 VerificaCorreggiConsuntivi4_2013",
                                       "C3 PraticaGestisceCommittenti",
                                       "C3 R1Trasmis",
                                       "C4 CorreggiRendicontatoMacrocorsi",
                                       "C5 VerificaMacrocorsiDirettiva39",
                                       "C6 CorreggiFalsiAccorpati",
                                       "C6 Attendi",
                                       "C7 CorreggiSpese",
                                       "C7 AllineaSpeseApprovateCorsi",
                                       "C7 Attendi",
                                       "C7 TotaleAllievi",
                                       "C8 EsisteSpesa19_1",
                                       "C9 CorreggiDataFineProgetti",
                                       "C10 EsisteFileApplicaPatch",
                                       "C12 EliminaQueriesVuoto",
                                       "C13 AdeguaParametriSpesa",
                                       "C14 ImpostaRegole585_1_2006",
                                       "C14 ImpostaRegole585_33_2006",
                                       "C14 ImpostaRegole585_2_2005",
                                       "C14 ImpostaRegole585_33_2006_Voci11e12",
                                       "C14 EliminaAziendeOrfane",
                                       "C15 ElencoPraticheDaAggiornare585",
                                       "C16 RendicontoTrasmessoPratica",
                                       "C16 DirettivaObbligoGiustificativi",
                                       "C16 VerificaAllineamentoVX7310",
                                       "C17 AllineaNazionalitaAllievi",
                                       "C17 VerificaIscrizioniApprendistato",
                                       "C17 VerificaIscrizioniProgettiApprendistato",
                                       "C18 verificaAssenzaCaratteristiche57_2006",
                                       "C19 VerificaCheckListModuliApprendistato",
                                       "C19 VerificaOperazioniCondivise",
                                       "C20 VerificaIncoerenzaCIFVersione356",
                                       "C21 BloccoQuoteParteCIFForfait",
                                       "C22 ApriConnessioneVX7310",
                                       "C22 LeggiSceltaForfaitCIFDirettiva",
                                       "C22 ChiudiConnessioneVX7310",
                                       "C23 CorreggiOreTeoriaPraticaStage",
                                       "C24 U1",
                                       "C25 CorreggiContributoPrivato58_2012"}))
        << "the fixture dossier: directive 60-2009, final report not transmitted";
    EXPECT_TRUE(g_EtichettaPassoAvvio.isEmpty()) << "the step label of the flat-rate CIF block is emptied";
}

// Each row's condition made true and false: the calls of that row alone.
TEST_F(StartupChecksOrderTest, EachConditionTrueAndFalse) {
    struct Caso {
        const char* nome;
        QString riga;
        std::function<void(ControlliRegistrati&)> prepara;
        QStringList attese;
    };
    const std::vector<Caso> casi{
        {"B1 directives without FlagForfaitCIF",
         "B1",
         [](auto& c) { c.risposte["DirettiveConFlagForfaitCIF"] = false; },
         {"DirettiveConFlagForfaitCIF", "M1"}},
        {"B2 directives without StrutturaDirettiva",
         "B2",
         [](auto& c) { c.risposte["DirettiveConStrutturaDirettiva"] = false; },
         {"DirettiveConStrutturaDirettiva", "M1"}},
        {"C1 directive 4-2013",
         "C1",
         [](auto&) {
             g_CodDiret = 4;
             g_AnnGest = "2013";
         },
         {"CreaCommittenteFittizio4_2013"}},
        {"C1 directive 4-2014",
         "C1",
         [](auto&) {
             g_CodDiret = 4;
             g_AnnGest = "2014";
         },
         {}},
        {"C1 directive 60-2013", "C1", [](auto&) { g_AnnGest = "2013"; }, {}},
        {"C3 manages client companies, not transmitted",
         "C3",
         [](auto& c) { c.risposte["PraticaGestisceCommittenti"] = true; },
         {"PraticaGestisceCommittenti", "R1Trasmis", "VerificaDatiCommittentiPratica"}},
        {"C3 final report transmitted",
         "C3",
         [](auto& c) {
             c.risposte["PraticaGestisceCommittenti"] = true;
             c.risposte["R1Trasmis"] = true;
         },
         {"PraticaGestisceCommittenti", "R1Trasmis"}},
        {"C3 no dossier",
         "C3",
         [](auto& c) {
             c.risposte["PraticaGestisceCommittenti"] = true;
             g_NumPratica.clear();
         },
         {"PraticaGestisceCommittenti", "R1Trasmis"}},
        {"C5 anomalies, answer No",
         "C5",
         [](auto& c) { c.risposte["VerificaMacrocorsiDirettiva39"] = true; },
         {"VerificaMacrocorsiDirettiva39", "ConfermaCorrezioneMacrocorsi39"}},
        {"C5 anomalies, answer Yes: the copy comes first",
         "C5",
         [](auto& c) {
             c.risposte["VerificaMacrocorsiDirettiva39"] = true;
             c.risposte["ConfermaCorrezioneMacrocorsi39"] = true;
         },
         {"VerificaMacrocorsiDirettiva39", "ConfermaCorrezioneMacrocorsi39", "CreaCopiaBackUp",
          "CorreggiMacrocorsiDirettiva39"}},
        {"C8 item 19-1 in a chart",
         "C8",
         [](auto& c) { c.risposte["EsisteSpesa19_1"] = true; },
         {"EsisteSpesa19_1", "CreaValAttSpesa19_1"}},
        {"C10 patch marker present: recalculation, then the formatting",
         "C10",
         [](auto& c) { c.risposte["EsisteFileApplicaPatch"] = true; },
         {"EsisteFileApplicaPatch", "RicalcolaMaturatiTutteAttivita", "FormattaTotaliEuro"}},
        {"C11 the marker found by C10 is tested again and deleted",
         "C11",
         [](auto& c) { c.risposte["EsisteFileApplicaPatch"] = true; },
         {"EsisteFileApplicaPatch", "EliminaFileApplicaPatch"}},
        {"C11 without the marker at C10 deletes nothing", "C11", [](auto&) {}, {}},
        {"C15 dossiers to download again",
         "C15",
         [](auto& c) { c.testi["ElencoPraticheDaAggiornare585"] = "\r\n1 - 2006 - 2006/7"; },
         {"ElencoPraticheDaAggiornare585", "AvvisaPraticheDaAggiornare585"}},
        {"C16 final report transmitted: no alignment",
         "C16",
         [](auto& c) { c.risposte["RendicontoTrasmessoPratica"] = true; },
         {"RendicontoTrasmessoPratica", "DirettivaObbligoGiustificativi"}},
        {"C16 directive without receipts: no alignment",
         "C16",
         [](auto& c) { c.risposte["DirettivaObbligoGiustificativi"] = false; },
         {"RendicontoTrasmessoPratica", "DirettivaObbligoGiustificativi"}},
        {"C16 both: no alignment",
         "C16",
         [](auto& c) {
             c.risposte["RendicontoTrasmessoPratica"] = true;
             c.risposte["DirettivaObbligoGiustificativi"] = false;
         },
         {"RendicontoTrasmessoPratica", "DirettivaObbligoGiustificativi"}},
        {"C18 dossiers without 57-2006 characteristics",
         "C18",
         [](auto& c) { c.testi["verificaAssenzaCaratteristiche57_2006"] = "\r\n2006/1"; },
         {"verificaAssenzaCaratteristiche57_2006", "AvvisaAssenzaCaratteristiche57_2006"}},
        {"C21 final report transmitted", "C21", [](auto&) { g_RendicontoTrasmesso = true; }, {}},
        {"C22 flat rate chosen and CIF mismatch",
         "C22",
         [](auto& c) {
             c.testi["LeggiSceltaForfaitCIFDirettiva"] = "S";
             c.risposte["VerificaIncoerenzaCIFVersione356"] = true;
         },
         {"ApriConnessioneVX7310", "LeggiSceltaForfaitCIFDirettiva", "M3", "ChiudiConnessioneVX7310"}},
        {"C22 flat rate chosen, no mismatch",
         "C22",
         [](auto& c) { c.testi["LeggiSceltaForfaitCIFDirettiva"] = "S"; },
         {"ApriConnessioneVX7310", "LeggiSceltaForfaitCIFDirettiva", "ChiudiConnessioneVX7310"}},
        {"C22 a mismatch left from before C20 is cleared",
         "C22",
         [](auto& c) {
             c.testi["LeggiSceltaForfaitCIFDirettiva"] = "S";
             g_AvvisoIncoerenzaCIF = true;
         },
         {"ApriConnessioneVX7310", "LeggiSceltaForfaitCIFDirettiva", "ChiudiConnessioneVX7310"}},
        {"C22 mismatch without the flat rate: the choice is still read",
         "C22",
         [](auto& c) { c.risposte["VerificaIncoerenzaCIFVersione356"] = true; },
         {"ApriConnessioneVX7310", "LeggiSceltaForfaitCIFDirettiva", "ChiudiConnessioneVX7310"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const quint8 codDiret = g_CodDiret;
        const QString annGest = g_AnnGest;
        const QString pratica = g_NumPratica;
        ControlliRegistrati c;
        caso.prepara(c);
        esegui(c);
        EXPECT_EQ(dellaRiga(c.chiamate, caso.riga), caso.attese);
        g_CodDiret = codDiret;
        g_AnnGest = annGest;
        g_NumPratica = pratica;
        g_RendicontoTrasmesso = false;
        g_AvvisoIncoerenzaCIF = false;
        g_ApplicaPatchPresente = false;
    }
}

// A marker that turns up after row C10 looked (a patch applied while the
// program starts) is not deleted: its recalculation runs at the next start.
TEST_F(StartupChecksOrderTest, AMarkerThatTurnsUpAfterC10WaitsForTheNextStart) {
    struct MarcatoreTardivo : ControlliRegistrati {
        bool EsisteFileApplicaPatch() override {
            registra("EsisteFileApplicaPatch");
            return riga == QLatin1String("C11");
        }
    } c;
    esegui(c);
    EXPECT_EQ(c.chiamate.filter(QRegularExpression("^C1[01] ")), QStringList{"C10 EsisteFileApplicaPatch"});
    EXPECT_FALSE(g_ApplicaPatchPresente);
}

TEST_F(StartupChecksOrderTest, BothDirectiveChecksFalseShowTheMessageTwice) {
    ControlliRegistrati c;
    c.risposte["DirettiveConFlagForfaitCIF"] = false;
    c.risposte["DirettiveConStrutturaDirettiva"] = false;
    esegui(c);
    EXPECT_EQ(c.chiamate.filter(QRegularExpression("^B")),
              (QStringList{"B1 DirettiveConFlagForfaitCIF", "B1 M1", "B2 DirettiveConStrutturaDirettiva", "B2 M1"}));
}

}  // namespace
