#include "rendiconto/PresenceHoursCalculation.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/AttendanceHours.h"
#include "rendiconto/RendFieldValues.h"

#include <QHash>
#include <algorithm>

namespace {

int ore(const kl::Variant& valore) { return valore.isNull() ? 0 : kl::CInt(valore); }

}  // namespace

QString CalcolaOrePresenzaPratica(bool senzaElenco) {
    // The reported hours of each activity of the dossier, and the hours
    // that count for its enrolments.
    QHash<qint32, kl::Variant> oreRendicontate;
    QHash<qint32, qint32> principale;
    QList<qint32> finite;
    {
        const auto corsi = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale, RendOre, "
                                                                    "FineCorso, ModuloApprendistato FROM Corsi "
                                                                    "WHERE NumPratica = ") +
                                                         sqlTesto(g_NumPratica),
                                                     kl::RecordsetType::Snapshot);
        for (; !corsi->eof(); corsi->moveNext()) {
            const qint32 id = kl::CLng(corsi->field(u"IdAttivita"));
            oreRendicontate.insert(id, corsi->field(u"RendOre"));
            if (rendiconto::colonna(*corsi, u"ModuloApprendistato") == QLatin1String("S") &&
                !corsi->field(u"IdCorsoPrincipale").isNull())
                principale.insert(id, kl::CLng(corsi->field(u"IdCorsoPrincipale")));
            if (kl::CBool(corsi->field(u"FineCorso")) && !corsi->field(u"RendOre").isNull()) finite << id;
        }
    }
    QString elenco;
    bool variate = false;
    for (const qint32 id : finite) {
        const kl::Variant orePrincipale = oreRendicontate.value(principale.value(id, id));
        if (orePrincipale.isNull()) continue;
        const int oreCorso = kl::CInt(orePrincipale);
        auto iscrizioni =
            g_dbKL5500->openRecordset(QStringLiteral(
                                          "SELECT * FROM AllieviIscrizioni WHERE Ritirato = False AND IdAttivita = ") +
                                          QString::number(id),
                                      kl::RecordsetType::Dynaset);
        for (; !iscrizioni->eof(); iscrizioni->moveNext()) {
            const int presenza = std::clamp(OrePresenzaDelModulo(oreCorso, ore(iscrizioni->field(u"OreRiduzione")),
                                                                 ore(iscrizioni->field(u"OreAssenzaAnnue")),
                                                                 ore(iscrizioni->field(u"OreCredForm"))),
                                            0, oreCorso);
            const kl::Variant prima = iscrizioni->field(u"OrePresenza");
            if (!prima.isNull() && kl::CInt(prima) == presenza) continue;
            iscrizioni->edit();
            iscrizioni->setField(u"OrePresenza", kl::Variant::fromInteger(static_cast<qint16>(presenza)));
            iscrizioni->update();
            variate = true;
            if (!senzaElenco)
                elenco +=
                    QString::number(id) + QStringLiteral(" - ") + kl::CStr(iscrizioni->field(u"CodFiscale")) + kACapo;
        }
        iscrizioni->close();
    }
    if (variate)
        kl::MsgBox(
            QStringLiteral("E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi "
                           "iscritti ai moduli."));
    return elenco;
}
