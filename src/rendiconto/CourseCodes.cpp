#include "rendiconto/CourseCodes.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/ReloadNotices.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

namespace {

using rendiconto::Campi;

// Runs `riga` on each record of the file with the Corsi row of its field 1
// current, and whether there is one (false when the activity is not
// local). The row is found by its key among the rows read once; only the
// courses' columns `colonne` (after IdAttivita) are read.
bool suCorsi(ContestoCaricamentoRend& contesto, const QString& nome, const rendiconto::RitentaInDebug& ritenta,
             const QString& file, const QString& didascalia, const QString& colonne,
             const std::function<void(kl::Recordset& rs, bool trovato, const Campi& c)>& riga) {
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        auto rs =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, ") + colonne + QStringLiteral(" FROM Corsi"),
                                      kl::RecordsetType::Dynaset);
        rendiconto::RigheChiave righe({QStringLiteral("IdAttivita")});
        rendiconto::scorriFile(contesto, file, {didascalia}, [&](const Campi& c) {
            const auto chiave = rendiconto::chiaveCriterio({caricamento::numeroCriterio(c[0])});
            const auto corso = chiave ? righe.trova(*rs, *chiave) : std::nullopt;
            if (corso) rs->setBookmark(*corso);
            riga(*rs, corso.has_value(), c);
        });
        rs->close();
        return true;
    });
}

}  // namespace

bool AggiornaCodiceCUP(ContestoCaricamentoRend& contesto) {
    return suCorsi(contesto, QStringLiteral("AggiornaCodiceCUP"), {rendiconto::RitentaInDebug::Prova::RigaDiComando},
                   QStringLiteral("RenCodiceCUP.tx1"),
                   QStringLiteral("Caricamento RenCodiceCUP.tx1  -  Aggiornamento Codice CUP"),
                   QStringLiteral("CodiceCUP"), [](kl::Recordset& rs, bool trovato, const Campi& c) {
                       if (!trovato) return;
                       rs.edit();
                       rs.setField(u"CodiceCUP", kl::Variant(c[3]));
                       rs.update();
                   });
}

bool AggiornaCorsiCodPercorso(ContestoCaricamentoRend& contesto) {
    int avvisi = 0;
    return suCorsi(contesto, QStringLiteral("AggiornaCorsiCodPercorso"), {}, QStringLiteral("CorsiCodPercorso.txt"),
                   QStringLiteral("Caricamento CorsiCodPercorso.txt  -  Aggiornamento Corsi"),
                   QStringLiteral("CodPercorso, Rendicontato"),
                   [&avvisi](kl::Recordset& rs, bool trovato, const Campi& c) {
                       if (!trovato) {
                           kl::MsgBox(QStringLiteral("L'attività ") + c[0] +
                                          QStringLiteral(" non è presente nella Base Dati e non verrà "
                                                         "acquisita(è stata probabilmente soppressa)."),
                                      kl::vbInformation, QStringLiteral("Aggiorna Codice Percorso"));
                           return;
                       }
                       const kl::Variant codice = rs.field(u"CodPercorso");
                       if (codice.isNull() || VarianteInStringa(codice) == c[1]) {
                           rs.edit();
                           rs.setField(rendiconto::tracciato::kCorsiCodPercorso[1], caricamento::inByte(c[1]));
                           rs.update();
                           return;
                       }
                       const QString rendicontato = VarianteInStringa(rs.field(u"Rendicontato"));
                       if (rendicontato != QLatin1String("S") && rendicontato != QLatin1String("N")) return;
                       if (avvisi++ == 0)
                           AvvisaPraticaGiaGestita(QStringLiteral("gestite a consuntivo."),
                                                   QStringLiteral("consuntivi"));
                   });
}
