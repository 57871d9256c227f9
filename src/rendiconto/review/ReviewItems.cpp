#include "rendiconto/review/ReviewItems.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramVersion.h"
#include "core/RecordQueries.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/review/ReviewSelection.h"

#include <QStringList>

std::optional<bool> VoceCIFDirettiva(const QString& CodVoceSpesa) {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT CostoIndirettoFunzionamento FROM "
                                                              "VociSpesaDirettiva WHERE CodDocumento = ") +
                                                   QString::number(g_CodDiret) +
                                                   QStringLiteral(" AND AnnoGestione = ") + sqlTesto(g_AnnGest) +
                                                   QStringLiteral(" AND CodVoceSpesa = ") + sqlTesto(CodVoceSpesa));
    std::optional<bool> cif;
    // The comparison is exact: "s" is not a CIF item.
    if (!rs->eof()) cif = CampoInStringa(rs->field(0), QStringLiteral("str")) == QLatin1String("S");
    rs->close();
    return cif;
}

bool VoceSpesaCIF(const QString& testoVoce, const QString& CodVoceSelezionata) {
    if (VistaDiVoce(testoVoce) != VistaQuoteParte::Voce) return false;
    return VoceCIFDirettiva(CodVoceSelezionata).value_or(false);
}

bool VoceRiepilogoCIF(const QString& CodVoceSpesa) {
    const std::optional<bool> cif = VoceCIFDirettiva(CodVoceSpesa);
    if (cif) return *cif;
    kl::MsgBox(righeMessaggio({QStringLiteral("E' stata riscontrata una anomalia in merito al piano dei conti "
                                              "utilizzato."),
                               QStringLiteral("La direttiva ") + QString::number(g_CodDiret) + '-' + g_AnnGest +
                                   QStringLiteral(" non prevede piu' la voce di spesa '") + CodVoceSpesa +
                                   QStringLiteral("'."),
                               QStringLiteral("Non è possibile continuare a lavorare su questa pratica. Il "
                                              "programma verrà terminato."),
                               QStringLiteral("Contattare l'assitenza riportando questo messaggio.")}),
               kl::vbInformation, QStringLiteral("KL5500 ver.") + testoVersione(versioneProgramma()));
    kl::EndProgram();
}

std::optional<QString> DescrizioneVoceSpesa(const QString& CodVoceSpesa) {
    const auto rs =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Descrizione FROM VociSpesa WHERE CodVoceSpesa = ") +
                                       sqlTesto(CodVoceSpesa));
    std::optional<QString> descrizione;
    if (!rs->eof()) descrizione = CampoInStringa(rs->field(0), QStringLiteral("str"));
    rs->close();
    return descrizione;
}

bool DirettivaConVociCIF() {
    return EsistonoRecordVX7310(
        QStringLiteral("SELECT VociSpesaDirettiva.CodVoceSpesa FROM VociSpesaDirettiva INNER JOIN VociSpesa ON "
                       "VociSpesaDirettiva.CodVoceSpesa = VociSpesa.CodVoceSpesa WHERE "
                       "VociSpesaDirettiva.CodDocumento = ") +
        QString::number(g_CodDiret) + QStringLiteral(" AND VociSpesaDirettiva.AnnoGestione = ") + sqlTesto(g_AnnGest) +
        QStringLiteral(" AND VociSpesaDirettiva.CostoIndirettoFunzionamento = 'S'"));
}

bool VoceSpesaDelegabile(const QString& CodVoceSpesa, const QString& CodSottoVoceSpesa, qint32 IdAttivita) {
    return EsistonoRecordVX7310(QStringLiteral("SELECT IdAttivita FROM CorsiVociDelega WHERE IdAttivita = ") +
                                QString::number(IdAttivita) + QStringLiteral(" AND CodVoceSpesa = ") +
                                sqlTesto(CodVoceSpesa) + QStringLiteral(" AND CodSottoVoceSpesa = ") +
                                sqlNumero(kl::Val(CodSottoVoceSpesa)));
}

namespace review_items {

// The receipt has a quote share (with the further condition) on an activity
// of another dossier whose final report was transmitted.
bool suAltraPraticaTrasmessa(const QString& ProgrGiustificativo, const QString& condizione) {
    QStringList pratiche;
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT DISTINCT NumPratica FROM Corsi WHERE "
                                                              "RendicontoTrasmesso = True AND NumPratica <> ") +
                                                   sqlTesto(g_NumPratica));
    for (; !rs->eof(); rs->moveNext()) pratiche.append(CampoInStringa(rs->field(0), QStringLiteral("str")));
    rs->close();
    for (const QString& pratica : pratiche) {
        if (EsistonoRecordVX7310(
                QStringLiteral("SELECT CodGiustificativo FROM GiustifCorsi WHERE "
                               "ProgrGiustificativo = ") +
                sqlTesto(ProgrGiustificativo) + condizione +
                QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                sqlTesto(pratica) + QStringLiteral(")")))
            return true;
    }
    return false;
}

}  // namespace review_items

bool GiustificativoSuPraticaTrasmessa(const QString& ProgrGiustificativo) {
    return review_items::suAltraPraticaTrasmessa(ProgrGiustificativo, QString());
}

bool RiconosciutoSuAltraPraticaTrasmessa(const QString& ProgrGiustificativo) {
    return review_items::suAltraPraticaTrasmessa(ProgrGiustificativo,
                                                 QStringLiteral(" AND RiconosciutoQuotaParte > 0"));
}
