#include "../core/DossierFixture.h"

#include "consuntivo/Sez1DeletionQuestions.h"
#include "core/Globals.h"
#include "platform/db/StatementFailure.h"

namespace {

using namespace kl::test::fixture;
using kl::Variant;

const QString kC1 =
    "Il presente corso è un principale con uno o più accorpati per i quali è già stata effettuata la "
    "rendicontazione. \r\nCancellando i dati di consuntivo del principale, non sarà più possibile accedere al "
    "rendiconto dei suoi accorpati.\r\nI dati di consuntivo inseriti per gli accorpati non saranno comunque "
    "cancellati e vi si potrà nuovamente accedere una volta ricompilato il consuntivo per il corso principale."
    "\n\r\n\rContinuare con la cancellazione ?";
const QString kC2 =
    "Il presente corso presenta un intervento handicap ad esso collegato e per il quale è già stata effettuata la "
    "rendicontazione. \r\nCancellando i dati di consuntivo del corso, non sarà più possibile accedere al rendiconto "
    "dell'intervento handicap.\r\nI dati di consuntivo inseriti per l'intervento non saranno comunque cancellati e "
    "vi si potrà nuovamente accedere una volta ricompilato il consuntivo per il corso.";
const QString kR1 =
    "Il presente corso è un principale con uno o più accorpati per i quali è già stata effettuata la "
    "certificazione. \r\nCancellando i dati di riconosciuto del principale, non sarà più possibile accedere al "
    "riconosciuto dei suoi accorpati.\r\nI dati di riconosciuto inseriti per gli accorpati non saranno comunque "
    "cancellati e vi si potrà nuovamente accedere una volta ricompilata la certificazione per il corso principale."
    "\n\r\n\rContinuare con la cancellazione ?";
const QString kR2P =
    "Il presente corso presenta un intervento handicap ad esso collegato e per il quale è già stata effettuata la "
    "certificazione. \r\nCancellando i dati di riconosciuto del corso, non sarà più possibile accedere al "
    "riconosciuto dell'intervento handicap.\r\nI dati di riconosciuto inseriti per l'intervento non saranno "
    "comunque cancellati e vi si potrà nuovamente accedere una volta ricompilata la certificazione per il corso.";
const QString kE2 = "\n\r\n\rContinuare con la cancellazione ?";

// Course 1001 with its merged course 1002 and its intervention 1003.
class Sez1DeletionQuestionsTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        g_Autocertificato = QStringLiteral("N");
    }
    void TearDown() override { g_Autocertificato.clear(); }
    const DomandeCancellazioneSez1 principaleP{true, true, true};
};

// The dependants' questions whole, each ending as the intervention's
// dossier says; a No stops at once.
TEST_F(Sez1DeletionQuestionsTest, TheDependantsQuestionsWhole) {
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita IN (1002, 1003)");
    sql("UPDATE Corsi SET NumPraticaPadre = '2009/7' WHERE IdAttivita = 1003");
    dialogs.expectMessage(kC1)
        .withTitle("Cancella Dati di Consuntivo")
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::Yes);
    dialogs
        .expectMessage(kC2 +
                       "\r\n(L'intervento appartiene alla pratica 2009/7).\r\n\r\nContinuare con la "
                       "cancellazione ?")
        .withTitle("Cancella Dati di Consuntivo")
        .answer(kl::Answer::Yes);
    EXPECT_TRUE(ConfermaCancellazioneConsuntivoSez1(kCorso, principaleP));
    dialogs.verify();

    sql("UPDATE Corsi SET NumPraticaPadre = Null WHERE IdAttivita = 1003");
    dialogs.expectMessage(kR1).withTitle("Cancella Dati di Riconosciuto").answer(kl::Answer::Yes);
    dialogs.expectMessage(kR2P + kE2).withTitle("Cancella Dati di Riconosciuto").answer(kl::Answer::No);
    EXPECT_FALSE(ConfermaCancellazioneRiconosciutoSez1(kCorso, Variant::null(), principaleP));
    dialogs.verify();

    // Dependants neither reported nor certified: the plain question only.
    sql("UPDATE Corsi SET Rendicontato = '', Certificato = '' WHERE IdAttivita IN (1002, 1003)");
    dialogs.expectMessage("Confermi cancellazione ?").withTitle("Cancella Dati di Consuntivo").answer(kl::Answer::No);
    EXPECT_FALSE(ConfermaCancellazioneConsuntivoSez1(kCorso, principaleP));
    dialogs.expectMessage("Confermi cancellazione ?")
        .withTitle("Cancella Dati di Riconosciuto")
        .answer(kl::Answer::Yes);
    EXPECT_TRUE(ConfermaCancellazioneRiconosciutoSez1(kCorso, Variant::null(), principaleP));
    dialogs.verify();
}

// A course from which another activity of its operation was compiled
// automatically (its "Campione") keeps its recognised data; an operation
// that cannot be read is told and stops the deletion, never taken for an
// activity of no operation.
TEST_F(Sez1DeletionQuestionsTest, AnotherActivitysSampleIsNeverDeletedOnAnOperationThatCannotBeRead) {
    sql("UPDATE Corsi SET IdOperazione = 77 WHERE IdAttivita IN (1001, 1002)");
    sql("UPDATE Corsi SET RiconosciutoAutomatico = 'S' WHERE IdAttivita = 1002");
    const DomandeCancellazioneSez1 nessuna;
    const Variant manuale(QStringLiteral("N"));
    dialogs.expectMessageContaining("Il presente corso fa parte del 'Campione'");
    EXPECT_FALSE(ConfermaCancellazioneRiconosciutoSez1(kCorso, manuale, nessuna));
    dialogs.verify();

    kl::db::StatementFailure guasto("\"IdOperazione\" FROM \"Corsi\"");
    dialogs.expectMessage(
        "ConfermaCancellazioneRiconosciutoSez1 - operazione dell'attività 1001 - 3035 - Risorse di sistema "
        "esaurite.");
    EXPECT_FALSE(ConfermaCancellazioneRiconosciutoSez1(kCorso, manuale, nessuna));
    EXPECT_TRUE(guasto.fired());
    dialogs.verify();
}

}  // namespace
