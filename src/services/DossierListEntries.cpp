#include "services/DossierListEntries.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordLines.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace dossier_list_entries {

// The fields of a well-formed record line; nullopt for any other line.
std::optional<QStringList> campiRecord(const QString& riga) {
    if (riga.size() < 2 || !riga.startsWith(u'#') || !riga.endsWith(u'#')) return std::nullopt;
    const QStringList campi = riga.mid(1, riga.size() - 2).split(QStringLiteral("#,#"));
    if (campi.size() > kNumCampiRecord) return std::nullopt;
    for (const QString& c : campi)
        if (c.contains(u'#')) return std::nullopt;
    return campi;
}

}  // namespace dossier_list_entries

ListaPratiche LeggiListaPratiche(const QString& risposta) {
    ListaPratiche lista;
    for (const QString& riga : kl::textfile::splitLines(risposta)) {
        if (riga.isEmpty() || riga == QLatin1String("EOF")) continue;
        const std::optional<QStringList> campi = dossier_list_entries::campiRecord(riga);
        if (!campi || campi->size() < 3 || campi->at(0).isEmpty() || campi->at(0).size() > 2 ||
            campi->at(1).size() != 4 || campi->at(2).isEmpty()) {
            lista.righeRifiutate.append(riga);
            continue;
        }
        lista.voci.append(VocePratica(campi->at(0), campi->at(1), campi->at(2)));
    }
    return lista;
}

QString VocePratica(const QString& codDiret, const QString& annGest, const QString& numPratica) {
    return RiempiInTesta(codDiret, 2, QStringLiteral(" ")) + QStringLiteral(" - ") + annGest + QStringLiteral(" - ") +
           numPratica;
}

PraticaDellaVoce LeggiVocePratica(const QString& voce) { return {voce.left(2), voce.mid(5, 4), voce.mid(12)}; }

void AvvisaRigheListaRifiutate(const QStringList& righe) {
    if (righe.isEmpty()) return;
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("Le seguenti righe dell'elenco pratiche ricevuto dal server non sono "
                                   "leggibili e non sono state elencate:"),
                    righe.join(kACapo),
                    QStringLiteral("Contattare il servizio di assistenza VMT riportando questo messaggio.")}),
               kl::vbExclamation, QStringLiteral("Elenco pratiche"));
}
