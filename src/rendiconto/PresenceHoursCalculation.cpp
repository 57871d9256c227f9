#include "rendiconto/PresenceHoursCalculation.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/RendFieldValues.h"

#include <QHash>
#include <QMap>
#include <QStringList>

namespace {

// The ended activities whose enrolments take the same hours H, with the SQL
// of their presence: (H - R) - (A - C), Null as 0, at least 0 and at most H.
struct GruppoOre {
    int oreCorso = 0;
    QStringList attivita;

    QString differenza() const {
        return QStringLiteral("((%1 - Nz(OreRiduzione, 0)) - (Nz(OreAssenzaAnnue, 0) - Nz(OreCredForm, 0)))")
            .arg(oreCorso);
    }
    QString presenza() const {
        return QStringLiteral("IIf(%1 < 0, 0, IIf(%1 > %2, %2, %1))").arg(differenza()).arg(oreCorso);
    }
    // The enrolments not withdrawn of the group's activities.
    QString iscrizioni() const {
        return QStringLiteral("Ritirato = False AND IdAttivita IN (") + attivita.join(QStringLiteral(", ")) +
               QLatin1Char(')');
    }
    // Those whose stored presence differs from the computed one.
    QString variate() const {
        return iscrizioni() + QStringLiteral(" AND (OrePresenza Is Null OR OrePresenza <> ") + presenza() +
               QLatin1Char(')');
    }
    // Whether a difference of the computation leaves 16 bits (error 6, as
    // the 16-bit arithmetic raises it).
    bool fuoriIntervallo(double riduzione, double assenza, double crediti) const {
        const auto fuori = [](double d) { return d < -32768 || d > 32767; };
        return fuori(oreCorso - riduzione) || fuori(assenza - crediti) ||
               fuori((oreCorso - riduzione) - (assenza - crediti));
    }
};

// Raises error 6 when an enrolment not withdrawn of a group's activities
// gives a difference past 16 bits. Their hours are read in one statement for
// every group: the activities of the groups are distinct.
void verificaIntervallo(const QMap<int, GruppoOre>& gruppi) {
    if (gruppi.isEmpty()) return;
    QHash<qint32, const GruppoOre*> gruppoDi;
    QStringList attivita;
    for (const GruppoOre& gruppo : gruppi) {
        for (const QString& id : gruppo.attivita) gruppoDi.insert(id.toInt(), &gruppo);
        attivita << gruppo.attivita;
    }
    const auto ore =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT IdAttivita, OreRiduzione, OreAssenzaAnnue, OreCredForm FROM AllieviIscrizioni "
                                "WHERE Ritirato = False AND IdAttivita IN (") +
                                attivita.join(QStringLiteral(", ")) + QLatin1Char(')'),
                            kl::RecordsetType::ForwardOnly);
    const auto nz = [](const kl::Variant& v) { return v.isNull() ? 0.0 : kl::CDbl(v); };
    for (; !ore->eof(); ore->moveNext()) {
        if (gruppoDi.value(kl::CLng(ore->field(0)))
                ->fuoriIntervallo(nz(ore->field(1)), nz(ore->field(2)), nz(ore->field(3))))
            kl::raiseError(kl::err::Overflow);
    }
}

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
    // One computation for all the activities that take the same hours.
    QMap<int, GruppoOre> gruppi;
    for (const qint32 id : finite) {
        const kl::Variant orePrincipale = oreRendicontate.value(principale.value(id, id));
        if (orePrincipale.isNull()) continue;
        const int oreCorso = kl::CInt(orePrincipale);
        GruppoOre& gruppo = gruppi[oreCorso];
        gruppo.oreCorso = oreCorso;
        gruppo.attivita << QString::number(id);
    }
    // A difference past 16 bits stops the computation before anything is
    // written.
    verificaIntervallo(gruppi);
    // The enrolments that change, by activity in the dossier's order and by
    // tax code within it.
    QString elenco;
    if (!senzaElenco) {
        QHash<qint32, QStringList> variatePerAttivita;
        for (const GruppoOre& gruppo : gruppi) {
            const auto rs =
                g_dbKL5500->openRecordset(QStringLiteral(
                                              "SELECT IdAttivita, CodFiscale FROM AllieviIscrizioni WHERE ") +
                                              gruppo.variate() + QStringLiteral(" ORDER BY IdAttivita, CodFiscale"),
                                          kl::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) variatePerAttivita[kl::CLng(rs->field(0))] << kl::CStr(rs->field(1));
        }
        for (const qint32 id : finite)
            for (const QString& codice : variatePerAttivita.value(id))
                elenco += QString::number(id) + QStringLiteral(" - ") + codice + kACapo;
    }
    bool variate = false;
    for (const GruppoOre& gruppo : gruppi) {
        g_dbKL5500->execute(QStringLiteral("UPDATE AllieviIscrizioni SET OrePresenza = ") + gruppo.presenza() +
                                QStringLiteral(" WHERE ") + gruppo.variate(),
                            kl::FailOnError);
        variate = variate || g_dbKL5500->recordsAffected() > 0;
    }
    if (variate)
        kl::MsgBox(
            QStringLiteral("E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi "
                           "iscritti ai moduli."));
    return elenco;
}
