#include "core/FinalReportState.h"

#include "core/ClientCompanyPredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace {

// The column of the dossier's first Rendiconti row read as text (Null as
// the empty text); nothing when the dossier has no row.
std::optional<QString> campoRendiconto(const QString& NumPratica, const QString& campo) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT ") + campo +
                                   QStringLiteral(" FROM Rendiconti WHERE NumPratica = ") + sqlTesto(NumPratica));
    std::optional<QString> valore;
    if (!rs->eof()) valore = CampoInStringa(rs->field(campo), QStringLiteral("str"));
    rs->close();
    return valore;
}

bool campoNonVuoto(const QString& NumPratica, const QString& campo) {
    const auto valore = campoRendiconto(NumPratica, campo);
    return valore && !valore->isEmpty();
}

}  // namespace

bool LeggiDataRichiestaRevisore(const QString& NumPratica) {
    return campoNonVuoto(NumPratica, QStringLiteral("DataRichiestaRevisore"));
}

QString TestoDataRichiestaRevisore(const QString& NumPratica) {
    return campoRendiconto(NumPratica, QStringLiteral("DataRichiestaRevisore")).value_or(QString());
}

bool LeggiConsuntivoStampatoRend(const QString& /*nonUsato*/) {
    const auto valore = campoRendiconto(g_NumPratica, QStringLiteral("ConsuntivoStampato"));
    return valore && *valore == QLatin1String("S");
}

bool LeggiIdRevisore(const QString& NumPratica) { return campoNonVuoto(NumPratica, QStringLiteral("IdRevisore")); }

bool EsisteRendiconto() {
    return contaRighe(QStringLiteral("SELECT NumPratica FROM Rendiconti WHERE NumPratica = ") +
                      sqlTesto(g_NumPratica)) > 0;
}

QString VerificaRevisoreRichiesto(const QString& NumPratica) {
    if (LeggiDataRichiestaRevisore(NumPratica)) return QStringLiteral("è stato richiesto il revisore.");
    if (contaRighe(QStringLiteral("SELECT NumPratica FROM Trasmessi WHERE NumPratica = ") + sqlTesto(NumPratica)) > 0)
        return QStringLiteral("esistono DPS Trasmesse");
    return QString();
}

// serves: AttivitaTutteRendicontateCommittenti
bool AttivitaNonRendicontateCommittenti() {
    if (contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                   QStringLiteral(" AND (Rendicontato = '' OR Rendicontato IS NULL) AND TipoAttivita IN ") +
                   g_TipoAttRendiconto) > 0)
        return false;
    if (!PraticaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_NumPratica)) return true;
    return CommittentiTuttiGestitiC(g_NumPratica);
}

void AvvisaPraticaBloccata() {
    if (g_RendicontoTrasmesso) return;
    if (g_RevisoreRichiesto) {
        if (AttivitaNonRendicontateCommittenti())
            kl::MsgBox(
                QStringLiteral("Per la pratica selezionata è già avvenuta la Richiesta del Revisore. I dati "
                               "di consuntivo non saranno modificabili."));
    } else if (g_ConsuntivoStampato) {
        kl::MsgBox(
            QStringLiteral("Per la pratica selezionata è già avvenuta la Stampa Definitiva dei dati di "
                           "Consuntivo. I dati di consuntivo non saranno modificabili."));
    }
}
