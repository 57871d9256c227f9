#include "printchecks/TraineeTeacherChecks.h"

#include "PrintChecksFixture.h"
#include "core/QStringPrinting.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "support/StructureStopMessage.h"

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;
using Esito = EsitoAllieviDocenti::Esito;

const QString kSenzaAllievi = "I seguenti corsi non hanno allievi iscritti:";
const QString kSenzaDocenti = "I seguenti corsi non hanno docente/i :";
const QString kTitoloAvviso = "Controllo dati di stampa";
const QString kElencoDocenti =
    "\r\n\r\n Il problema è stato riscontrato nei seguenti docenti (se l'elenco è molto lungo, potrebbe essere "
    "visualizzato solo parzialmente):\r\n";
const QString kVerdi = "- VRDGPP70C03L219K, Verdi Giuseppe\r\n";

class TraineeTeacherChecksTest : public PrintChecksFixture {
protected:
    void SetUp() override { buildDossier(); }
};

TEST_F(TraineeTeacherChecksTest, CompleteDossierPassesWithoutAsking) {
    const EsitoAllieviDocenti esito = ControllaAllieviDocentiStampa();
    EXPECT_EQ(esito.esito, Esito::Superato);
    EXPECT_TRUE(esito.anomalia.isEmpty());
    dialogs.verify();
}

// Which courses lack trainees (or teachers) depends on the directive's
// structure and code: merged courses only under "S", never the principal of
// merged courses under directive 13, not the system actions of directive 60
// nor the "Azione di Sistema" of the others.
TEST_F(TraineeTeacherChecksTest, CoursesExaminedByStructureAndDirective) {
    struct Case {
        const char* struttura;
        int codDiret;
        const char* change;
        int emptied;
        bool reported;
    };
    const Case cases[] = {
        {"N", 60, "", kCorso, true},
        {"N", 60, "", kCorsoAccorpato, true},
        {"N", 60, "CodiceAzione = 21", kCorsoAccorpato, false},
        {"N", 60, "Rendicontato = 'N'", kCorsoAccorpato, false},
        {"S", 60, "", kCorso, false},
        {"S", 60, "", kCorsoAccorpato, true},
        {"N", 13, "", kCorso, false},
        {"N", 13, "", kCorsoAccorpato, true},
        {"N", 5, "", kCorsoAccorpato, true},
        {"N", 5, "DenCorso = 'Azione di Sistema'", kCorsoAccorpato, false},
    };
    for (const Case& c : cases) {
        g_StrutturaProgetto = c.struttura;
        const QString label = QString("%1 %2 %3 %4").arg(c.struttura).arg(c.codDiret).arg(c.change).arg(c.emptied);
        kl::Transaction undo(*g_dbKL5500);
        if (*c.change) sql(QString("UPDATE Corsi SET %1 WHERE IdAttivita = %2").arg(c.change).arg(c.emptied));
        const QString line = courseLine(c.emptied);
        sql(QString("DELETE * FROM AllieviIscrizioni WHERE IdAttivita = %1").arg(c.emptied));
        sql(QString("DELETE * FROM DocentiCorsi WHERE IdAttivita = %1").arg(c.emptied));
        // Directive 13 and the other directives select by dossier only, so
        // the working directive may change without touching the rows.
        const quint8 codDiret = g_CodDiret;
        if (c.codDiret != 60) g_CodDiret = c.codDiret;
        EXPECT_EQ(AnomaliaCorsiSenzaAllievi(), c.reported ? kSenzaAllievi + line : QString()) << label.toStdString();
        // The other directives' teacher step keeps the full filter, which
        // names the directive of the rows (60).
        if (c.codDiret != 5) {
            EXPECT_EQ(AnomaliaCorsiSenzaDocenti(), c.reported ? kSenzaDocenti + line : QString())
                << label.toStdString();
        }
        g_CodDiret = codDiret;
        undo.rollback();
    }
}

TEST_F(TraineeTeacherChecksTest, CourseWithoutTeachersBlocksAfterTheWarnings) {
    sql(QString("DELETE * FROM DocentiCorsi WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    const EsitoAllieviDocenti esito = ControllaAllieviDocentiStampa();
    EXPECT_EQ(esito.esito, Esito::Anomalia);
    EXPECT_EQ(esito.anomalia, kSenzaDocenti + courseLine(kCorsoAccorpato));
}

const QString kUditori = righeMessaggio({"Tra tutti gli allievi appartenenti ai corsi rendicontati",
                                         "della pratica selezionata, non risulta esserci alcun uditore.", "",
                                         "Se questa situazione è", " - corretta, cliccare su 'Ok' per continuare.",
                                         " - anomala, cliccare su 'Annulla'.Per impostare gli uditori aprire",
                                         "   la finestra 'Allievi per Corso.' "});
const QString kPhasingOut =
    "Tra tutti gli allievi appartenenti ai corsi rendicontati\r\ndella pratica selezionata, non risulta esserci alcuna "
    "specificazione relativamente al dato 'Phasing Out', che comunque non è obbligatorio.\r\n\r\nSe si ritiene questa "
    "situazione come corretta, cliccare su 'Ok' per continuare, altrimenti cliccare su 'Annulla'.Per indicare il dato "
    "'Phasing Out' aprire la finestra 'Allievi per Corso.' ";
const QString kCostoOrario =
    "Tutti gli allievi appartenenti ai corsi rendicontati\r\ndella pratica selezionata risultano avere il dato costo "
    "orario a 0.\r\n\r\nSe si ritiene questa situazione come corretta, cliccare su 'Ok' per continuare, altrimenti "
    "cliccare su 'Annulla'.Per indicare il dato 'Costo Orario' aprire la finestra 'Allievi per Corso.' ";

// No listener, no phasing-out indication (Null counts as none), every hourly
// cost 0 (Null counts as 0): each asks, OK goes on, Cancel stops the group.
TEST_F(TraineeTeacherChecksTest, WarningsAnsweredOkAndCancel) {
    sql("UPDATE AllieviIscrizioni SET Uditore = False, PhaisingOut = NULL, CostoOrario = NULL");
    const QString warnings[] = {kUditori, kPhasingOut, kCostoOrario};
    for (int cancelled = 0; cancelled <= 3; ++cancelled) {
        for (int i = 0; i < 3 && i <= cancelled; ++i)
            dialogs.expectMessage(warnings[i])
                .withTitle(kTitoloAvviso)
                .withIcon(kl::Icon::Information)
                .withButtons(kl::Buttons::OkCancel)
                .answer(i == cancelled ? kl::Answer::Cancel : kl::Answer::Ok);
        const EsitoAllieviDocenti esito = ControllaAllieviDocentiStampa();
        EXPECT_EQ(esito.esito, cancelled < 3 ? Esito::Interrotto : Esito::Superato) << cancelled;
        dialogs.verify();
    }

    // A listener of an excluded course still counts; after transmission
    // nothing is asked.
    sql(QString("UPDATE AllieviIscrizioni SET Uditore = True, PhaisingOut = '', CostoOrario = 0 WHERE IdAttivita = %1")
            .arg(kCorsoAccorpato));
    sql(QString("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    dialogs.expectMessage(kPhasingOut).answer(kl::Answer::Ok);
    dialogs.expectMessage(kCostoOrario).answer(kl::Answer::Ok);
    EXPECT_EQ(ControllaAllieviDocentiStampa().esito, Esito::Superato);
    dialogs.verify();
    g_RendicontoTrasmesso = true;
    EXPECT_EQ(ControllaAllieviDocentiStampa().esito, Esito::Superato);
    dialogs.verify();
}

TEST_F(TraineeTeacherChecksTest, TidyUpFillsNullExperiencesOfTheDossierTeachersOnly) {
    sql("INSERT INTO DocentiAnagrafica (CodFiscale, Cognome, Nome) VALUES ('ESTRNE60A01L219Q', 'Estranei', "
        "'Nello')");
    sql("UPDATE DocentiAnagrafica SET EsperienzeProf1 = NULL, EsperienzeProf2 = NULL, EsperienzeProf3 = NULL");
    // A later step blocks: the tidy-up stays.
    sql(QString("UPDATE DocentiCorsi SET TipoDocente = NULL WHERE IdAttivita = %1").arg(kCorsoAccorpato));

    const EsitoAllieviDocenti esito = ControllaAllieviDocentiStampa();
    EXPECT_EQ(esito.esito, Esito::Anomalia);
    EXPECT_EQ(esito.anomalia,
              "I dati delle docenze non sono completi. Verificare Ore Docenza, Costo Orario e Tipo Docente per le "
              "seguenti docenze:\r\nCorso: 1002 - docente: VRDGPP70C03L219K\r\n");
    for (const char* field : {"EsperienzeProf1", "EsperienzeProf2", "EsperienzeProf3"}) {
        EXPECT_EQ(localValue(QString("SELECT Count(*) FROM DocentiAnagrafica WHERE %1 IS NULL").arg(field))
                      .numberValue(),
                  1)
            << field;
        EXPECT_EQ(localValue(
                      QString("SELECT %1 FROM DocentiAnagrafica WHERE CodFiscale = 'VRDGPP70C03L219K'").arg(field))
                      .stringValue(),
                  "")
            << field;
    }
}

// The passes on the teachers' texts: the first that lists a teacher ends
// the group; a teacher of several courses is listed once.
TEST_F(TraineeTeacherChecksTest, TeacherTextsWithHashesOrLineBreaks) {
    sql(QString("INSERT INTO DocentiCorsi (IdAttivita, CodFiscale, OreDocenza, CostoOrario, CostoOrarioEuro, "
                "TipoDocente) VALUES (%1, 'VRDGPP70C03L219K', 10, 0, 45, 1)")
            .arg(kCorso));
    const QString hashTitle =
        "Nella descrizione del TITOLO DI STUDIO dei docenti non è ammesso il carattere '#'. Ricontrollare i dati dei "
        "docenti, eliminare i caratteri '#' e ritentare la stampa.";
    const QString hashExperience =
        "Nella descrizione delle ESPERIENZE PROFESSIONALI dei docenti non è ammesso il carattere '#'. Ricontrollare i "
        "dati dei docenti, eliminare i caratteri '#' e ritentare la stampa.";
    const QString breakTitle =
        "Nella descrizione del TITOLO DI STUDIO dei docenti non è ammesso il carattere 'a capo' (<Invio>). "
        "Ricontrollare i dati dei docenti, eliminare i caratteri 'a capo' e ritentare la stampa.";
    const QString breakExperience =
        "Nella descrizione delle ESPERIENZE PROFESSIONALI dei docenti non è ammesso il carattere 'a capo' (<Invio>). "
        "Ricontrollare i dati dei docenti, eliminare i caratteri 'a capo' e ritentare la stampa.";
    struct Case {
        const char* assignments;
        QString header;
    };
    const Case cases[] = {
        {"TitoloStudio = 'Laurea #1', EsperienzeProf3 = 'Chef #2'", hashTitle},
        {"TitoloStudio = NULL, EsperienzeProf3 = 'Chef #2'", hashExperience},
        {"TitoloStudio = 'Laurea\nmagistrale'", breakTitle},
        {"EsperienzeProf2 = 'Chef\r\nsous-chef'", breakExperience},
        {"TitoloStudio = NULL", ""},
    };
    for (const Case& c : cases) {
        kl::Transaction undo(*g_dbKL5500);
        sql(QString("UPDATE DocentiAnagrafica SET %1 WHERE CodFiscale = 'VRDGPP70C03L219K'").arg(c.assignments));
        EXPECT_EQ(AnomaliaTestiDocenti(), c.header.isEmpty() ? QString() : c.header + kElencoDocenti + kVerdi)
            << c.assignments;
        undo.rollback();
    }
}

TEST_F(TraineeTeacherChecksTest, UnmanagedStructureEndsTheProgram) {
    g_StrutturaProgetto = "L2";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(ControllaAllieviDocentiStampa(), kl::ProgramEnded);
    dialogs.verify();
    kl::forgetProgramEnd();
}

}  // namespace
