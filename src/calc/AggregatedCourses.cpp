#include "calc/AggregatedCourses.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <limits>
#include <optional>

namespace aggregated_courses_detail {

const QString kTitoloAllieviValore = QStringLiteral("Allievi/valore dei macrocorsi");

void progettoSaltato(qint32 idProgetto, const QString& motivo) {
    kl::MsgBox(QStringLiteral("Gli allievi/valore del progetto con id ") + QString::number(idProgetto) +
                   QStringLiteral(" non sono stati aggiornati: ") + motivo,
               kl::vbExclamation, kTitoloAllieviValore);
}

// The sum of the macro-courses' values as a 16-bit number; nullopt (after
// the message) when there is none or it does not fit.
std::optional<qint16> sommaMacrocorsi(qint32 idProgetto) {
    const kl::Variant somma =
        primoValore(QStringLiteral(
                        "SELECT Sum(A.Allievi_Valore) AS Somma FROM Corsi_Spese_Approvate AS A INNER JOIN Corsi AS C "
                        "ON A.IdAttivita = C.IdAttivita WHERE C.TipoAttivita = 'M' AND C.IdCorsoPrincipale = ") +
                        QString::number(idProgetto),
                    QStringLiteral("Somma"));
    if (somma.isNull()) {
        progettoSaltato(idProgetto, QStringLiteral("i suoi macrocorsi non hanno valori approvati."));
        return std::nullopt;
    }
    const double valore = kl::roundHalfEven(kl::CDbl(somma));
    if (valore < std::numeric_limits<qint16>::min() || valore > std::numeric_limits<qint16>::max()) {
        progettoSaltato(idProgetto, QStringLiteral("la somma dei valori dei suoi macrocorsi (") +
                                        QString::number(valore, 'f', 0) +
                                        QStringLiteral(") supera il valore massimo ammesso (32767)."));
        return std::nullopt;
    }
    return kl::CInt(kl::Variant(valore));
}

}  // namespace aggregated_courses_detail

using namespace aggregated_courses_detail;

QString LeggiTipoAttivita(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT TipoAttivita FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    if (rs->eof()) return QString();
    rs->moveLast();
    const kl::Variant tipo = rs->field(u"TipoAttivita");
    rs->close();
    return tipo.isNull() ? QString() : kl::CStr(tipo);
}

void AggiornaAllieviValoreMacrocorsi() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto progetti =
        snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'P' AND NumPratica = ") +
                       sqlTesto(g_NumPratica) + QStringLiteral(" ORDER BY IdAttivita"));
    for (; !progetti->eof(); progetti->moveNext()) {
        const qint32 idProgetto = kl::CLng(progetti->field(u"IdAttivita"));
        const std::optional<qint16> somma = sommaMacrocorsi(idProgetto);
        if (!somma) continue;
        db.execute(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = ") + QString::number(*somma) +
                       QStringLiteral(" WHERE IdAttivita = ") + QString::number(idProgetto) +
                       QStringLiteral(" AND (Allievi_Valore IS NULL OR Allievi_Valore = 0)"),
                   kl::FailOnError);
    }
    progetti->close();
    transazione.commit();
}
