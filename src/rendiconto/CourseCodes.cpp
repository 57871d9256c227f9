#include "rendiconto/CourseCodes.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/ReloadNotices.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"

#include <optional>

namespace {

using rendiconto::Campi;

// Runs `riga` on each record of the file with the Corsi row of its field 1
// current, and whether there is one (false when the activity is not
// local). Field 1, the activity, is read by its reader on every line; `riga`
// reads the others, found or not, before it writes. The row is found by its
// key among the rows read once; only the courses' columns `colonne` (after
// IdAttivita) are read.
bool suCorsi(
    ContestoCaricamentoRend& contesto, const QString& nome, const rendiconto::RitentaInDebug& ritenta,
    const QString& file, const QString& didascalia, const QString& colonne,
    const std::function<void(kl::Recordset& rs, bool trovato, const Campi& c, const CampiDiRiga& campi)>& riga) {
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        auto rs =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, ") + colonne + QStringLiteral(" FROM Corsi"),
                                      kl::RecordsetType::Dynaset);
        rendiconto::RigheChiave righe({QStringLiteral("IdAttivita")});
        const QString servizio = ServizioDelFile(file);
        rendiconto::scorriFile(contesto, file, {didascalia}, [&](const Campi& c) {
            const CampiDiRiga campi(c, file, servizio);
            const qint32 id = campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
            const auto chiave = rendiconto::chiaveCriterio({QString::number(id)});
            const auto corso = chiave ? righe.trova(*rs, *chiave) : std::nullopt;
            if (corso) rs->setBookmark(*corso);
            riga(*rs, corso.has_value(), c, campi);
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
                   QStringLiteral("CodiceCUP"),
                   [dimensione = std::optional<int>()](kl::Recordset& rs, bool trovato, const Campi&,
                                                       const CampiDiRiga& campi) mutable {
                       // The column's size, found once for the whole file.
                       if (!dimensione) dimensione = rs.fieldSize(rs.fieldIndex(u"CodiceCUP"));
                       const QString codice = campi.testoFino(4, QStringLiteral("CodiceCUP"), *dimensione);
                       if (!trovato) return;
                       rs.edit();
                       rs.setField(u"CodiceCUP", kl::Variant(codice));
                       rs.update();
                   });
}

bool AggiornaCorsiCodPercorso(ContestoCaricamentoRend& contesto) {
    int avvisi = 0;
    return suCorsi(contesto, QStringLiteral("AggiornaCorsiCodPercorso"), {}, QStringLiteral("CorsiCodPercorso.txt"),
                   QStringLiteral("Caricamento CorsiCodPercorso.txt  -  Aggiornamento Corsi"),
                   QStringLiteral("CodPercorso, Rendicontato"),
                   [&avvisi](kl::Recordset& rs, bool trovato, const Campi& c, const CampiDiRiga& campi) {
                       const quint8 codice = quint8(campi.intero(2, QStringLiteral("CodPercorso"), kMassimoByte));
                       if (!trovato) {
                           kl::MsgBox(QStringLiteral("L'attività ") + c[0] +
                                          QStringLiteral(" non è presente nella Base Dati e non verrà "
                                                         "acquisita(è stata probabilmente soppressa)."),
                                      kl::vbInformation, QStringLiteral("Aggiorna Codice Percorso"));
                           return;
                       }
                       const kl::Variant locale = rs.field(u"CodPercorso");
                       if (locale.isNull() || VarianteInStringa(locale) == c[1]) {
                           rs.edit();
                           rs.setField(rendiconto::tracciato::kCorsiCodPercorso[1], kl::Variant::fromByte(codice));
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
