#include "../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/RegistroRevisori.h"
#include "registers/SchedaRevisore.h"

#include <QDate>

#include <functional>

namespace revisore_record_test {

using kl::test::fixture::kComuneAsti;
using kl::test::fixture::kComuneTorino;

// A card that passes every check.
DatiSchedaRevisore schedaValida() {
    DatiSchedaRevisore s;
    s.idRevisore = "00001";
    s.codFiscale = "BNCLCU70A01L219X";
    s.cognome = "BIANCHI";
    s.nome = "LUCA";
    s.indirizzo = "VIA CERNAIA 20";
    s.codComune = kComuneTorino;
    s.cap = "10122";
    s.prefTel = "011";
    s.numTel = "5551234";
    s.numDM = "DM 123";
    s.iscrGG = "20";
    s.iscrMM = "05";
    s.iscrAA = "1999";
    s.numPubbl = "GU 45";
    s.pubblGG = "08";
    s.pubblMM = "06";
    s.pubblAA = "1999";
    return s;
}

class RevisoreRecordTest : public StartupFixture {
protected:
    void revisore(const QString& id, const QString& codFiscale, const QString& cognome, const QString& nome = "ANNA") {
        sql(QStringLiteral("INSERT INTO RevisoreAnagrafica (IdRevisore, CodiceFiscale, Nome, Cognome, Indirizzo, "
                           "Cod_Comune, Cap, Prefisso_Tel, Numero_Tel, Num_DM_Iscrizione, Data_DM_Iscrizione, "
                           "Num_Pubbli_Iscrizione, Data_Pubbli_Iscrizione) VALUES ('%1', '%2', '%3', '%4', 'VIA PO 1', "
                           "'001272', '10100', '011', '123456', 'DM 1', #05/20/1999#, 'GU 1', #06/08/1999#)")
                .arg(id, codFiscale, nome, cognome));
    }
    // A final report naming the auditor, of the dossier of an operator.
    void rendiconto(const QString& numPratica, int operatore, const QString& idRevisore) {
        sql(QStringLiteral("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, IdRevisore) VALUES "
                           "('A', %1, '2009', '%2', '%3')")
                .arg(operatore)
                .arg(numPratica, idRevisore));
    }
    // An activity of another dossier (before build).
    void corso(int idAttivita, const QString& numPratica, int operatore, int codDiret, bool trasmesso) {
        addActivity(idAttivita, "C")
            .set("NumPratica", numPratica)
            .set("Operatore", operatore)
            .set("CodDiret", codDiret)
            .set("RendicontoTrasmesso", trasmesso);
    }
};

TEST(FormatoCodiceFiscaleValido, TaxCodesAndVatNumbers) {
    const struct {
        const char* codice;
        bool valido;
    } casi[] = {
        {"01234567890", true},         // a VAT number
        {"0123456789A", false},        // 11 characters with a letter
        {"0123456789", false},         // 10
        {"BNCLCU70A01L219", false},    // 15
        {"BNCLCU70A01L219XY", false},  // 17
        {"BNCLCU70A01L219X", true},
        {"BNCLCULMALNLMNVX", true},    // letters in every position a digit may be replaced (omocodia)
        {"1NCLCU70A01L219X", false},   // a digit in position 1
        {"BNCLC170A01L219X", false},   // ... in position 6
        {"BNCLCU70101L219X", false},   // ... in position 9
        {"BNCLCU70A01121 9X", false},  // 17 with a blank
        {"BNCLCU70A011219X", false},   // a digit in position 12
        {"BNCLCU70A01L2190", false},   // a digit in position 16
        {"BNCLCU70A01L 19X", false},   // a blank
        {"bnclcu70a01l219x", false},   // lower-case letters are not letters here
        {"BNCLCU70A01L21-X", false},
        {"", false},
        {"           ", false},
    };
    for (const auto& caso : casi) EXPECT_EQ(FormatoCodiceFiscaleValido(caso.codice), caso.valido) << caso.codice;
}

// Each check in its order: a valid card with one thing wrong gives that
// check's message, title, box and page; the card with everything right
// passes and asks about the tax code once, after its format.
TEST(VerificaCampiRevisore, TheFirstFailingCheckWithItsMessageTitleBoxAndPage) {
    using C = CampoRevisore;
    const QString vd = "Verifica dati";
    const struct {
        const char* caso;
        std::function<void(DatiSchedaRevisore&)> errore;
        QString messaggio;
        QString titolo;
        C campo;
        int pagina;
        bool obbligatorio;
    } casi[] = {
        {"no code", [](auto& s) { s.codFiscale = ""; }, "Specificare il codice fiscale/P.IVA", vd, C::CodFiscale, 0,
         true},
        {"blank code", [](auto& s) { s.codFiscale = "   "; }, "Specificare il codice fiscale/P.IVA", vd, C::CodFiscale,
         0, true},
        {"bad format", [](auto& s) { s.codFiscale = "BNCLCU70A01L2190"; },
         "Il formato del codice fiscale/p.IVA specificato\r\nè errato", vd, C::CodFiscale, 0, false},
        {"blank surname", [](auto& s) { s.cognome = "   "; }, "Specificare il cognome", vd, C::Cognome, 0, true},
        {"no name", [](auto& s) { s.nome = ""; }, "Specificare il nome", vd, C::Nome, 0, true},
        {"no street", [](auto& s) { s.indirizzo = ""; }, "Specificare l'indirizzo", vd, C::Indirizzo, 0, true},
        {"no municipality", [](auto& s) { s.codComune = ""; }, "Specificare il comune", "Verifica Dati", C::Comune, 0,
         false},
        {"no prefix", [](auto& s) { s.prefTel = ""; }, "Specificare il prefisso telefono", vd, C::PrefTel, 0, true},
        {"no telephone", [](auto& s) { s.numTel = " "; }, "Specificare il numero di telefono", vd, C::NumTel, 0, true},
        {"no decree", [](auto& s) { s.numDM = ""; }, "Specificare il N° D.M. iscrizione revisore", vd, C::NumDM, 1,
         true},
        {"year 199", [](auto& s) { s.iscrAA = "199"; },
         "Data iscrizione revisore: anno non valido(deve essere di 4 cifre).", vd, C::IscrAA, 1, false},
        {"month 13", [](auto& s) { s.iscrMM = "13"; }, "Data iscrizione revisore: mese non valido", vd, C::IscrMM, 1,
         false},
        {"no registration date",
         [](auto& s) {
             s.iscrGG = "";
             s.iscrMM = "";
             s.iscrAA = "";
         },
         "Specificare la data di iscrizione revisore.", vd, C::IscrGG, 1, false},
        {"31 February",
         [](auto& s) {
             s.iscrGG = "31";
             s.iscrMM = "02";
             s.iscrAA = "2001";
         },
         "Data di iscrizione revisore non valida", vd, C::IscrGG, 1, false},
        {"29 February 2001",
         [](auto& s) {
             s.iscrGG = "29";
             s.iscrMM = "02";
             s.iscrAA = "2001";
         },
         "Data di iscrizione revisore non valida", vd, C::IscrGG, 1, false},
        {"month not a number", [](auto& s) { s.iscrMM = "1,"; }, "Data di iscrizione revisore non valida", vd,
         C::IscrGG, 1, false},
        {"no day", [](auto& s) { s.iscrGG = ""; }, "Data di iscrizione revisore non valida", vd, C::IscrGG, 1, false},
        {"no Gazzetta", [](auto& s) { s.numPubbl = ""; },
         "Specificare il n. della Gazzetta Ufficiale in cui risulta pubblicata l'iscrizione del revisore", vd,
         C::NumPubbl, 1, true},
        {"publication year 20", [](auto& s) { s.pubblAA = "20"; },
         "Data pubblicazione iscrizione: anno non valido(deve essere di 4 cifre).", vd, C::PubblAA, 1, false},
        {"publication month 14", [](auto& s) { s.pubblMM = "14"; }, "Data pubblicazione iscrizione: mese non valido",
         vd, C::PubblMM, 1, false},
        {"no publication date",
         [](auto& s) {
             s.pubblGG = "";
             s.pubblMM = "";
             s.pubblAA = "";
         },
         "Specificare la data pubblicazione iscrizione.", vd, C::PubblGG, 1, false},
        {"31 April",
         [](auto& s) {
             s.pubblGG = "31";
             s.pubblMM = "04";
         },
         "Data pubblicazione iscrizione non valida", vd, C::PubblGG, 1, false},
        {"fax prefix alone", [](auto& s) { s.prefFax = "011"; },
         "Numero di fax incompleto. Se si intende inserirlo, indicare prefisso e numero", vd, C::PrefFax, 0, false},
        {"fax number alone", [](auto& s) { s.numFax = "5551235"; },
         "Numero di fax incompleto. Se si intende inserirlo, indicare prefisso e numero", vd, C::PrefFax, 0, false},
        // Two faults: the earlier check speaks.
        {"no surname and no decree",
         [](auto& s) {
             s.cognome = "";
             s.numDM = "";
         },
         "Specificare il cognome", vd, C::Cognome, 0, true},
    };
    for (const auto& caso : casi) {
        DatiSchedaRevisore s = schedaValida();
        caso.errore(s);
        int domande = 0;
        const auto errore = VerificaCampiRevisore(s, [&domande] {
            ++domande;
            return true;
        });
        ASSERT_TRUE(errore.has_value()) << caso.caso;
        EXPECT_EQ(errore->messaggio, caso.messaggio) << caso.caso;
        EXPECT_EQ(errore->titolo, caso.titolo) << caso.caso;
        EXPECT_EQ(errore->campo, caso.campo) << caso.caso;
        EXPECT_EQ(errore->pagina, caso.pagina) << caso.caso;
        EXPECT_EQ(errore->obbligatorio, caso.obbligatorio) << caso.caso;
        // The duplicate question comes only once the format is right.
        EXPECT_EQ(domande, caso.campo == C::CodFiscale ? 0 : 1) << caso.caso;
    }

    // Company, postal code, e-mail and the fax (both together) may be empty;
    // a full fax passes.
    DatiSchedaRevisore s = schedaValida();
    EXPECT_FALSE(VerificaCampiRevisore(s, [] { return true; }).has_value());
    s.prefFax = "011";
    s.numFax = "5551235";
    s.societa = "REVISIONI SRL";
    EXPECT_FALSE(VerificaCampiRevisore(s, [] { return true; }).has_value());
    // A VAT number passes the format.
    s.codFiscale = "01234567890";
    EXPECT_FALSE(VerificaCampiRevisore(s, [] { return true; }).has_value());

    // The duplicate question declined: the tax code again, no message of its
    // own, and the surname is not looked at.
    s.cognome = "";
    const auto rifiuto = VerificaCampiRevisore(s, [] { return false; });
    ASSERT_TRUE(rifiuto.has_value());
    EXPECT_EQ(rifiuto->campo, C::CodFiscale);
    EXPECT_EQ(rifiuto->messaggio, "");
    EXPECT_EQ(rifiuto->pagina, 0);
}

TEST_F(RevisoreRecordTest, TheNextIdentifierHasFiveDigitsAndStopsAtTheColumnsLimit) {
    build();
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "00001");
    revisore("00009", "BNCLCU70A01L219X", "BIANCHI");
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "00010");
    revisore("00010", "RSSMRA70A01L219X", "ROSSI");
    revisore("00002", "VRDMRA70A01L219X", "VERDI");
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "00011");
    // Past the 16-bit limit the count goes on, up to the five digits.
    revisore("32767", "NRIMRA70A01L219X", "NERI");
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "32768");
    revisore("99998", "GLLMRA70A01L219X", "GALLI");
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "99999");
    revisore("99999", "BRNMRA70A01L219X", "BRUNO");
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "");
}

TEST_F(RevisoreRecordTest, AnIdentifierOfAnotherFormNeverLeadsToOneAlreadyGiven) {
    build();
    revisore("00003", "BNCLCU70A01L219X", "BIANCHI");
    revisore("R0001", "RSSMRA70A01L219X", "ROSSI");  // sorts after the digits
    EXPECT_EQ(ViduvIdRevisore(*g_dbKL5500), "00004");
}

// Locked only through a dossier (matched on group, operator, year and
// number, whatever the directive) whose final report is transmitted;
// never deleted while any final report names it.
TEST_F(RevisoreRecordTest, TheLockFollowsTransmittedDossiersAndTheDeletionAnyFinalReport) {
    // 00001: a transmitted dossier, under another directive than the report's.
    corso(2001, "P1", 417, 61, false);
    corso(2002, "P1", 417, 61, true);
    // 00002: named by a dossier not transmitted.
    corso(2003, "P2", 417, 60, false);
    // 00003: the transmitted activity is another operator's dossier of the
    // same number.
    corso(2004, "P3", 418, 60, true);
    corso(2005, "P3", 417, 60, false);
    build();
    sql("DELETE FROM Rendiconti");
    for (const char* id : {"00001", "00002", "00003", "00004"})
        revisore(id, QStringLiteral("BNCLCU70A01L21%1X").arg(QString(id).right(1)), "BIANCHI");
    rendiconto("P1", 417, "00001");
    rendiconto("P2", 417, "00002");
    rendiconto("P3", 417, "00003");

    EXPECT_TRUE(RevisoreBloccato(*g_dbKL5500, "00001"));
    EXPECT_FALSE(RevisoreBloccato(*g_dbKL5500, "00002"));
    EXPECT_FALSE(RevisoreBloccato(*g_dbKL5500, "00003"));
    EXPECT_FALSE(RevisoreBloccato(*g_dbKL5500, "00004"));
    EXPECT_FALSE(RevisoreBloccato(*g_dbKL5500, "0000' OR 'A'='A"));

    EXPECT_TRUE(RevisoreAssociato(*g_dbKL5500, "00001"));
    EXPECT_TRUE(RevisoreAssociato(*g_dbKL5500, "00002"));
    EXPECT_TRUE(RevisoreAssociato(*g_dbKL5500, "00003"));
    EXPECT_FALSE(RevisoreAssociato(*g_dbKL5500, "00004"));
    EXPECT_FALSE(RevisoreAssociato(*g_dbKL5500, "' OR ''='"));

    // The lock is never stored: it goes with the dossier's state.
    sql("UPDATE Corsi SET RendicontoTrasmesso = False WHERE IdAttivita = 2002");
    EXPECT_FALSE(RevisoreBloccato(*g_dbKL5500, "00001"));
}

TEST_F(RevisoreRecordTest, ATaxCodeAlreadyRegisteredIsStoredOnlyAfterTheQuestion) {
    build();
    revisore("00001", "BNCLCU70A01L219X", "BIANCHI");
    revisore("00002", "RSSMRA70A01L219X", "ROSSI");
    const QString domanda =
        "Attenzione: si sta inserendo un codice fiscale già presente nella base dati.\n\r"
        "Continuare comunque l'operazione di salvataggio?";
    // A new code: no question, insert or edit.
    EXPECT_TRUE(ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, true, "", "VRDMRA70A01L219X"));
    EXPECT_TRUE(ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, false, "BNCLCU70A01L219X", "VRDMRA70A01L219X"));
    // An auditor keeping his own code: no question.
    EXPECT_TRUE(ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, false, "BNCLCU70A01L219X", "BNCLCU70A01L219X"));
    dialogs.verify();
    // Another auditor's code, inserting and editing: the answer decides.
    dialogs.expectMessage(domanda).withTitle("Verifica dati").answer(kl::Answer::No);
    EXPECT_FALSE(ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, true, "", "RSSMRA70A01L219X"));
    dialogs.expectMessage(domanda).withTitle("Verifica dati").answer(kl::Answer::Yes);
    EXPECT_TRUE(ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, false, "BNCLCU70A01L219X", "RSSMRA70A01L219X"));
    dialogs.verify();
    // A quote in the code is only a character of it.
    EXPECT_TRUE(ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, true, "", "X' OR 'A'='A"));
}

// The card edits through the query that joins the municipality: the
// auditor's own postal code is written, the municipality's is not.
TEST_F(RevisoreRecordTest, TheCardIsWrittenThroughTheJoinedQueryIntoTheAuditorsRow) {
    build();
    const auto rs = g_dbKL5500->openRecordset("SELECT * FROM QryRevAnag ORDER BY Cognome, Nome, IdRevisore",
                                              kl::RecordsetType::Dynaset);
    ASSERT_TRUE(rs->eof());
    DatiSchedaRevisore s = schedaValida();
    s.cap = "10122";  // Torino's is 10100
    s.cognome = "  BIANCHI ";
    s.societa = "";
    rs->addNew();
    ScriviRevisore(*rs, s);
    rs->update();
    EXPECT_EQ(rows("SELECT IdRevisore, CodiceFiscale, Nome, Cognome, Societa, Indirizzo, Cod_Comune, Cap, "
                   "Prefisso_Tel, Numero_Tel, Prefisso_Fax, Numero_Fax, E_mail, Num_DM_Iscrizione, "
                   "Format(Data_DM_Iscrizione, 'dd/mm/yyyy'), Num_Pubbli_Iscrizione, "
                   "Format(Data_Pubbli_Iscrizione, 'dd/mm/yyyy') FROM RevisoreAnagrafica"),
              QStringList{
                  "00001|BNCLCU70A01L219X|LUCA|BIANCHI||VIA CERNAIA 20|001272|10122|011|5551234||||DM 123|20/05/"
                  "1999|GU 45|08/06/1999"});

    rs->requery();
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field("RevisoreAnagrafica.Cap").stringValue(), "10122");
    EXPECT_EQ(rs->field("Comuni.Cap").stringValue(), "10100");
    EXPECT_EQ(rs->field("Denominazione").stringValue(), "TORINO");
    // Unchanged card: no item differs.
    s.cognome = "BIANCHI";
    EXPECT_EQ(CampoModificatoRevisore(*rs, s), 0);

    // Moved to Asti with a postal code of its own: still only the auditor's
    // row changes.
    s.codComune = kComuneAsti;
    s.cap = "14015";
    EXPECT_EQ(CampoModificatoRevisore(*rs, s), 6);
    rs->edit();
    ScriviRevisore(*rs, s);
    rs->update();
    EXPECT_EQ(rows("SELECT Cod_Comune, Cap FROM RevisoreAnagrafica"), QStringList{"005005|14015"});
    EXPECT_EQ(rows("SELECT CodComune, Cap FROM Comuni WHERE CodComune IN ('001272', '005005') ORDER BY CodComune"),
              (QStringList{"001272|10100", "005005|14100"}));
    rs->requery();
    EXPECT_EQ(rs->field("Denominazione").stringValue(), "ASTI");
    EXPECT_EQ(rs->field("RevisoreAnagrafica.Cap").stringValue(), "14015");
}

// The change test in its order, exact on case and blanks, the dates as
// their three boxes joined.
TEST_F(RevisoreRecordTest, TheChangeTestNamesTheFirstItemThatDiffers) {
    build();
    revisore("00001", "BNCLCU70A01L219X", "BIANCHI", "LUCA");
    sql("UPDATE RevisoreAnagrafica SET Indirizzo = 'VIA CERNAIA 20', Cap = '10122', Prefisso_Tel = '011', "
        "Numero_Tel = '5551234', Num_DM_Iscrizione = 'DM 123', Num_Pubbli_Iscrizione = 'GU 45', Societa = Null");
    const auto rs = g_dbKL5500->openRecordset("SELECT * FROM QryRevAnag", kl::RecordsetType::Dynaset);
    const struct {
        std::function<void(DatiSchedaRevisore&)> modifica;
        int campo;
    } casi[] = {
        {[](auto&) {}, 0},
        {[](auto& s) { s.codFiscale = "bnclcu70a01l219x"; }, 1},
        {[](auto& s) { s.cognome = "BIANCHI "; }, 2},
        {[](auto& s) { s.nome = "LUCAS"; }, 3},
        {[](auto& s) { s.societa = "X"; }, 4},
        {[](auto& s) { s.indirizzo = "VIA PO"; }, 5},
        {[](auto& s) { s.codComune = "005005"; }, 6},
        {[](auto& s) { s.cap = ""; }, 7},
        {[](auto& s) { s.prefTel = "0111"; }, 8},
        {[](auto& s) { s.numTel = "1"; }, 9},
        {[](auto& s) { s.prefFax = "011"; }, 10},
        {[](auto& s) { s.numFax = "1"; }, 11},
        {[](auto& s) { s.email = "a@b.it"; }, 12},
        {[](auto& s) { s.numDM = "DM 124"; }, 13},
        {[](auto& s) { s.iscrGG = "21"; }, 14},
        {[](auto& s) { s.numPubbl = "GU 46"; }, 15},
        {[](auto& s) { s.pubblAA = "2000"; }, 16},
        {[](auto& s) {
             s.nome = "X";
             s.numTel = "1";
         },
         3},
    };
    for (const auto& caso : casi) {
        DatiSchedaRevisore s = schedaValida();
        caso.modifica(s);
        EXPECT_EQ(CampoModificatoRevisore(*rs, s), caso.campo);
    }
}

}  // namespace revisore_record_test
