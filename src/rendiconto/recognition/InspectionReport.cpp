#include "rendiconto/recognition/InspectionReport.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"

std::optional<VerbaleItinere> LeggiVerbaleItinere() {
    const auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM Verbali WHERE Grup_Ope = ") + sqlTesto(g_GrupOpe) +
                                       QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                                       QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                                       QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica));
    if (rs->eof()) return std::nullopt;
    const auto testo = [&](const char* campo) { return CampoInStringa(rs->field(QLatin1String(campo)), "str"); };
    VerbaleItinere verbale;
    verbale.numVerbale = testo("NumVerbale");
    const kl::Variant data = rs->field("DataVerbale");
    if (!data.isNull()) {
        const QDate giorno = data.toDateTime().date();
        verbale.giorno = giorno.toString(QStringLiteral("dd"));
        verbale.mese = giorno.toString(QStringLiteral("MM"));
        verbale.anno = giorno.toString(QStringLiteral("yyyy"));
    }
    verbale.punteggio = testo("Punteggio");
    verbale.note = testo("Note");
    verbale.osservazioni = testo("Osservazioni");
    verbale.esito = testo("EsitoIspezione");
    return verbale;
}
