#include "declaration/DeclarationPeriods.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

enum class Registro { Trasmessi, Stampati };
enum class Periodo { Stesso, Successivo };

bool esisteRiga(Registro registro, Periodo periodo) {
    const QString anno = sqlTesto(g_AnnoSolare);
    const QString quadrimestre = sqlTesto(g_Quadrimestre);
    const QString filtroPeriodo =
        periodo == Periodo::Stesso
            ? QStringLiteral("AnnoSolare = ") + anno + QStringLiteral(" AND Quadrimestre = ") + quadrimestre
            : QStringLiteral("(AnnoSolare > ") + anno + QStringLiteral(" OR (AnnoSolare = ") + anno +
                  QStringLiteral(" AND Quadrimestre > ") + quadrimestre + QStringLiteral("))");
    const QString sql = QStringLiteral("SELECT AnnoSolare FROM ") +
                        (registro == Registro::Trasmessi ? QStringLiteral("Trasmessi") : QStringLiteral("Stampati")) +
                        QStringLiteral(" WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                        QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                        QStringLiteral(" AND CodDiret = ") + QString::number(g_CodDiret) +
                        QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND NumPratica = ") +
                        sqlTesto(g_NumPratica) + QStringLiteral(" AND ") + filtroPeriodo;
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    const bool trovata = !rs->eof();
    rs->close();
    return trovata;
}

bool chiusura() { return g_Quadrimestre == QLatin1String("C"); }

// True when the user cancels the question.
bool annullato(const QString& primaRiga, const QString& secondaRiga, const QString& titolo) {
    return kl::MsgBox(primaRiga + QStringLiteral("\r\n") + secondaRiga, kl::vbOKCancel, titolo) != kl::Answer::Ok;
}

}  // namespace

bool EsistePeriodoSuccessivoTrasmessoLoad() {
    if (chiusura()) return false;
    return esisteRiga(Registro::Trasmessi, Periodo::Successivo);
}

bool PeriodoTrasmesso() { return esisteRiga(Registro::Trasmessi, Periodo::Stesso); }

bool EsistePeriodoSuccessivoTrasmessoCalcolo() {
    if (chiusura()) return false;
    try {
        if (esisteRiga(Registro::Trasmessi, Periodo::Successivo)) {
            kl::MsgBox(QStringLiteral("Per i parametri selezionati risulta essere già stata effettuata la "
                                      "trasmissione per un periodo successivo.\r\nImpossibile procedere."),
                       kl::vbCritical, QStringLiteral("Calcolo non effettuabile."));
            return true;
        }
        if (esisteRiga(Registro::Trasmessi, Periodo::Stesso))
            return annullato(QStringLiteral(
                                 "Per i parametri selezionati risulta essere già stata effettuata una trasmissione."),
                             QStringLiteral("Procedere comunque?"), QStringLiteral("Calcolo Importo Spese Sostenute."));
        if (esisteRiga(Registro::Stampati, Periodo::Successivo))
            return annullato(QStringLiteral("Risulta essere già stata prodotta la stampa della dichiarazione per "
                                            "un periodo successivo."),
                             QStringLiteral("Questo potrebbe rappresentare un'anomalia. Si desidera procedere "
                                            "comunque?"),
                             QStringLiteral("Informazioni"));
        if (esisteRiga(Registro::Stampati, Periodo::Stesso))
            return annullato(QStringLiteral(
                                 "Per i parametri selezionati risulta essere già stata prodotta una stampa."),
                             QStringLiteral("Procedere comunque?"), QStringLiteral("Informazioni"));
        return false;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("EsistePeriodoSuccessivoTrasmessoCalcolo"));
        kl::MsgBox(QStringLiteral("Errore durante la verifica dei periodi stampati e trasmessi"), kl::vbOKOnly,
                   QStringLiteral("EsistePeriodoSuccessivoTrasmessoCalcolo"));
        // The periods could not be read: the amount is not computed.
        return true;
    }
}

void AvvisoPeriodoSuccessivoTrasmesso() {
    kl::MsgBox(QStringLiteral("E' già stata tarsmessa una dichiarazione successiva al periodo selezionato.\r\n"
                              "Non sarà pertanto possibile apportare alcuna modifica alla situazione già dichiarata"),
               kl::vbInformation, QStringLiteral("Controlli cronologici."));
}
