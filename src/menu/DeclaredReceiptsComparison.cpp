#include "menu/DeclaredReceiptsComparison.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/ReceiptsLink.h"

namespace declared_receipts {

// Closes the receipts connection however the comparison ends.
struct ChiudiAllaFine {
    ~ChiudiAllaFine() {
        try {
            ChiudiConnessioneVX7310();
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("EsitoConfrontoImportiDichiaratiCalcolati"));
        }
    }
};

QString codicePeriodo() { return g_Quadrimestre == QLatin1String("C") ? QStringLiteral("99") : g_Quadrimestre; }

QString sqlRigheDichiarate() {
    return QStringLiteral(
               "SELECT Spese_Sostenute.IdAttivita, Spese_Sostenute.Euro FROM Spese_Sostenute WHERE "
               "Spese_Sostenute.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
           sqlTesto(g_NumPratica) + QStringLiteral(") AND Spese_Sostenute.AnnoSolare = ") +
           sqlNumero(kl::Val(g_AnnoSolare)) + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = ") +
           sqlNumero(kl::Val(codicePeriodo()));
}

bool concorda(const kl::Variant& euro, double giustificato) {
    if (euro.isNull()) return true;
    return kl::roundHalfEven(euro.numberValue(), 2) == kl::roundHalfEven(giustificato, 2);
}

}  // namespace declared_receipts

EsitoConfronto EsitoConfrontoImportiDichiaratiCalcolati() {
    using namespace declared_receipts;
    std::unique_ptr<kl::Recordset> righe;
    try {
        righe = snapshotAperto(g_dbKL5500, sqlRigheDichiarate());
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("EsitoConfrontoImportiDichiaratiCalcolati"));
        kl::MsgBox(QStringLiteral("EsitoConfrontoImportiDichiaratiCalcolati - ") + e.numberAndDescription(),
                   kl::vbCritical);
        return EsitoConfronto::NonEseguito;
    }
    if (!VerificaAperturaDB()) return EsitoConfronto::NonEseguito;
    ChiudiAllaFine chiudi;
    try {
        for (; !righe->eof(); righe->moveNext()) {
            const qint32 id = kl::CLng(righe->field(QStringLiteral("IdAttivita")));
            const kl::Variant euro = righe->field(QStringLiteral("Euro"));
            const std::optional<double> giustificato = CalcolaImportoVX7310Main(id, IndividuaTipoAttivita(id));
            // A sum that could not be read, its error told, agrees with nothing.
            if (!giustificato) return EsitoConfronto::NonEseguito;
            if (!concorda(euro, *giustificato)) return EsitoConfronto::Discordanti;
        }
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("EsitoConfrontoImportiDichiaratiCalcolati"));
        kl::MsgBox(QStringLiteral("EsitoConfrontoImportiDichiaratiCalcolati - ") + e.numberAndDescription(),
                   kl::vbCritical);
        return EsitoConfronto::NonEseguito;
    }
    return EsitoConfronto::Concordanti;
}

QString IndividuaTipoAttivita(qint32 IdAttivita) {
    const auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT TipoAttivita, ProgrAccorp FROM Corsi WHERE IdAttivita = ") +
                                       QString::number(IdAttivita));
    if (rs->eof()) return QStringLiteral("CORSO DI PROGETTO");
    const kl::Variant tipoCampo = rs->field(QStringLiteral("TipoAttivita"));
    const kl::Variant progrAccorp = rs->field(QStringLiteral("ProgrAccorp"));
    rs->close();
    const QString tipo = tipoCampo.isNull() ? QString() : kl::CStr(tipoCampo);
    if (DirettivaL2OperazioniP()) {
        if (tipo == QLatin1String("C")) return QStringLiteral("MODULOtipo82");
        if (tipo == QLatin1String("P")) return QStringLiteral("PROGETTOtipo82");
        return QStringLiteral("CORSO DI PROGETTO");
    }
    if (tipo == QLatin1String("I")) return QStringLiteral("INTERVENTO HANDICAP");
    if (tipo == QLatin1String("P")) return QStringLiteral("PROGETTO");
    if (tipo != QLatin1String("C")) return QStringLiteral("CORSO DI PROGETTO");
    if (!progrAccorp.isNull() && progrAccorp.numberValue() == 0) return QStringLiteral("CORSO PRINCIPALE");
    if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("CORSO DI PROGETTO");
    if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral("CORSO ACCORPATO");
    strutturaDirettivaNonGestita();
}

std::optional<double> CalcolaImportoVX7310Main(qint32 IdAttivita, const QString& tipo) {
    if (tipo == QLatin1String("MODULOtipo82") || tipo == QLatin1String("CORSO ACCORPATO") ||
        tipo == QLatin1String("PROGETTO"))
        return 0;
    const bool conGruppo = tipo == QLatin1String("PROGETTOtipo82") ||
                           (tipo == QLatin1String("CORSO PRINCIPALE") && g_StrutturaProgetto != QLatin1String("S"));
    // Under "DEBUG" the sums are read again, silently, until they succeed or
    // the retries end; only an error that is not retried is shown.
    double importo = 0;
    kl::DebugRetry ripeti;
    ripeti.withoutBox();
    if (ripeti.run([&] {
            importo = QuotePagateNette(IdAttivita, conGruppo ? AmbitoQuotePagate::PrincipaleConAccorpati
                                                             : AmbitoQuotePagate::Attivita);
        }))
        return importo;
    kl::MsgBox(ripeti.lastError()->numberAndDescription(), kl::vbOKOnly);
    return std::nullopt;
}
