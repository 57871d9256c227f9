#include "maintenance/exchange/RecognisedAmountRows.h"

#include "core/FieldProcedures.h"
#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/sheet/CellReference.h"
#include "platform/sheet/Workbook.h"
#include "receipts/WorkTables.h"

namespace {

// The columns of both tables after the activity, in order. ProgrAttivita is
// the joined text of the workbook's column M.
const QString kColonneQuotaParte = QStringLiteral(
    "QryRiepilogo.GrupOpe, QryRiepilogo.Operatore, QryRiepilogo.Descr, QryRiepilogo.NumFattura, "
    "QryRiepilogo.QryTipoGiustificativi.Descrizione, QryRiepilogo.Data, QryRiepilogo.Riferimento, "
    "QryRiepilogo.DataQuietanza, QryRiepilogo.ImponibileTotEuro, QryRiepilogo.IVATotEuro, "
    "QryRiepilogo.AltriOneriEuro, QryRiepilogo.ImportoTotaleEuro, QryRiepilogo.IdCorsoPrincipale, "
    "QryRiepilogo.ProgrAttivita & '-' & QryRiepilogo.ProgrAccorp AS ProgrAttivita, "
    "QryRiepilogo.VociSpesa.Descrizione, QryRiepilogo.SottoVociSpesa.Descrizione, QryRiepilogo.QuotaParteEuro, "
    "QryRiepilogo.NumPratica, QryRiepilogo.NumDetermina, QryRiepilogo.DataDetermina, QryRiepilogo.DenCorso, "
    "QryRiepilogo.DesPagStampa, QryRiepilogo.RiconosciutoQuotaParte, QryRiepilogo.ProgrGiustificativo, "
    "QryRiepilogo.CodVoceSpesa, QryRiepilogo.CodSottoVoceSpesa, QryRiepilogo.PartnerCodFiscale, "
    "QryRiepilogo.PartnerDenom, QryRiepilogo.QPdelegata");

// Workbook columns read into the column of the same content.
struct Colonna {
    const char* lettera;
    const char* campo;
    bool importo;
};
const Colonna kColonne[] = {
    {"B", "Descr", false},
    {"C", "NumFattura", false},
    {"D", "QryTipoGiustificativi.Descrizione", false},
    {"E", "Data", false},
    {"F", "Riferimento", false},
    {"G", "DataQuietanza", false},
    {"H", "ImponibileTotEuro", true},
    {"I", "IVATotEuro", true},
    {"J", "AltriOneriEuro", true},
    {"K", "ImportoTotaleEuro", true},
    {"L", "IdCorsoPrincipale", false},
    {"M", "ProgrAttivita", false},
    {"N", "VociSpesa.Descrizione", false},
    {"O", "SottoVociSpesa.Descrizione", false},
    {"P", "QuotaParteEuro", true},
    {"Q", "NumPratica", false},
    {"R", "NumDetermina", false},
    {"S", "DataDetermina", false},
    {"T", "DenCorso", false},
    {"U", "DesPagStampa", false},
    {"V", "RiconosciutoQuotaParte", true},
    {"X", "PartnerCodFiscale", false},
    {"Y", "PartnerDenom", false},
    {"Z", "QPdelegata", false},
};

bool vuota(const kl::Variant& valore) {
    return valore.isEmpty() || valore.isNull() || (valore.isString() && valore.stringValue().isEmpty());
}

kl::Variant oNull(const kl::Variant& valore) { return vuota(valore) ? kl::Variant::null() : valore; }

QString testoCella(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

}  // namespace

void CreaTabelleImportazione(kl::Database& vx7310, const QString& numPratica) {
    EliminaTabellaTemp(QStringLiteral("QQPPestrazione"));
    vx7310.execute(QStringLiteral("SELECT QryRiepilogo.IdAttivita, ") + kColonneQuotaParte +
                       QStringLiteral(" INTO QQPPestrazione FROM QryRiepilogo WHERE QryRiepilogo.NumPratica = ") +
                       sqlTesto(numPratica) +
                       QStringLiteral(" AND QryRiepilogo.DataQuietanza IS NOT NULL ORDER BY QryRiepilogo.Descr, "
                                      "QryRiepilogo.Data, QryRiepilogo.NumFattura, QryRiepilogo.Riferimento"),
                   kl::FailOnError);
    EliminaTabellaTemp(QStringLiteral("QQPPimportazione"));
    vx7310.execute(QStringLiteral("SELECT ") + kColonneQuotaParte +
                       QStringLiteral(", QryRiepilogo.IdAttivita INTO QQPPimportazione FROM QryRiepilogo "
                                      "WHERE QryRiepilogo.NumPratica = 'CHETTELODICOAFFARE'"),
                   kl::FailOnError);
}

QList<CellaNonValida> LeggiRigheCartella(kl::Workbook& cartella, kl::Database& vx7310) {
    QList<CellaNonValida> nonValide;
    auto righe = vx7310.openRecordset(QStringLiteral("QQPPimportazione"), kl::RecordsetType::Table);
    for (int riga = 2; riga <= kl::sheet::kMaxRow; ++riga) {
        const QString n = QString::number(riga);
        const kl::Variant codice = cartella.value(QStringLiteral("A") + n);
        if (vuota(codice)) break;
        const qsizetype prima = nonValide.size();
        const auto metti = [&](const char* lettera, const char* campo, const kl::Variant& valore) {
            try {
                righe->setField(QLatin1String(campo), oNull(valore));
            } catch (const kl::AppError& e) {
                nonValide.append({riga, QLatin1String(lettera), testoCella(valore), e.numberAndDescription()});
            }
        };
        righe->addNew();
        const QString operatore = testoCella(codice);
        metti("A", "GrupOpe", operatore.left(1));
        metti("A", "Operatore", operatore.mid(1));
        for (const Colonna& c : kColonne) {
            const kl::Variant valore = cartella.value(QLatin1String(c.lettera) + n);
            if (c.importo && !vuota(valore) && (!valore.isNumber() || valore.type() == kl::Variant::Type::Boolean))
                nonValide.append(
                    {riga, QLatin1String(c.lettera), testoCella(valore), QStringLiteral("non è un importo")});
            else
                metti(c.lettera, c.campo, valore);
        }
        const QString chiave = testoCella(cartella.value(QStringLiteral("W") + n));
        metti("W", "ProgrGiustificativo", EstraiCampoN(chiave, QLatin1Char('-'), 1));
        metti("W", "CodVoceSpesa", chiave.mid(7, 1));
        metti("W", "CodSottoVoceSpesa", chiave.mid(8));
        if (nonValide.size() > prima) {
            righe->cancelUpdate();
            continue;
        }
        try {
            righe->update();
        } catch (const kl::AppError& e) {
            righe->cancelUpdate();
            nonValide.append({riga, QStringLiteral("A-Z"), QString(), e.numberAndDescription()});
        }
    }
    return nonValide;
}
