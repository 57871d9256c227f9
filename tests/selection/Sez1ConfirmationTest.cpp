#include "Sez1Fixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "selection/Sez1SelectionRules.h"
#include "selection/Sez1SelectorList.h"

#include <functional>

namespace {

using namespace kl::test::fixture;

// The selector as the rules see it: the chosen line, and what they ask of
// the window, recorded.
class SelettoreRegistrato : public SelettoreSez1 {
public:
    bool complessivi = false;
    QString riga;
    qint32 id = 0;
    QStringList eventi;

    bool DatiComplessiviScelti() const override { return complessivi; }
    QString TestoRigaScelta() const override { return riga; }
    qint32 IdAttivitaScelta() const override { return id; }
    void ApriDatiComplessivi(const QString& decentrato) override { eventi << "DatiComplessivi " + decentrato; }
    void FocusElenco() override { eventi << "FocusElenco"; }
    void Clessidra(bool attesa) override { eventi << (attesa ? "Clessidra" : "Normale"); }
    void ApriFinestraSez1(FinestraSez1 finestra) override { eventi << "Finestra " + QString::number(int(finestra)); }
};

QString finestra(FinestraSez1 f) { return "Finestra " + QString::number(int(f)); }

const QString kTitolo = "Selezione Attività Formativa";
const QString kCrLf = "\r\n";
const QString M1 = "Selezionare un'attività formativa";
const QString M2 = "Non è possibile individuare il macrocorso dell'attività selezionata." + kCrLf +
                   "Si rende necessario procedere all'aggiornamento della pratica utilizzando la funzione" + kCrLf +
                   "'Scarica pratica da Internet' del menù principale.";
const QString M3 =
    "La direttiva Formazione professionale - 2009 non prevede la gestione di questa sezione per questa "
    "tipologia di attività.";
const QString M4 = "E' stato selezionato un corso accorpato per il quale è impossibile reperire il corso principale. " +
                   kCrLf +
                   "Impossibile gestire il corso accorpato. Contattare il servizio di assistenza V.M.T. riportando "
                   "questo messaggio.";
const QString M5 =
    "E' stato selezionato un corso accorpato per il quale il corso principale non è stato ancora "
    "gestito in Sez.1 . " +
    kCrLf + "Gestire prima il corso principale.";
const QString M6 =
    "E' stato selezionato un corso accorpato per il quale il corso principale non è stato ancora "
    "certificato. " +
    kCrLf + "Certificare prima il corso principale.";
const QString M7 =
    "E' stato selezionato un intervento handicap per il quale è impossibile reperire il corso di "
    "riferimento (quello in cui si realizza l'integrazione). " +
    kCrLf +
    "Impossibile gestire l'intervento. Contattare il servizio di assistenza V.M.T. riportando questo "
    "messaggio.";
const QString M8 =
    "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello in cui si "
    "realizza l'integrazione) non è stato ancora gestito in Sez.1 . " +
    kCrLf + "Gestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso.";
const QString M9 =
    "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello in cui si "
    "realizza l'integrazione) non è stato ancora certificato. " +
    kCrLf + "Certificate prima il corso in cui si realizza l'intervento, poi l'intervento stesso.";
const QString M10 =
    "Per l'attività selezionata non è stata effettuata la gestione delle committenti a livello di "
    "consuntivo.";
const QString M11 =
    "ATTENZIONE: in riferimento alla nota regionale del 30/03/2006 relativa alle spese di "
    "certificazione rendiconti, il totale approvato/maturato del corso risulta decurtato a seguito "
    "della riduzione dei valori dei parametri di spesa approvati.";
const QString M12 =
    "E' stata riscontrata la presenza di una quota parte CIF a forfait su una attività ancora non "
    "gestita a Riconosciuto." +
    kCrLf +
    "E' necessario avviare l'applicativo VX7310 al fine di allineare la gestione dei CIF alla "
    "corrente modalità.";
const QString M13 =
    "Per poter accedere a questa sezione è necessario procedere all'aggiornamento della tabella "
    "Direttiva.";
const QString M14 = "Non tutte le attività collegate al progetto selezionato sono state gestite";

struct Messaggio {
    QString testo;
    QString titolo;  // empty: the program's title
    kl::Icon icona;
};

class Sez1ConfirmationTest;
using Preparazione = std::function<void(Sez1ConfirmationTest&)>;

struct Caso {
    const char* nome;
    const char* modo;
    bool l2;
    int scelta;  // 0: the empty line; -1: the overall data
    Preparazione prepara;
    QList<Messaggio> messaggi;
    QStringList eventi;
};

const Messaggio kM1{M1, kTitolo, kl::Icon::Critical};
const QStringList kCorrente = {"Clessidra", finestra(FinestraSez1::Sez1_Consuntivo)};

// Dossier: course 1001, course 1002 merged into it, intervention 1003 on
// 1001, project 4001 (type not reported), macro-course 4002 when a case adds
// macro-courses, project 5001 of an L2 directive with its edition 5002.
void nulla(Sez1ConfirmationTest&) {}

class Sez1ConfirmationTest : public Sez1Fixture, public ::testing::WithParamInterface<Caso> {
public:
    void esegui(const QString& s) { sql(s); }
    void eseguiRicevute(const QString& s) { sqlReceipts(s); }
};

const Caso kCasi[] = {
    {"M1 consuntivo", "CONSUNTIVO", false, 0, nulla, {kM1}, {"FocusElenco"}},
    {"M1 riconosciuto", "RICONOSCIUTO", false, 0, nulla, {kM1}, {"FocusElenco"}},
    {"M1 L2 consuntivo", "CONSUNTIVO", true, 0, nulla, {kM1}, {"FocusElenco"}},
    {"M1 L2 riconosciuto", "RICONOSCIUTO", true, 0, nulla, {kM1}, {"FocusElenco"}},
    {"overall data without a chosen activity", "CONSUNTIVO", false, -1, nulla, {}, {"DatiComplessivi M"}},
    {"overall data L2, P layout",
     "RICONOSCIUTO",
     true,
     -1,
     [](Sez1ConfirmationTest&) { g_Decentrato = "P"; },
     {},
     {"DatiComplessivi P"}},
    {"a course opens the current window", "CONSUNTIVO", false, kCorso, nulla, {}, kCorrente},
    {"M2 course without macro-course",
     "CONSUNTIVO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Corsi SET TipoAttivita = 'M' WHERE IdAttivita = 4002");
         f.esegui("UPDATE Corsi SET IdMacroCorso = Null WHERE IdAttivita = 1001");
     },
     {{M2, "", kl::Icon::None}},
     {}},
    {"M3 type not reported", "CONSUNTIVO", false, 4001, nulla, {{M3, kTitolo, kl::Icon::Information}}, {}},
    {"M3 L2", "RICONOSCIUTO", true, 4001, nulla, {{M3, kTitolo, kl::Icon::Information}}, {}},
    {"M4 principal missing",
     "CONSUNTIVO",
     false,
     kCorsoAccorpato,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET IdCorsoPrincipale = 777 WHERE IdAttivita = 1002"); },
     {{M4, kTitolo, kl::Icon::Critical}},
     {}},
    {"M5 principal not handled",
     "CONSUNTIVO",
     false,
     kCorsoAccorpato,
     nulla,
     {{M5, kTitolo, kl::Icon::Information}},
     {}},
    {"principal not reported passes",
     "CONSUNTIVO",
     false,
     kCorsoAccorpato,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1001"); },
     {},
     kCorrente},
    {"M6 principal not certified",
     "RICONOSCIUTO",
     false,
     kCorsoAccorpato,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001"); },
     {{M6, kTitolo, kl::Icon::Information}},
     {}},
    {"M7 reference course missing",
     "CONSUNTIVO",
     false,
     kIntervento,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET IdCorsoPadre = 888 WHERE IdAttivita = 1003"); },
     {{M7, kTitolo, kl::Icon::Critical}},
     {}},
    {"M8 reference course not handled",
     "CONSUNTIVO",
     false,
     kIntervento,
     nulla,
     {{M8, kTitolo, kl::Icon::Information}},
     {}},
    {"M8 with the reference course's dossier",
     "CONSUNTIVO",
     false,
     kIntervento,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Corsi SET NumPraticaPadre = '2009/1000' WHERE IdAttivita = 1003");
     },
     {{M8 + kCrLf + "Il corso appartiene alla pratica: 2009/1000.", kTitolo, kl::Icon::Information}},
     {}},
    {"M9 Null reference course at riconosciuto",
     "RICONOSCIUTO",
     false,
     kIntervento,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Corsi SET Certificato = Null, NumPraticaPadre = '2009/1000' WHERE IdAttivita = 1001");
         f.esegui("UPDATE Corsi SET NumPraticaPadre = '2009/1000' WHERE IdAttivita = 1003");
     },
     {{M9 + kCrLf + "Il corso appartiene alla pratica: 2009/1000.", kTitolo, kl::Icon::Information}},
     {}},
    {"M10 client companies not handled",
     "RICONOSCIUTO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Direttiva SET GestioneCommittenti = 'S'"); },
     {{M10, "Sezione non accessibile.", kl::Icon::Information}},
     {}},
    {"M11 is a notice",
     "CONSUNTIVO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1001"); },
     {{M11, "", kl::Icon::None}},
     kCorrente},
    {"M12 flat-rate CIF share waiting",
     "CONSUNTIVO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) { f.eseguiRicevute("UPDATE Corsi SET TipoPOR = 4"); },
     {{M12, "", kl::Icon::None}},
     {"Clessidra", "Normale"}},
    {"M12 L2",
     "RICONOSCIUTO",
     true,
     5001,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 5002");
         f.eseguiRicevute("UPDATE Corsi SET TipoPOR = 4");
     },
     {{M12, "", kl::Icon::None}},
     {"Clessidra", "Normale"}},
    {"M13 directive to update",
     "CONSUNTIVO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Direttiva SET UtilizzaCoeffIstr = '', GestioneCommittenti = 'S'");
         f.esegui("UPDATE Corsi SET CommittentiGestiti = 'S'");
     },
     {{M13, "Base dati non aggiornata.", kl::Icon::Information}},
     {"Clessidra", "Normale"}},
    {"no closing obligation opens the P window",
     "CONSUNTIVO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Direttiva SET ObbligoChiusura = 'N'"); },
     {},
     {"Clessidra", finestra(FinestraSez1::Sez1_Consuntivo_P)}},
    {"transmitted, certified none 633: older M window",
     "RICONOSCIUTO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001");
         g_RendicontoTrasmesso = true;
     },
     {},
     {"Clessidra", finestra(FinestraSez1::Sez1_ConsuntivoOLD)}},
    {"transmitted, a course certified 633: current window",
     "RICONOSCIUTO",
     false,
     kCorso,
     [](Sez1ConfirmationTest& f) {
         f.esegui("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001");
         f.eseguiRicevute("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
         g_RendicontoTrasmesso = true;
     },
     {},
     kCorrente},
    {"M14 L2 project with an edition not reported",
     "CONSUNTIVO",
     true,
     5001,
     nulla,
     {{M14, "Non ancora selezionabile", kl::Icon::Information}},
     {}},
    {"M14 L2 project with an edition not certified",
     "RICONOSCIUTO",
     true,
     5001,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 5002"); },
     {{M14, "Non ancora selezionabile", kl::Icon::Information}},
     {}},
    {"L2 project with its editions reported",
     "CONSUNTIVO",
     true,
     5001,
     [](Sez1ConfirmationTest& f) { f.esegui("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 5002"); },
     {},
     kCorrente},
    {"L2 intervention: no reference-course rule", "CONSUNTIVO", true, kIntervento, nulla, {}, kCorrente},
};

TEST_P(Sez1ConfirmationTest, MessagesAndWindows) {
    const Caso& caso = GetParam();
    addActivity(4001, "P");
    addActivity(4002, "C");
    addActivity(5001, "P");
    addProjectCourse(5002, 5001);
    buildSez1();
    // Types C and I are reported, P only under the L2 directive.
    if (caso.l2) {
        sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P', TipoAttRendiconto = 'CIP'");
        sql("UPDATE Corsi SET TipoAttivita = 'M' WHERE IdAttivita = 4001");
    }
    sql("UPDATE Corsi SET IdMacroCorso = 4002 WHERE TipoAttivita = 'C'");
    g_ModoSezione = QString::fromLatin1(caso.modo);
    // Only activities handled at consuntivo are listed at riconosciuto.
    if (g_ModoSezione == "RICONOSCIUTO") sql("UPDATE Corsi SET Rendicontato = 'S'");
    caso.prepara(*this);

    SelettoreRegistrato selettore;
    if (caso.scelta == -1) {
        selettore.complessivi = true;
    } else if (caso.scelta > 0) {
        for (const auto& r : sez1_selcorso::CaricaElencoCorsiSez1())
            if (r.IdAttivita == caso.scelta) selettore.riga = r.testo;
        ASSERT_FALSE(selettore.riga.isEmpty()) << "not listed: " << caso.scelta;
        selettore.id = caso.scelta;
    }
    for (const Messaggio& m : caso.messaggi) {
        auto& passo = dialogs.expectMessage(m.testo).withIcon(m.icona);
        if (!m.titolo.isEmpty()) passo.withTitle(m.titolo);
    }
    ConfermaSez1(selettore);
    EXPECT_EQ(selettore.eventi, caso.eventi) << caso.nome;
    if (caso.scelta > 0) {
        EXPECT_EQ(g_IdAttivita, caso.scelta);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Sez1ConfirmationTest, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             QString nome = QString::fromUtf8(info.param.nome);
                             for (QChar& c : nome)
                                 if (!c.isLetterOrNumber()) c = QLatin1Char('_');
                             return nome.toStdString();
                         });

}  // namespace
