#include "maintenance/redownload/ConsuntivoAgreement.h"

#include "core/CentsTolerance.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/QuoteShareSums.h"

#include <optional>

namespace {

const QString kAccorpato = QStringLiteral("CORSO ACCORPATO");

// Whose shares answer for an activity of a kind; none for a kind without a
// rule.
std::optional<AmbitoQuotePagate> ambitoDelTipo(const QString& tipo) {
    if (tipo == QLatin1String("PROGETTO") || tipo == QLatin1String("CORSO DI PROGETTO") ||
        tipo == QLatin1String("INTERVENTO HANDICAP"))
        return AmbitoQuotePagate::Attivita;
    if (tipo == QLatin1String("CORSO PRINCIPALE"))
        return g_StrutturaProgetto == QLatin1String("S") ? AmbitoQuotePagate::Attivita
                                                         : AmbitoQuotePagate::PrincipaleConAccorpati;
    return std::nullopt;
}

void tipologiaNonPrevista() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Errore durante CalcolaImportoVX7310. Tipologia attività non prevista."),
                               QStringLiteral("L'applicativo verrà chiuso."),
                               QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.")}),
               kl::vbCritical, QStringLiteral("Errore Bloccante in CalcolaImportoVX7310"));
}

EsitoCoerenzaQQPP verifica(const QString& NumPratica) {
    const auto righe = g_dbKL5500->openRecordset(
        QStringLiteral("PARAMETERS [pNumPratica] Text(255); SELECT Consuntivi.IdAttivita, "
                       "Sum(Consuntivi.Totale_Spesa_Euro) AS Importo40 FROM Consuntivi INNER JOIN Corsi ON "
                       "Consuntivi.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = [pNumPratica] GROUP BY "
                       "Consuntivi.IdAttivita"),
        kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pNumPratica"), kl::Variant(NumPratica)}});
    for (; !righe->eof(); righe->moveNext()) {
        const qint32 id = kl::CLng(righe->field(0));
        const double consuntivo = CampoInNumero(righe->field(1));
        const QString tipo = TipoAttivitaCoerenzaQQPP(id);
        if (tipo.isEmpty()) return EsitoCoerenzaQQPP::Bloccante;
        if (tipo == kAccorpato) continue;
        const std::optional<AmbitoQuotePagate> ambito = ambitoDelTipo(tipo);
        if (!ambito) {
            tipologiaNonPrevista();
            return EsitoCoerenzaQQPP::Bloccante;
        }
        const double quote = QuotePagateNette(id, *ambito);
        if (oltreCentesimi(kl::roundHalfEven(consuntivo, 2), kl::roundHalfEven(quote, 2), 0))
            return EsitoCoerenzaQQPP::Incoerente;
    }
    return EsitoCoerenzaQQPP::Coerente;
}

}  // namespace

QString TipoAttivitaCoerenzaQQPP(qint32 IdAttivita) {
    const auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT TipoAttivita, ProgrAccorp FROM Corsi WHERE IdAttivita = ") +
                                       QString::number(IdAttivita));
    if (rs->eof()) kl::raiseError(kl::dberr::NoCurrentRecord, QStringLiteral("TipoAttivitaCoerenzaQQPP"));
    const kl::Variant tipoCampo = rs->field(QStringLiteral("TipoAttivita"));
    const kl::Variant progrAccorp = rs->field(QStringLiteral("ProgrAccorp"));
    const QString tipo = tipoCampo.isNull() ? QString() : kl::CStr(tipoCampo);
    if (tipo == QLatin1String("I")) return QStringLiteral("INTERVENTO HANDICAP");
    if (tipo == QLatin1String("P")) return QStringLiteral("PROGETTO");
    if (tipo != QLatin1String("C")) return QStringLiteral("CORSO DI PROGETTO");
    if (!progrAccorp.isNull() && !progrAccorp.isEmpty() && progrAccorp.numberValue() == 0)
        return QStringLiteral("CORSO PRINCIPALE");
    if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("CORSO DI PROGETTO");
    if (g_StrutturaProgetto == QLatin1String("N")) return kAccorpato;
    AvvisoStrutturaDirettivaNonGestita();
    return QString();
}

EsitoCoerenzaQQPP VerificaCoerenzaConsuntivoQQPP(const QString& NumPratica) {
    EsitoCoerenzaQQPP esito = EsitoCoerenzaQQPP::Incoerente;
    kl::DebugRetry riprova(QStringLiteral("Resume"), kl::DebugRetry::When::CommandLineIsDebug);
    if (riprova.run([&] { esito = verifica(NumPratica); })) return esito;
    // A check that could not be made never passes for agreement.
    kl::logError(*riprova.lastError(), QStringLiteral("VerificaCoerenzaConsuntivoQQPP"));
    return EsitoCoerenzaQQPP::Incoerente;
}
