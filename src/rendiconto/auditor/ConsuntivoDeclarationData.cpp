#include "rendiconto/auditor/ConsuntivoDeclarationData.h"
#include "rendiconto/auditor/SeatRow.h"

#include "calc/BudgetTotals.h"
#include "calc/MacroItemTotals.h"
#include "calc/RecognisedMaturati.h"
#include "core/ActivityCounts.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "core/RecordQueries.h"
#include "core/SqlLiterals.h"
#include "core/ValueConversions.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"

#include <limits>

namespace {

const QString kFormatoImporto = QStringLiteral("###,###,##0.00");
constexpr double kVoceNonPrevista = -99;

// The three item keys as the calculation services take them.
const std::array<QString, 3> kVoci = {QStringLiteral("generali"), QStringLiteral("allievi"),
                                      QStringLiteral("Contr.Priv")};

ColonnaImportiDichiarazione colonnaDiFase(const QString& fase) {
    return ColonnaDichiarazione(
        {TotaleMacrovoce(kVoci[0], fase), TotaleMacrovoce(kVoci[1], fase), TotaleMacrovoce(kVoci[2], fase)});
}

ColonnaImportiDichiarazione colonnaMaturatoChiusura() {
    return ColonnaDichiarazione({TotaleMacrovoce(kVoci[0], QStringLiteral("rdt")),
                                 TotaleMacrovoce(kVoci[1], QStringLiteral("rdt")), TotaleContrPrivatoChiusura()});
}

void leggiSedeAmministrativa(DatiDichiarazioneConsuntivo& dati) {
    const auto rs = RigaRendicontiPratica();
    const ColonneSede sede(*rs);
    const auto campo = [&](const char* seSede, const char* altrimenti) {
        return rs->field(QString::fromLatin1(sede.nome(seSede, altrimenti)));
    };
    dati.Indirizzo = sede.testo("IndirSedeRend", "IndirAmmRend") + QStringLiteral(" - ") +
                     sede.testo("CAPSedeRend", "CAPAmmRend") + QStringLiteral(" - ") +
                     LeggiCampo(QStringLiteral("Denominazione"), QStringLiteral("Comuni"),
                                QStringLiteral("CodComune = ") + sqlTesto(sede.testo("CodComRend", "CodComAmmRend")));
    const QString testo = QStringLiteral("str");
    dati.Tel = CampoInStringa(campo("PrefSedeRend", "PrefAmmRend"), testo) + sede.testo("TelSedeRend", "TelAmmRend");
    dati.Fax =
        CampoInStringa(campo("PrefFaxSedeRend", "PrefFaxAmmRend"), testo) + sede.testo("FaxSedeRend", "FaxAmmRend");
    dati.PersonaContatto = sede.testo("RiferimentoRend", "RiferAmmRend");
}

// The sum of 16-bit counts, an overflow being error 6 as the original's
// Integer addition.
qint16 sommaConteggi(const std::initializer_list<const char*> categorie) {
    qint32 somma = 0;
    for (const char* categoria : categorie) {
        somma += kl::CInt(ContaAttivitaPratica(QString::fromLatin1(categoria)));
        if (somma > std::numeric_limits<qint16>::max() || somma < std::numeric_limits<qint16>::min())
            kl::raiseError(kl::err::Overflow);
    }
    return static_cast<qint16>(somma);
}

void contaAttivita(DatiDichiarazioneConsuntivo& dati) {
    if (DirettivaL2OperazioniP()) {
        dati.Cprev = ContaAttivitaPratica(QStringLiteral("previstiTipo82"));
        dati.Cattivati = ContaAttivitaPratica(QStringLiteral("attivatiTipo82"));
        dati.Cconclusi = ContaAttivitaPratica(QStringLiteral("conclusiTipo82"));
        return;
    }
    dati.Cprev = ContaAttivitaPratica(QStringLiteral("previsti"));
    dati.Cattivati = QString::number(sommaConteggi({"interventiAttivati", "attivati", "InterventiSuAltraPratica"}));
    dati.Cconclusi = ContaAttivitaPratica(QStringLiteral("conclusi"));
}

}  // namespace

ColonnaImportiDichiarazione ColonnaDichiarazione(const std::array<double, 3>& valori) {
    ColonnaImportiDichiarazione colonna;
    double totale = 0;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        CellaImportoDichiarazione& cella = colonna.voci[i];
        if (valori[i] != kVoceNonPrevista) {
            cella.ValoreVoce = valori[i];
            cella.Etichetta = kEtichetteVociDichiarazione[i];
            cella.Importo = kl::Format(cella.ValoreVoce, kFormatoImporto);
        }
        totale += cella.ValoreVoce;
    }
    colonna.Totale = kl::Format(totale, kFormatoImporto);
    return colonna;
}

std::optional<DatiDichiarazioneConsuntivo> RaccogliDatiDichiarazioneConsuntivo(const QString& tipoStampa) {
    // Without every activity's closing maturato the "rdt" column would
    // print totals that leave one out.
    if (!CaricaRideterminatiParziali()) return std::nullopt;
    DatiDichiarazioneConsuntivo dati;
    dati.TipoStampaConsuntivo = tipoStampa;
    dati.Attuatore = g_DenominazioneOperatore;
    dati.CodOper = g_GrupOpe + QString::number(g_Operatore);
    dati.NumDet = g_NumDetermina;
    dati.DetDel = g_DataDetermina;
    dati.AnnoGest = g_AnnGest;
    dati.ComplessivoEuro = kl::Format(ImportoTotaleConvenzione(g_NumPratica), QStringLiteral("###,###,##0.00#"));

    leggiSedeAmministrativa(dati);
    dati.DirettivaAnno = QString::number(g_CodDiret) + QStringLiteral("-") + g_AnnGest;
    dati.Pratica = g_NumPratica;

    contaAttivita(dati);

    dati.colonne[0] = colonnaDiFase(QStringLiteral("18"));
    dati.colonne[1] = colonnaMaturatoChiusura();
    dati.colonne[2] = colonnaDiFase(QStringLiteral("40"));

    const VersioneProgramma versione = versioneProgramma();
    dati.VersioneProgramma = QStringLiteral("(Ver.") + testoVersione(versione, QLatin1Char('.')) + QStringLiteral(")");
    return dati;
}
