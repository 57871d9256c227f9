#include "r1print/rev2/DatiIntestazioneII.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

// A column's text as the list joins it: Null is the empty text.
QString parte(const kl::Recordset& rs, const char* campo) {
    const kl::Variant v = rs.field(QString::fromLatin1(campo));
    return v.isNull() ? QString() : kl::CStr(v);
}

}  // namespace

// The counts take the principal activities whatever the directive, and the
// determination as the section pages' rows compare it (the text without its
// surrounding blanks), so that the front page counts what the sections print.
OpzioniDatiIntestazioneR1 OpzioniDatiIntestazioneII() {
    return {.accorpateSeL2Operazioni = false, .determinaSenzaSpazi = true};
}

void CaricaDatiIntestazione(StatoRendicontiII& stato) {
    CaricaDatiIntestazioneR1(stato, OpzioniDatiIntestazioneII());
    // A new press, a new run: the client-company answer is asked again.
    stato.GestisceCommittenti.reset();
}

std::vector<VoceAttivitaII> ElencoAttivitaRendicontate() {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("PARAMETERS [pNumPratica] Text(255); SELECT IdAttivita, "
                                                "ProgrAttivita, AnnoInizio, ProgrAccorp, DenCorso FROM Corsi WHERE "
                                                "NumPratica = [pNumPratica] AND Rendicontato = 'S' ORDER BY "
                                                "ProgrAttivita, ProgrAccorp"),
                                 kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pNumPratica"), g_NumPratica}});
    std::vector<VoceAttivitaII> voci;
    const QString sep = QStringLiteral(" - ");
    for (; !rs->eof(); rs->moveNext()) {
        voci.push_back({parte(*rs, "IdAttivita") + sep + parte(*rs, "ProgrAttivita") + sep + parte(*rs, "AnnoInizio") +
                            sep + parte(*rs, "ProgrAccorp") + sep + parte(*rs, "DenCorso"),
                        static_cast<qint32>(kl::CLng(rs->field("IdAttivita")))});
    }
    return voci;
}

// serves: RicavaIdCorsoPrincipale
kl::Variant RecuperaIdCorsoPrincipale(const QString& IdAttivita) {
    try {
        const kl::Variant chiave = kl::CLng(kl::Variant(IdAttivita));
        auto rs = databaseAperto(g_dbKL5500)
                      .openRecordset(QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT IdCorsoPrincipale FROM "
                                                    "Corsi WHERE IdAttivita = [pIdAttivita]"),
                                     kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pIdAttivita"), chiave}});
        return rs->field("IdCorsoPrincipale");
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription(), kl::vbExclamation,
                   QStringLiteral("Errore durante il recupero dell'IdCorsoPrincipale."));
        return kl::Variant();
    }
}
