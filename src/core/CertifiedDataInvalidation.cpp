#include "core/CertifiedDataInvalidation.h"

#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

// Closes the sibling connection however the block is left.
struct ConnessioneVX7310Aperta {
    explicit ConnessioneVX7310Aperta(const QString& modo) { ApriConnessioneVX7310(modo); }
    ~ConnessioneVX7310Aperta() { ChiudiConnessioneVX7310(); }
    ConnessioneVX7310Aperta(const ConnessioneVX7310Aperta&) = delete;
    ConnessioneVX7310Aperta& operator=(const ConnessioneVX7310Aperta&) = delete;
    kl::Database& db() const { return databaseAperto(g_cnVX7310); }
};

// The certified activities of the dossier, of the reported types, that the
// sibling database does not mark as certified under the current rules. A
// certified activity missing from the sibling's Corsi is an error (3021).
QStringList certificatiConVersioneSuperata() {
    QStringList certificati;
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT idAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                       QStringLiteral(" AND Certificato = 'S' AND TipoAttivita IN ") + g_TipoAttRendiconto);
    for (; !rs->eof(); rs->moveNext()) certificati << kl::CStr(rs->field(QStringLiteral("idAttivita")));
    rs->close();
    if (certificati.isEmpty()) return {};

    QStringList superati;
    ConnessioneVX7310Aperta vx(QStringLiteral("Multiutenza"));
    for (const QString& id : certificati) {
        const auto certificato =
            vx.db().openRecordset(QStringLiteral("SELECT Certificato633 FROM Corsi WHERE idAttivita = ") + id,
                                  kl::RecordsetType::Snapshot);
        if (CampoInStringa(certificato->field(QStringLiteral("Certificato633")), QStringLiteral("str")) !=
            QLatin1String("S"))
            superati << id;
        certificato->close();
    }
    return superati;
}

bool confermaAggiornamento(const QString& NumPratica, const QString& elenco) {
    const QString domanda = righeMessaggio(
        {QStringLiteral("Per alcune attività della pratica ") + NumPratica,
         QStringLiteral(" ( identificativi ") + elenco + QStringLiteral(" )"),
         QStringLiteral("i dati di CERTIFICATO sono stati gestiti con una versione superata."), QString(),
         QStringLiteral("E' ora necessario gestire anche i dati di Valore Atteso e Ore Riconosciuti (nuova sezione "
                        "'RIDETERMINATO')"),
         QStringLiteral("Confermando l'operazione i dati verranno aggiornati."),
         QStringLiteral("Il controllo è stato eseguito sui dati presenti in VX7310 pertanto,"),
         QStringLiteral("se non si è certi che la base dati di VX7310 selezionata sia quella corretta/aggiornata,"),
         QStringLiteral("NON CONFERMARE questo aggiornamento."), QStringLiteral("Procedere?")});
    return kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Invalidazione automatica Dati Riconosciuto")) ==
           kl::Answer::Yes;
}

[[noreturn]] void terminaSenzaAggiornare() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è scelto di ANNULLARE l'operazione di aggiornamento."),
                               QStringLiteral("Non è possibile proseguire nell'utilizzo dell'applicativo."),
                               QStringLiteral("Accertarsi che la base dati di VX7310 sia aggiornata e rieseguire "
                                              "KL5500."),
                               QStringLiteral("Il controllo verrà nuovamente eseguito al prossimo avvio.")}));
    if (g_dbKL5500) g_dbKL5500->close();
    kl::EndProgram();
}

// The projects of the dossier in the sibling database lose their
// certification and their flat-rate CIF quote shares.
void annullaProgettiVX7310(kl::Database& vx) {
    const QString progetti = QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                             sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita = 'P'");
    vx.execute(QStringLiteral("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita IN (") +
                   progetti + QStringLiteral(")"),
               kl::FailOnError);
    vx.execute(QStringLiteral("UPDATE Corsi SET Certificato633 = '' WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                   QStringLiteral(" AND TipoAttivita = 'P'"),
               kl::FailOnError);
}

// Both databases change in one transaction each. The sibling database is
// committed first: should the local commit then fail, the activities are
// still certified locally, so the same question comes back at the next
// start and repeating the sibling's changes is harmless. A failure before
// the commits undoes the changes of both; the sibling's transaction ends
// before its connection closes.
void invalida(const QString& elenco) {
    kl::Database& locale = databaseAperto(g_dbKL5500);
    const bool progettiL2 = DirettivaL2OperazioniP();
    kl::Transaction transazioneLocale(locale);
    locale.execute(QStringLiteral("UPDATE Corsi SET Certificato = 'N', CommittentiGestitiRicon = Null WHERE "
                                  "idAttivita IN (") +
                       elenco + QStringLiteral(")"),
                   kl::FailOnError);
    if (progettiL2) {
        locale.execute(QStringLiteral("UPDATE Corsi SET Certificato = 'N' WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita = 'P'"),
                       kl::FailOnError);
        ConnessioneVX7310Aperta vx(QStringLiteral("Multiutenza"));
        kl::Transaction transazioneVX7310(vx.db());
        annullaProgettiVX7310(vx.db());
        transazioneVX7310.commit();
    }
    transazioneLocale.commit();
}

}  // namespace

void InvalidaRiconosciutoVersionePrecedente(const QString& NumPratica) {
    LeggiRendicontoTrasmesso();
    const bool regoleCorrenti = DirettivaConSezioneVAOre();
    if (!regoleCorrenti || g_RendicontoTrasmesso) return;

    const QStringList superati = certificatiConVersioneSuperata();
    if (superati.isEmpty()) return;
    const QString elenco = superati.join(QStringLiteral(", "));
    if (!confermaAggiornamento(NumPratica, elenco)) terminaSenzaAggiornare();
    invalida(elenco);
}
