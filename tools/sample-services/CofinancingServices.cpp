#include "CofinancingServices.h"

#include "SampleRecordLines.h"

#include "consuntivo/CofinancingReplyFile.h"
#include "consuntivo/CofinancingService.h"
#include "core/ValueConversions.h"
#include "declaration/MinimumPercentage.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "services/ClientCompanyLoader.h"
#include "services/HiredTrainees.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QMap>
#include <QStringView>

#include <algorithm>
#include <array>

namespace sample_services {

namespace {

using kl::test::ContainerFile;
using kl::test::ReceivedRequest;
using kl::test::ScriptedReply;

// The values of a column over the rows of `sql`, as texts.
QStringList valori(kl::Database& db, const QString& sql) {
    QStringList out;
    const auto rs = db.openRecordset(sql);
    for (; !rs->eof(); rs->moveNext()) out << VarianteInStringa(rs->field(0));
    return out;
}

// A layout's fields that are columns of AziendeCorsi (as the client-company
// file carries them) keep their names; the others are not held.
template <std::size_t N>
std::array<const char16_t*, N> colonneAziende(const std::array<const char16_t*, N>& tracciato) {
    std::array<const char16_t*, N> colonne{};
    for (std::size_t i = 0; i < N; ++i) {
        const bool tenuta = std::any_of(kTracciatoAziendeCorsi.begin(), kTracciatoAziendeCorsi.end(),
                                        [&](const char16_t* c) { return QStringView(c) == QStringView(tracciato[i]); });
        colonne[i] = tenuta ? tracciato[i] : nullptr;
    }
    return colonne;
}

// The approved rows of the client companies of the activities `attivita`
// (an IN list's subquery).
QString aziendeApprovate(const QString& attivita) {
    return QStringLiteral("AziendeCorsi WHERE StatoAvanzamento = 18 AND IdAttivita IN (") + attivita +
           QStringLiteral(")");
}

}  // namespace

kl::test::ServiceStandIn::Responder cofinancingPercentages(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    QMap<QString, QList<QByteArray>> perAttivita;
    for (const QString& id : valori(*db, QStringLiteral("SELECT IdAttivita FROM Corsi")))
        perAttivita.insert(id, lineeTracciato(*db, kTracciatoPercentualiCofinanziamento,
                                              aziendeApprovate(id) + QStringLiteral(" ORDER BY AzCodice")));
    return [perAttivita](const ReceivedRequest& request, const QList<ReceivedRequest>&) {
        QList<QByteArray> righe;
        for (const auto& [chiave, valore] : request.fields())
            if (chiave == "i") righe << perAttivita.value(valore);
        return ScriptedReply::container({ContainerFile{kFileCofinanziamento.toLatin1(), righe}});
    };
}

kl::test::ServiceStandIn::Responder allowedMinimumPercentages(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    QMap<QString, QList<QByteArray>> perDirettiva;
    const auto rs = db->openRecordset(QStringLiteral("SELECT DISTINCT CodDiret, AnnGest FROM Corsi"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString direttiva = VarianteInStringa(rs->field(0));
        const QString anno = VarianteInStringa(rs->field(1));
        perDirettiva.insert(direttiva + u'|' + anno,
                            lineeTracciato(*db, colonneAziende(kTracciatoPercMinPriv),
                                           aziendeApprovate(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE "
                                                                           "CodDiret = %2 AND AnnGest = '%3'")
                                                                .arg(direttiva, anno)) +
                                               QStringLiteral(" GROUP BY Dimensioni, PercMinPrivato ORDER BY "
                                                              "Dimensioni, PercMinPrivato")));
    }
    return [perDirettiva](const ReceivedRequest& request, const QList<ReceivedRequest>&) {
        const QString chiave = request.value("direttiva") + u'|' + request.value("annogestione");
        return ScriptedReply::container({ContainerFile{kFilePercMinPriv.toLatin1(), perDirettiva.value(chiave)}});
    };
}

kl::test::ServiceStandIn::Responder hiredTrainees(const QString& folder) {
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    QMap<QString, QByteArray> perAttivita;
    for (const QString& id : valori(*db, QStringLiteral("SELECT IdAttivita FROM Corsi")))
        perAttivita.insert(id,
                           lineeTracciato(*db, kTracciatoAssunzioni, QStringLiteral("Corsi WHERE IdAttivita = ") + id)
                               .value(0));
    return [perAttivita](const ReceivedRequest& request, const QList<ReceivedRequest>&) {
        const QString id = request.value("v_IdAttivita");
        if (!perAttivita.contains(id)) return ScriptedReply::refusal("attività " + id.toLatin1() + " non presente");
        return ScriptedReply::text(perAttivita.value(id));
    };
}

}  // namespace sample_services
