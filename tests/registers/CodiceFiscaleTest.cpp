#include "../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "registers/CodiceFiscale.h"
#include "registers/EsitoCodiceFiscale.h"
#include "registers/NominativoNormalizzato.h"

#include <functional>

namespace {

class CodiceFiscaleTest : public StartupFixture {
protected:
    CodiceFiscaleTest() {
        // Keyed by the statistics code, as the fixture's TORINO ("001272",
        // place L219) is; the place code is the conversion.
        comune("058091", "ROMA", "H501");
        comune("015146", "MILANO", "F205");
        comune("046002", "BAGNI DI LUCCA", "A562");
        comune("X001", "CORTO", "H50");  // a three-character place code
        comune("X002", "SENZA CODICE", nullptr);
        // A state keyed as the region keys it, as the fixture's ALBANIA
        // ("201", place Z100) is; one without its place code.
        dossier.addLocal("StatiEsteri")
            .set("CodStato", "215")
            .set("DenomStato", "FRANCIA")
            .set("CodiceConversione", "Z110");
        dossier.addLocal("StatiEsteri").set("CodStato", "999").set("DenomStato", "SENZA CODICE");
    }
    void comune(const char* codice, const char* nome, const char* conversione) {
        auto& riga = dossier.addLocal("Comuni").set("CodComune", codice).set("Denominazione", nome);
        if (conversione) riga.set("CodiceConversione", conversione);
    }
    QString calcola(const QString& cognome, const QString& nome, const QString& sesso, const QString& giorno,
                    const QString& mese, const QString& anno, const QString& comune, const QString& stato) {
        return costruzione.CalcolaCodFiscale(*g_dbKL5500, cognome, nome, comune, stato, giorno, mese, anno, sesso);
    }
    CostruzioneCodFiscale costruzione;
};

TEST_F(CodiceFiscaleTest, CodesOfRealPeople) {
    build();
    struct Caso {
        const char* cognome;
        const char* nome;
        const char* sesso;
        const char* giorno;
        const char* mese;
        const char* anno;
        const char* comune;
        const char* stato;
        const char* codice;
    };
    const Caso casi[] = {
        {"ROSSI", "MARIA", "F", "05", "01", "1980", "058091", "", "RSSMRA80A45H501L"},
        {"MORETTI", "MATTEO", "M", "09", "04", "1925", "015146", "", "MRTMTT25D09F205Z"},
        {"ROSSI", "MARIO", "M", "10", "12", "1985", "046002", "", "RSSMRA85T10A562S"},
        // Apostrophe dropped; a name of six consonants takes the 1st, 3rd, 4th.
        {"D'AMICO", "GIANFRANCO", "M", "01", "02", "1975", "001272", "", "DMCGFR75B01L219Q"},
        // Blank dropped, accented letter folded.
        {"DE LUCA", "NICOLÒ", "M", "28", "11", "2001", "015146", "", "DLCNCL01S28F205G"},
        // Short surname and name padded with X; a woman's 31 becomes 71.
        {"FO", "LI", "F", "31", "03", "1990", "058091", "", "FOXLIX90C71H501C"},
        // Born abroad: the state's place code, with its check letter.
        {"HASANI", "ALDA", "F", "01", "01", "1990", "", "201", "HSNLDA90A41Z100V"},
        {"DUPONT", "JEAN", "M", "15", "07", "1970", "", "215", "DPNJNE70L15Z110H"},
        {"DUPONT", "JEAN", "M", "15", "07", "1970", "", "999", "DPNJNE70L15"},
        // Å and a letter outside the code page are dropped, Ç Š Á folded.
        {"NGUYỄN", "HÅKAN", "M", "03", "06", "1999", "", "215", "NGYHKN99H03Z110X"},
        {"ÇELIK", "ŠÁRKA", "F", "12", "08", "1968", "001272", "", "CLKSRK68M52L219N"},
        // Lower case typed; a surname of dropped characters only.
        {"'- .", "èva", "F", "01", "01", "2000", "058091", "", "XXXVEA00A41H501Z"},
        // The municipality wins over the state, even when it is not found.
        {"ROSSI", "MARIO", "M", "10", "12", "1985", "Z999", "215", "RSSMRA85T10"},
        {"ROSSI", "MARIO", "M", "10", "12", "1985", "X002", "", "RSSMRA85T10"},
        // A month outside 01-12 stays as typed; then no check character.
        {"ROSSI", "MARIO", "M", "10", "13", "1985", "058091", "", "RSSMRA851310H501"},
        {"ROSSI", "MARIO", "M", "10", "12", "1985", "X001", "", "RSSMRA85T10H50"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(calcola(QString::fromUtf8(c.cognome), QString::fromUtf8(c.nome), c.sesso, c.giorno, c.mese, c.anno,
                          c.comune, c.stato),
                  c.codice)
            << c.cognome << " " << c.nome;
}

TEST_F(CodiceFiscaleTest, NamesAreFoldedByTheWesternCodePage) {
    EXPECT_EQ(NormalizzaNominativo(QString::fromUtf8("àÁâÃäÅçÈéÊëìÍîÏñÒóÔõöðšÙúÛüŸý")),
              "AAAAAACEEEEIIIINOOOOOOSUUUUYY");
    // Letters without a plain form, blanks, signs, digits and characters
    // outside the code page give nothing.
    EXPECT_EQ(NormalizzaNominativo(QString::fromUtf8("åÆæØøßÝÿÐÞþŒœŽž '-.09ĀŁ\u008a")), "");
    costruzione.SeparaConsonantiVocali("GIANFRANCO");
    EXPECT_EQ(costruzione.consonanti(), "GNFRNC");
    EXPECT_EQ(costruzione.vocali(), "IAAO");
}

TEST_F(CodiceFiscaleTest, TheCardShowsOnlyAWholeCodeFromCompleteData) {
    build();
    DatiCodFiscale dati{"ROSSI", "MARIA", false, true, "05", "01", "1980", "058091", ""};
    EXPECT_EQ(AggiornaCodFiscaleCalcolato(costruzione, *g_dbKL5500, dati), "RSSMRA80A45H501L");
    // Each missing input empties the box and leaves the last code built.
    const std::function<void(DatiCodFiscale&)> mancanze[] = {
        [](DatiCodFiscale& d) { d.cognome.clear(); },   [](DatiCodFiscale& d) { d.nome.clear(); },
        [](DatiCodFiscale& d) { d.femminile = false; }, [](DatiCodFiscale& d) { d.giorno = "5"; },
        [](DatiCodFiscale& d) { d.mese = "1"; },        [](DatiCodFiscale& d) { d.anno = "980"; },
        [](DatiCodFiscale& d) { d.codComune.clear(); },
    };
    for (const auto& togli : mancanze) {
        DatiCodFiscale incompleti = dati;
        togli(incompleti);
        EXPECT_EQ(AggiornaCodFiscaleCalcolato(costruzione, *g_dbKL5500, incompleti), "");
        EXPECT_EQ(costruzione.codice(), "RSSMRA80A45H501L");
    }
    // The male option gives the day as typed; a place not found, or a place
    // code too short, shows nothing; a month outside 01-12 gives 16
    // characters without check character, which the card shows.
    dati.maschile = true;
    EXPECT_EQ(AggiornaCodFiscaleCalcolato(costruzione, *g_dbKL5500, dati), "RSSMRA80A05H501H");
    dati.maschile = false;
    for (const char* senzaCodice : {"X002", "X001", "Z999"}) {
        dati.codComune = senzaCodice;
        EXPECT_EQ(AggiornaCodFiscaleCalcolato(costruzione, *g_dbKL5500, dati), "") << senzaCodice;
    }
    dati.codComune = "058091";
    dati.mese = "13";
    EXPECT_EQ(AggiornaCodFiscaleCalcolato(costruzione, *g_dbKL5500, dati), "RSSMRA801345H501");
}

TEST(CodiceFiscaleFormato, ShapeOfATypedCode) {
    const struct {
        const char* codice;
        bool valido;
    } casi[] = {
        {"RSSMRA80A45H501L", true},
        {"RSSMRA80A45H50MD", true},    // omocodia
        {"RSSMRAUTALRHRLMD", true},    // every digit substituted; month place any letter
        {"RSSMRA80A45H501", false},    // 15 characters
        {"RSSMRA80A45H501LX", false},  // 17
        {"", false},
        {"RSSMR180A45H501L", false},  // digit in a surname place
        {"RSSMRA80145H501L", false},  // digit in the month place
        {"RSSMRA80A45150 1L", false},
        {"RSSMRA80A451501L", false},  // digit in place 12
        {"RSSMRA80A45H5011", false},  // digit as check character
        {"RSSMRA8-A45H501L", false},  // sign in a digit place
        {"rssmra80a45h501l", false},  // lower case
        {"RSSMRÀ80A45H501L", false},
    };
    for (const auto& c : casi) EXPECT_EQ(VerificaFormatoCodFiscale(QString::fromUtf8(c.codice)), c.valido) << c.codice;
}

TEST(CodiceFiscaleOmocodia, LettersDecodeAndVariantsAreRecognised) {
    EXPECT_EQ(QString(DecodificaOmocodia('L')) + DecodificaOmocodia('M') + DecodificaOmocodia('N') +
                  DecodificaOmocodia('P') + DecodificaOmocodia('Q') + DecodificaOmocodia('R') +
                  DecodificaOmocodia('S') + DecodificaOmocodia('T') + DecodificaOmocodia('U') + DecodificaOmocodia('V'),
              "0123456789");
    for (const char c : {'A', 'O', 'X', 'Z', '0', '9', 'l', ' '}) EXPECT_EQ(DecodificaOmocodia(c), 'X') << c;

    const QString calcolato = "RSSMRA80A45H501L";
    const struct {
        const char* codice;
        bool variante;
    } casi[] = {
        {"RSSMRA80A45H50MD", true},   // position 15
        {"RSSMRA80A45H5LMX", true},   // 14 and 15; check character not compared
        {"RSSMRA80A45HRLMX", true},   // 13-15
        {"RSSMRA80A4RHRLMX", true},   // down to 11
        {"RSSMRA80AQRHRLMX", true},   // down to 10
        {"RSSMRA8LAQRHRLMX", true},   // down to 8
        {"RSSMRAULAQRHRLMX", true},   // all seven
        {"RSSMRA80A45H501L", false},  // the same code is no variant
        {"RSSMRA80A45H501X", false},  // only the check character differs
        {"RSSMRA80A45HR01L", false},  // 13 substituted with digits in 14 and 15
        {"RSSMRA80A45H50NL", false},  // N is 2, not 1
        {"RSSMRA8LA45H501L", false},  // 8 substituted alone
        {"RSSMRB80A45H50MD", false},  // a name letter differs
        {"RSSMRA80A45H50", false},    // shorter
        {"", false},
    };
    for (const auto& c : casi) EXPECT_EQ(VerificaOmocodia(c.codice, calcolato), c.variante) << c.codice;
}

// The choice dialog as the comparison sees it: answers as told and counts
// the questions.
class SceltaFinta : public SceltaCodiceFiscale {
public:
    explicit SceltaFinta(RispostaSceltaCF risposta, QString esito = {}) : risposta_(risposta), esito_(esito) {}
    RispostaSceltaCF chiedi() override {
        ++domande;
        if (!esito_.isEmpty()) g_EsitoCodiceFiscale = esito_;
        return risposta_;
    }
    int domande = 0;

private:
    RispostaSceltaCF risposta_;
    QString esito_;
};

TEST(CodiceFiscaleConfronto, OutcomeOfTheComparison) {
    const QString calcolato = "RSSMRA80A45H501L";
    SceltaFinta nonChiesta(RispostaSceltaCF::Nessuna);
    g_EsitoCodiceFiscale = "utente";
    EXPECT_TRUE(VerificaCodFiscale(calcolato, calcolato, nonChiesta));
    EXPECT_EQ(g_EsitoCodiceFiscale, "corretto");
    EXPECT_TRUE(VerificaCodFiscale("RSSMRA80A45H50MD", calcolato, nonChiesta));
    EXPECT_EQ(g_EsitoCodiceFiscale, "omonimia");
    EXPECT_EQ(nonChiesta.domande, 0);

    // Neither equal nor a variant: the dialog decides (lower case is no match).
    SceltaFinta conferma(RispostaSceltaCF::Conferma, "utente");
    EXPECT_TRUE(VerificaCodFiscale("rssmra80a45h501l", calcolato, conferma));
    EXPECT_EQ(conferma.domande, 1);
    EXPECT_EQ(g_EsitoCodiceFiscale, "utente");

    // Closed without an answer after an earlier outcome: nothing to save on.
    SceltaFinta chiusa(RispostaSceltaCF::Nessuna);
    g_EsitoCodiceFiscale = "calcolato";
    EXPECT_FALSE(VerificaCodFiscale("RSSMRA80A45H501X", calcolato, chiusa));
    EXPECT_EQ(chiusa.domande, 1);
    EXPECT_EQ(g_EsitoCodiceFiscale, "");
    g_EsitoCodiceFiscale.clear();
}

TEST(CodiceFiscaleTasti, DigitsAreKeptOutOfNames) {
    for (int cifra = '0'; cifra <= '9'; ++cifra) EXPECT_EQ(EscludiCifre(cifra), 0);
    for (const int altro : {int('/'), int(':'), int('A'), int('a'), int(' '), 8, 13, 0xC8})
        EXPECT_EQ(EscludiCifre(altro), altro);
    EXPECT_EQ(FiltraCarattereNominativo('5'), 0);
    EXPECT_EQ(FiltraCarattereNominativo('a'), 'A');
    EXPECT_EQ(FiltraCarattereNominativo(13), 0);
}

}  // namespace
